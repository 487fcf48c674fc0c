import QtQuick 2.15
import Tq.Controller.EnumProvider 1.0
import "helper"
import "pop-ups"
import "accordionSections"

// A running massage: the time left, whether it runs or rests, where the
// nozzles are, pause and continue, and ending early; the session's settings
// fill the right part of the screen.
Item {
    id: view
    objectName: "SessionView.qml"
    anchors.fill: parent

    readonly property string iconPath: "qrc:/media/" + StyleController.iconSet + "icons/"
    readonly property var time: massageController.massageTime
    readonly property bool timeKnown: [-1, 65535, 2147483647].indexOf(Number(time.value)) < 0
    readonly property bool onBreak: Number(massageController.bodyArea.value) === EnumProviderClass.AREA_BREAK_SESSION
    readonly property bool pauseOffered: Number(massageController.pauseMode.value) === EnumProviderClass.PAUSE_ON

    // Pausing remembers what runs (a background program, else the body area
    // or the hold position) and rests the nozzles; continuing brings it back.
    // The body area is remembered in every case: the break is a body area,
    // so a background program alone would not end it.
    function pause() {
        var program = Number(massageController.backgroundProgram.value)
        var running = program > EnumProviderClass.PROGRAM_OFF && program !== 65535 && program !== 2147483647
        var area = Number(massageController.bodyArea.value)
        massageController.setBackgroundProgramOldVal(running ? program : EnumProviderClass.PROGRAM_OFF)
        massageController.setHoldPositionActiveOldVal(!running && massageController.holdPositionActive)
        if (area !== EnumProviderClass.AREA_BREAK_SESSION && area !== EnumProviderClass.POINT)
            massageController.setBodyAreaOldVal(area)
        massageController.setBodyArea(EnumProviderClass.AREA_BREAK_SESSION)
    }
    function resume() {
        var program = massageController.backgroundProgramOldVal()
        if (massageController.holdPositionActiveOldVal()) {
            massageController.setBodyArea(EnumProviderClass.POINT)
        } else {
            massageController.setBodyArea(massageController.bodyAreaOldVal())
            if (program !== EnumProviderClass.PROGRAM_OFF)
                massageController.setBackgroundProgram(program)
        }
    }

    // Share of a motor's range (0…1), or -1 while position or range are unknown.
    function share(current, requested) {
        var v = Number(current.value), max = Number(requested.max)
        if (!(max > 0) || max === 2147483647 || max === 65535)
            max = Number(current.max)
        if (v < 0 || v === 2147483647 || !(max > 0) || max === 2147483647 || max === 65535)
            return -1
        return Math.max(0, Math.min(1, v / max))
    }
    readonly property real along: share(massageController.currentMotorPosition1, massageController.requestedMotorPosition1)
    readonly property real leftOut: share(massageController.currentMotorPosition2, massageController.requestedMotorPosition2)
    readonly property real rightOut: share(massageController.currentMotorPosition3, massageController.requestedMotorPosition3)

    Component.onCompleted: {
        deviceController.requestValues(EnumProviderClass.PARAM_PAUSE_MODE)
        deviceController.requestValues(EnumProviderClass.PARAM_MASSAGE_TIME)
        deviceController.requestValues(EnumProviderClass.PARAM_REQUESTED_MOTOR_1_POSITION)
        deviceController.requestValues(EnumProviderClass.PARAM_REQUESTED_MOTOR_2_POSITION)
        deviceController.requestValues(EnumProviderClass.PARAM_REQUESTED_MOTOR_3_POSITION)
        deviceController.requestValues(EnumProviderClass.PARAM_CURRENT_MOTOR_2_POSITION)
        deviceController.requestValues(EnumProviderClass.PARAM_CURRENT_MOTOR_3_POSITION)
    }

    Rectangle {
        anchors.fill: parent
        color: Qt.tint("white", Qt.rgba(StyleController.buttonActiveColor.r, StyleController.buttonActiveColor.g,
                                        StyleController.buttonActiveColor.b, 0.05))
    }

    Column {
        id: leftPanel
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: 24
        width: parent.width * 0.36
        spacing: 18

        // --- time left and status ---------------------------------------------------------
        Rectangle {
            width: parent.width
            height: 196
            radius: Math.max(10, StyleController.buttonRadius)
            color: "white"
            border.width: 1
            border.color: StyleController.buttonBorderColor
            Column {
                anchors.centerIn: parent
                spacing: 6
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: languageController.emptyString + qsTr("Restzeit")
                    color: StyleController.textColor1
                    font.family: "Roboto Condensed"
                    font.pixelSize: 24
                }
                Item {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: timeText.implicitWidth + 12 + unitText.implicitWidth
                    height: timeText.implicitHeight
                    Text {
                        id: timeText
                        objectName: "sessionRemainingTime"
                        text: view.timeKnown ? massageController.convertMassageTime(Number(view.time.value)) : "–"
                        color: StyleController.textColor1
                        font.family: "Roboto Condensed"
                        font.pixelSize: 76
                        font.bold: true
                    }
                    Text {
                        id: unitText
                        objectName: "sessionRemainingUnit"
                        anchors.left: timeText.right
                        anchors.leftMargin: 12
                        anchors.baseline: timeText.baseline
                        text: languageController.emptyString + qsTr("Minuten")
                        color: StyleController.textColor1
                        font.family: "Roboto Condensed"
                        font.pixelSize: 30
                    }
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 10
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 14
                        height: 14
                        radius: 7
                        color: view.onBreak ? StyleController.buttonBorderColor : StyleController.buttonActiveColor
                        SequentialAnimation on opacity {
                            running: !view.onBreak
                            loops: Animation.Infinite
                            NumberAnimation { to: 0.3; duration: 900 }
                            NumberAnimation { to: 1.0; duration: 900 }
                        }
                    }
                    Text {
                        objectName: "sessionStatus"
                        text: languageController.emptyString
                              + (view.onBreak ? qsTr("Massage unterbrochen...") : qsTr("Massage läuft ..."))
                        color: StyleController.textColor1
                        font.family: "Roboto Condensed"
                        font.pixelSize: 26
                    }
                }
            }
        }

        // --- nozzle positions -------------------------------------------------------------
        Rectangle {
            id: nozzleCard
            width: parent.width
            height: leftPanel.height - 196 - 86 - 2 * leftPanel.spacing
            radius: Math.max(10, StyleController.buttonRadius)
            color: "white"
            border.width: 1
            border.color: StyleController.buttonBorderColor

            Text {
                id: nozzleTitle
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.margins: 20
                text: languageController.emptyString + qsTr("Düsenposition")
                color: StyleController.textColor1
                font.family: "Roboto Condensed"
                font.pixelSize: 24
                font.bold: true
            }
            Item {
                id: outline
                anchors.left: parent.left
                anchors.leftMargin: 36
                anchors.top: nozzleTitle.bottom
                anchors.topMargin: 12
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 16
                width: height * 200 / 520
                Image {
                    anchors.fill: parent
                    sourceSize.width: width
                    sourceSize.height: height
                    source: view.iconPath + "body_outline.svg"
                }
                // Motor 1 moves the nozzles from head to foot, motors 2 and 3 outwards.
                Repeater {
                    model: [view.leftOut, view.rightOut]
                    Rectangle {
                        objectName: "sessionNozzle" + (index + 1)
                        visible: view.along >= 0
                        width: 26
                        height: 26
                        radius: 13
                        color: StyleController.buttonActiveColor
                        border.width: 3
                        border.color: "white"
                        readonly property real out: modelData >= 0 ? modelData : 0.5
                        x: outline.width / 2 - width / 2 + (index === 0 ? -1 : 1) * (8 + out * (outline.width / 2 - 22))
                        y: view.along * (outline.height - height)
                        Behavior on y { NumberAnimation { duration: 240 } }
                        Behavior on x { NumberAnimation { duration: 240 } }
                    }
                }
            }
            Column {
                anchors.left: outline.right
                anchors.leftMargin: 36
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: outline.verticalCenter
                spacing: 18
                Repeater {
                    model: [
                        { label: languageController.emptyString + qsTr("Kopf bis Fuß"), value: view.along },
                        { label: languageController.emptyString + qsTr("Links außen"), value: view.leftOut },
                        { label: languageController.emptyString + qsTr("Rechts außen"), value: view.rightOut }
                    ]
                    Column {
                        width: parent.width
                        spacing: 2
                        Text {
                            text: modelData.label
                            color: StyleController.textColor1
                            font.family: "Roboto Condensed"
                            font.pixelSize: 21
                        }
                        Text {
                            text: modelData.value >= 0 ? Math.round(modelData.value * 100) + " %" : "–"
                            color: StyleController.textColor1
                            font.family: "Roboto Condensed"
                            font.pixelSize: 28
                            font.bold: true
                        }
                    }
                }
            }
        }

        // --- pause and end ----------------------------------------------------------------
        Row {
            width: parent.width
            height: 86
            spacing: 18
            CustomButton {
                objectName: "sessionPauseButton"
                visible: view.pauseOffered
                enabled: !deviceController.referenceRun2
                width: (parent.width - parent.spacing) / 2
                height: parent.height
                text: languageController.emptyString + (view.onBreak ? qsTr("Fortsetzen") : qsTr("Pause"))
                iconSource: view.iconPath + (view.onBreak ? "play.svg" : "pause.svg")
                onClicked: view.onBreak ? view.resume() : view.pause()
            }
            CustomButton {
                objectName: "sessionFinishButton"
                width: view.pauseOffered ? (parent.width - parent.spacing) / 2 : parent.width
                height: parent.height
                highlighted: true
                text: languageController.emptyString + qsTr("Beenden")
                iconSource: view.iconPath + "stop_white.svg"
                onClicked: finishMassageEarlyPopup.open()
            }
        }
    }

    SessionSettings {
        anchors.left: leftPanel.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.margins: 24
    }

    FinishMassageEarlyPopup { id: finishMassageEarlyPopup }
}
