import QtQuick 2.15
import Tq.Controller.EnumProvider 1.0
import "helper"

// Free program: the guest steers the running massage directly, nozzle
// pressure and speed a step at a time and the two nozzles mirrored or in
// step with each other. Every control shows what the unit reported.
Rectangle {
    id: view
    objectName: "FreeProgramSessionView.qml"
    anchors.fill: parent
    color: StyleController.backgroundColorGrid.valid ? StyleController.backgroundColorGrid : "white"

    readonly property int program: Number(massageController.massageProgram.value)

    Component.onCompleted: {
        var ids = [EnumProviderClass.PARAM_NOZZLE_PRESSURE, EnumProviderClass.PARAM_NOZZLE_SPEED,
                   EnumProviderClass.PARAM_MASSAGE_PROGRAM]
        for (var i = 0; i < ids.length; ++i)
            deviceController.requestValues(ids[i])
    }

    Text {
        id: title
        anchors.left: settings.left
        anchors.top: parent.top
        anchors.topMargin: view.height * 0.04
        text: languageController.emptyString + qsTr("Freies Programm")
        color: StyleController.textColor1
        font.family: "Roboto Condensed"
        font.pixelSize: 34
        font.bold: true
    }

    Row {
        id: settings
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: title.bottom
        anchors.topMargin: view.height * 0.04
        spacing: view.width * 0.03
        readonly property real cardWidth: (view.width * 0.9 - spacing) / 2

        Repeater {
            model: [
                { name: "pressure", icon: "massage.svg", label: QT_TR_NOOP("Düsendruck") },
                { name: "speed", icon: "timer.svg", label: QT_TR_NOOP("Düsengeschwindigkeit") }
            ]
            Rectangle {
                width: settings.cardWidth
                height: view.height * 0.42
                radius: StyleController.buttonRadius * 2
                color: "white"
                border.width: 1
                border.color: StyleController.buttonBorderColor
                Column {
                    anchors.centerIn: parent
                    spacing: 24
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 14
                        Image {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 44
                            height: 44
                            sourceSize.width: width
                            sourceSize.height: height
                            source: "qrc:/media/" + StyleController.iconSet + "icons/" + modelData.icon
                        }
                        SetupText {
                            anchors.verticalCenter: parent.verticalCenter
                            heading: true
                            text: languageController.emptyString + qsTr(modelData.label)
                        }
                    }
                    HorizontalCustomSpinBox {
                        objectName: modelData.name + "Spin"
                        anchors.horizontalCenter: parent.horizontalCenter
                        buttonSize: 72
                        param: modelData.name === "pressure" ? massageController.nozzlePressure
                                                             : massageController.nozzleSpeed
                        onUpClicked: modelData.name === "pressure"
                                     ? massageController.setNozzlePressure(EnumProviderClass.UP)
                                     : massageController.setNozzleSpeed(EnumProviderClass.UP)
                        onDownClicked: modelData.name === "pressure"
                                       ? massageController.setNozzlePressure(EnumProviderClass.DOWN)
                                       : massageController.setNozzleSpeed(EnumProviderClass.DOWN)
                    }
                }
            }
        }
    }

    Row {
        id: modes
        anchors.left: settings.left
        anchors.top: settings.bottom
        anchors.topMargin: view.height * 0.05
        spacing: 24
        CustomStandardButton {
            objectName: "mirroredButton"
            width: 260
            height: 210
            iconSource: "qrc:/media/" + StyleController.iconSet + "icons/mirror.svg"
            text: languageController.emptyString + qsTr("Düsen gespiegelt")
            checked: view.program === EnumProviderClass.MIRROR_MASSAGE
            onClicked: massageController.setMassageProgram(EnumProviderClass.MIRROR_MASSAGE)
        }
        CustomStandardButton {
            objectName: "synchronisedButton"
            width: 260
            height: 210
            iconSource: "qrc:/media/" + StyleController.iconSet + "icons/sync.svg"
            text: languageController.emptyString + qsTr("Düsen synchron")
            checked: view.program === EnumProviderClass.PARALLEL_MASSAGE
            onClicked: massageController.setMassageProgram(EnumProviderClass.PARALLEL_MASSAGE)
        }
    }

    CustomButton {
        anchors.right: settings.right
        anchors.bottom: modes.bottom
        width: 260
        height: 72
        highlighted: true
        iconSource: "qrc:/media/" + StyleController.iconSet + "icons/close_white.svg"
        text: languageController.emptyString + qsTr("Verlassen")
        onClicked: deviceController.setCurrentDeviceState(EnumProviderClass.READY_IDLE)
    }
}
