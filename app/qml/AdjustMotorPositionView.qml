import QtQuick 2.15
import Tq.Controller.EnumProvider 1.0
import "helper"
import "helper/ParamLogic.js" as ParamLogic

// Manual session of the service technician: the three motor positions as
// the unit reports them, each moved a step at a time, and the intensity.
// "Verlassen" sends the nozzles home with a reference run.
Rectangle {
    id: view
    objectName: "AdjustMotorPositionView.qml"
    anchors.fill: parent
    color: StyleController.backgroundColorGrid.valid ? StyleController.backgroundColorGrid : "white"

    readonly property var motors: [
        { current: massageController.currentMotorPosition1, requested: massageController.requestedMotorPosition1 },
        { current: massageController.currentMotorPosition2, requested: massageController.requestedMotorPosition2 },
        { current: massageController.currentMotorPosition3, requested: massageController.requestedMotorPosition3 }
    ]

    function move(motor, action) {
        if (motor === 0)
            massageController.setRequestedMotorPos1(action)
        else if (motor === 1)
            massageController.setRequestedMotorPos2(action)
        else
            massageController.setRequestedMotorPos3(action)
    }

    Component.onCompleted: {
        var ids = [EnumProviderClass.PARAM_NOZZLE_PRESSURE,
                   EnumProviderClass.PARAM_CURRENT_MOTOR_1_POSITION, EnumProviderClass.PARAM_CURRENT_MOTOR_2_POSITION,
                   EnumProviderClass.PARAM_CURRENT_MOTOR_3_POSITION, EnumProviderClass.PARAM_REQUESTED_MOTOR_1_POSITION,
                   EnumProviderClass.PARAM_REQUESTED_MOTOR_2_POSITION, EnumProviderClass.PARAM_REQUESTED_MOTOR_3_POSITION]
        for (var i = 0; i < ids.length; ++i)
            deviceController.requestValues(ids[i])
    }

    Text {
        id: title
        anchors.left: card.left
        anchors.top: parent.top
        anchors.topMargin: view.height * 0.04
        text: languageController.emptyString + qsTr("Motorpositionen einstellen")
        color: StyleController.textColor1
        font.family: "Roboto Condensed"
        font.pixelSize: 34
        font.bold: true
    }

    Rectangle {
        id: card
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: title.bottom
        anchors.topMargin: view.height * 0.03
        width: parent.width * 0.9
        height: parent.height * 0.5
        radius: StyleController.buttonRadius * 2
        color: "white"
        border.width: 1
        border.color: StyleController.buttonBorderColor

        Column {
            anchors.fill: parent
            anchors.margins: 24
            Repeater {
                model: 3
                Item {
                    width: parent.width
                    height: (card.height - 48) / 3
                    readonly property var current: view.motors[index].current
                    readonly property var requested: view.motors[index].requested
                    Image {
                        id: icon
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        width: 44
                        height: 44
                        sourceSize.width: width
                        sourceSize.height: height
                        source: "qrc:/media/" + StyleController.iconSet + "icons/nozzle.svg"
                    }
                    Text {
                        objectName: "motorPosition" + (index + 1)
                        anchors.left: icon.right
                        anchors.leftMargin: 20
                        anchors.verticalCenter: parent.verticalCenter
                        text: languageController.emptyString + qsTr("Motorposition %1: ").arg(index + 1)
                              + (ParamLogic.isMarker(current.value) ? "–" : Number(current.value))
                        color: StyleController.textColor1
                        font.family: "Roboto Condensed"
                        font.pixelSize: 30
                    }
                    HorizontalCustomSpinBox {
                        objectName: "motorSpin" + (index + 1)
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        param: requested
                        onDownClicked: view.move(index, EnumProviderClass.DOWN)
                        onUpClicked: view.move(index, EnumProviderClass.UP)
                    }
                    DividerItem {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 1
                        visible: index < 2
                    }
                }
            }
        }
    }

    Column {
        anchors.left: card.left
        anchors.top: card.bottom
        anchors.topMargin: view.height * 0.04
        width: card.width * 0.6
        spacing: 4
        SetupText {
            text: languageController.emptyString + qsTr("Intensität")
            heading: true
        }
        CustomSlider {
            objectName: "intensitySlider"
            width: parent.width
            param: massageController.nozzlePressure
            format: function (v) { return String(Math.round(v)) }
            onMoved: massageController.setNozzlePressureValue(Math.round(value))
            onUpClicked: massageController.setNozzlePressure(EnumProviderClass.UP)
            onDownClicked: massageController.setNozzlePressure(EnumProviderClass.DOWN)
        }
    }

    CustomButton {
        anchors.right: card.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: view.height * 0.06
        width: 260
        height: 72
        highlighted: true
        iconSource: "qrc:/media/" + StyleController.iconSet + "icons/close_white.svg"
        text: languageController.emptyString + qsTr("Verlassen")
        onClicked: deviceController.setCurrentDeviceState(EnumProviderClass.REFERENCE_RUN)
    }
}
