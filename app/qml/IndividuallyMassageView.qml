import QtQuick 2.15
import Tq.Controller.EnumProvider 1.0
import "helper"
import "pop-ups"
import "helper/ParamLogic.js" as ParamLogic

// Recording an individual program: the guest drags the two nozzles on the
// body outline (motor 1 along the lounger, motors 2 and 3 from the centre
// line outwards), chooses intensity and duration and stores each point.
// A drag writes the requested motor positions once, when the finger lets
// go; the markers then show what the control unit reported, and the ghosts
// where the nozzles are now.
Rectangle {
    id: view
    objectName: "IndividuallyMassageView.qml"
    anchors.fill: parent
    color: StyleController.backgroundColorGrid.valid ? StyleController.backgroundColorGrid : "white"

    readonly property real markerSize: 76
    // Number of intensity steps offered (1 … max of the nozzle pressure).
    property int pressureMax: 0
    // Duration of the next stored point, in seconds; sent with the store.
    property int duration: -1
    property int storedPoints: 0

    function refreshPressureMax() {
        var m = Number(massageController.nozzlePressure.max)
        if (m !== 2147483647 && m > 0 && m < 65535)
            pressureMax = m
    }
    function takeDuration() {
        var r = massageController.backgroundReplayTime
        if (ParamLogic.isValid(r))
            duration = Number(r.value)
    }
    function stepDuration(up) {
        var r = massageController.backgroundReplayTime
        if (!ParamLogic.isValid(r) || duration < 0)
            return
        var next = ParamLogic.snap(duration + (up ? 1 : -1) * ParamLogic.stepOf(r, 1), r, 1)
        duration = Math.round(next)
    }

    Component.onCompleted: {
        // Intensity, duration and the nozzles as the unit has them now.
        var ids = [EnumProviderClass.PARAM_NOZZLE_PRESSURE, EnumProviderClass.PARAM_BACKGROUND_REPLAY_TIME,
                   EnumProviderClass.PARAM_CURRENT_MOTOR_1_POSITION, EnumProviderClass.PARAM_CURRENT_MOTOR_2_POSITION,
                   EnumProviderClass.PARAM_CURRENT_MOTOR_3_POSITION, EnumProviderClass.PARAM_REQUESTED_MOTOR_1_POSITION,
                   EnumProviderClass.PARAM_REQUESTED_MOTOR_2_POSITION, EnumProviderClass.PARAM_REQUESTED_MOTOR_3_POSITION]
        for (var i = 0; i < ids.length; ++i)
            deviceController.requestValues(ids[i])
        refreshPressureMax()
        takeDuration()
    }
    Connections {
        target: massageController
        function onNozzlePressureStructMaxChanged() { view.refreshPressureMax() }
        function onBackgroundReplayTimeChanged() { if (view.duration < 0) view.takeDuration() }
        function onRecordClinicStepChanged() { view.storedPoints += 1 }
    }

    // --- title -------------------------------------------------------------------
    Text {
        id: title
        anchors.left: bodyPanel.left
        anchors.top: parent.top
        anchors.topMargin: view.height * 0.03
        text: languageController.emptyString + qsTr("Individuelle Massage")
        color: StyleController.textColor1
        font.family: "Roboto Condensed"
        font.pixelSize: 36
        font.bold: true
    }
    Row {
        anchors.right: bodyPanel.right
        anchors.verticalCenter: title.verticalCenter
        spacing: 10
        Image {
            anchors.verticalCenter: parent.verticalCenter
            width: 32
            height: 32
            sourceSize.width: width
            sourceSize.height: height
            source: "qrc:/media/" + StyleController.iconSet + "icons/drag.svg"
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: languageController.emptyString + qsTr("Ziehen Sie die Düsen an die gewünschte Stelle.")
            color: StyleController.textColor1
            font.family: "Roboto Condensed"
            font.pixelSize: 24
        }
    }

    // --- body outline with the nozzles --------------------------------------------
    Rectangle {
        id: bodyPanel
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: view.height * 0.12
        width: parent.width * 0.94
        height: parent.height * 0.52
        radius: StyleController.buttonRadius * 2
        color: "white"
        border.width: 1
        border.color: StyleController.buttonBorderColor

        // The lounger seen from above, head on the left.
        Image {
            anchors.centerIn: track
            width: track.height * 0.96
            height: track.width * 0.98
            rotation: -90
            sourceSize.width: width
            sourceSize.height: height
            fillMode: Image.PreserveAspectFit
            source: "qrc:/media/" + StyleController.iconSet + "icons/body_outline.svg"
        }
        DividerItem {
            anchors.verticalCenter: track.verticalCenter
            anchors.left: track.left
            anchors.right: track.right
            height: 2
            opacity: 0.6
        }

        // The area the nozzle centres move in: x is motor 1 (head to foot),
        // the distance in from the outer edge is motor 2 (upper half) or
        // motor 3 (lower half), towards the centre line.
        Item {
            id: track
            objectName: "nozzleTrack"
            anchors.fill: parent
            anchors.leftMargin: view.markerSize / 2 + 16
            anchors.rightMargin: view.markerSize / 2 + 16
            anchors.topMargin: view.markerSize / 2 + 10
            anchors.bottomMargin: view.markerSize / 2 + 10
            readonly property real centreY: height / 2
            readonly property real laneHeight: height / 2

            // Reported requested positions as track coordinates.
            function reportedX(record) {
                return massageController.convertMotorPos1(width, Number(record.max), Number(record.value))
            }
            function reportedDistance(record) {
                return massageController.convertMotorPos2And3(laneHeight, Number(record.max), Number(record.value))
            }
            function usable(record) {
                return !ParamLogic.isMarker(record.value) && Number(record.value) >= 0
            }

            readonly property var req1: massageController.requestedMotorPosition1
            readonly property var req2: massageController.requestedMotorPosition2
            readonly property var req3: massageController.requestedMotorPosition3
            readonly property real restX: usable(req1) ? Math.max(0, Math.min(width, reportedX(req1))) : 0
            readonly property real shownX: upperNozzle.held ? upperNozzle.heldX
                                          : lowerNozzle.held ? lowerNozzle.heldX : restX

            // Current positions, sampled every 700 ms (the nozzles move slowly).
            property real ghostX: 0
            property real ghostUpper: 0
            property real ghostLower: 0
            Timer {
                interval: 700
                repeat: true
                running: true
                triggeredOnStart: true
                onTriggered: {
                    var c1 = massageController.currentMotorPosition1
                    var c2 = massageController.currentMotorPosition2
                    var c3 = massageController.currentMotorPosition3
                    track.ghostX = track.usable(c1) ? massageController.convertMotorPos1(track.width, Number(c1.max), Number(c1.value)) : 0
                    track.ghostUpper = track.usable(c2) ? massageController.convertMotorPos2And3(track.laneHeight, Number(c2.max), Number(c2.value)) : 0
                    track.ghostLower = track.usable(c3) ? massageController.convertMotorPos2And3(track.laneHeight, Number(c3.max), Number(c3.value)) : 0
                }
            }

            Repeater {
                model: [{ name: "ghostUpper", sign: -1 }, { name: "ghostLower", sign: 1 }]
                Rectangle {
                    objectName: modelData.name
                    width: view.markerSize
                    height: width
                    radius: width / 2
                    x: Math.max(0, Math.min(track.width, track.ghostX)) - width / 2
                    y: track.centreY + modelData.sign * (track.laneHeight
                       - Math.max(0, Math.min(track.laneHeight, modelData.sign < 0 ? track.ghostUpper : track.ghostLower)))
                       - height / 2
                    color: "transparent"
                    border.width: 3
                    border.color: StyleController.buttonActiveColor
                    opacity: 0.45
                    Behavior on x { NumberAnimation { duration: 600 } }
                    Behavior on y { NumberAnimation { duration: 600 } }
                    Image {
                        anchors.centerIn: parent
                        width: parent.width * 0.55
                        height: width
                        sourceSize.width: width
                        sourceSize.height: height
                        source: "qrc:/media/" + StyleController.iconSet + "icons/nozzle.svg"
                    }
                }
            }

            readonly property real reportedUpper: usable(req2) ? Math.max(0, Math.min(laneHeight, reportedDistance(req2))) : 0
            readonly property real reportedLower: usable(req3) ? Math.max(0, Math.min(laneHeight, reportedDistance(req3))) : 0
            Connections {
                target: massageController
                function onRequestedMotorPos1Changed() { upperNozzle.confirm(); lowerNozzle.confirm() }
                function onRequestedMotorPos2Changed() { upperNozzle.confirm() }
                function onRequestedMotorPos3Changed() { lowerNozzle.confirm() }
            }

            NozzleMarker {
                id: upperNozzle
                objectName: "nozzleUpper"
                area: track
                sign: -1
                width: view.markerSize
                shownX: track.shownX
                restX: lowerNozzle.held ? lowerNozzle.heldX : track.restX
                shownDistance: track.reportedUpper
                iconSource: "qrc:/media/" + StyleController.iconSet + "icons/nozzle_white.svg"
                // One write per motor whose position really changed.
                onSettled: {
                    var m1 = massageController.convertMotorPos1ToController(track.width, x)
                    var m2 = massageController.convertMotorPos2ToController(track.laneHeight, distance)
                    if (m1 !== Number(track.req1.value))
                        massageController.setRequestedMotorPos1Value(m1)
                    if (m2 !== Number(track.req2.value))
                        massageController.setRequestedMotorPos2Value(m2)
                }
            }
            NozzleMarker {
                id: lowerNozzle
                objectName: "nozzleLower"
                area: track
                sign: 1
                width: view.markerSize
                shownX: track.shownX
                restX: upperNozzle.held ? upperNozzle.heldX : track.restX
                shownDistance: track.reportedLower
                iconSource: "qrc:/media/" + StyleController.iconSet + "icons/nozzle_white.svg"
                onSettled: {
                    var m1 = massageController.convertMotorPos1ToController(track.width, x)
                    var m3 = massageController.convertMotorPos3ToController(track.laneHeight, distance)
                    if (m1 !== Number(track.req1.value))
                        massageController.setRequestedMotorPos1Value(m1)
                    if (m3 !== Number(track.req3.value))
                        massageController.setRequestedMotorPos3Value(m3)
                }
            }
        }
    }

    // --- intensity, duration, store and leave ----------------------------------------
    Item {
        id: controls
        anchors.top: bodyPanel.bottom
        anchors.topMargin: view.height * 0.035
        anchors.left: bodyPanel.left
        anchors.right: bodyPanel.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: view.height * 0.035

        Column {
            id: intensity
            anchors.left: parent.left
            anchors.top: parent.top
            spacing: 10
            SetupText {
                text: languageController.emptyString + qsTr("Intensität")
                heading: true
            }
            ListView {
                id: pressureList
                objectName: "pressureSelector"
                width: Math.min(contentWidth, controls.width - durationBox.width - 40)
                height: 64
                orientation: ListView.Horizontal
                spacing: 8
                clip: true
                interactive: contentWidth > width
                model: view.pressureMax
                delegate: CustomKeypadButton {
                    objectName: "pressure" + (index + 1)
                    width: 64
                    height: 64
                    text: String(index + 1)
                    highlighted: Number(massageController.nozzlePressure.value) === index + 1
                    onClicked: massageController.setNozzlePressureValue(index + 1)
                }
            }
            Text {
                visible: view.pressureMax === 0
                text: "–"
                color: StyleController.textColor1
                font.family: "Roboto Condensed"
                font.pixelSize: 28
            }
        }

        Column {
            id: durationBox
            anchors.right: parent.right
            anchors.top: parent.top
            spacing: 10
            SetupText {
                text: languageController.emptyString + qsTr("Dauer")
                heading: true
            }
            Row {
                spacing: 10
                readonly property var record: massageController.backgroundReplayTime
                readonly property bool valid: ParamLogic.isValid(record) && view.duration >= 0
                CustomKeypadButton {
                    objectName: "durationDown"
                    width: 64
                    height: 64
                    iconSource: "qrc:/media/" + StyleController.iconSet + "icons/minus.svg"
                    enabled: parent.valid && view.duration > Number(parent.record.min)
                    onClicked: view.stepDuration(false)
                }
                Rectangle {
                    width: 150
                    height: 64
                    radius: StyleController.buttonRadius
                    color: "white"
                    border.width: 2
                    border.color: StyleController.buttonBorderColor
                    Text {
                        objectName: "durationValue"
                        anchors.centerIn: parent
                        text: parent.parent.valid ? view.duration + " s" : "–"
                        color: StyleController.textColor1
                        font.family: "Roboto Condensed"
                        font.pixelSize: 28
                    }
                }
                CustomKeypadButton {
                    objectName: "durationUp"
                    width: 64
                    height: 64
                    iconSource: "qrc:/media/" + StyleController.iconSet + "icons/plus.svg"
                    enabled: parent.valid && view.duration < Number(parent.record.max)
                    onClicked: view.stepDuration(true)
                }
            }
        }

        Text {
            objectName: "storedPoints"
            anchors.left: parent.left
            anchors.verticalCenter: buttons.verticalCenter
            text: languageController.emptyString + qsTr("Gespeicherte Punkte: %1").arg(view.storedPoints)
            color: StyleController.textColor1
            font.family: "Roboto Condensed"
            font.pixelSize: 24
        }
        Row {
            id: buttons
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            spacing: 24
            CustomButton {
                width: 240
                height: 68
                iconSource: "qrc:/media/" + StyleController.iconSet + "icons/close.svg"
                text: languageController.emptyString + qsTr("Verlassen")
                // Leaving before any point was stored would throw the
                // recording away: ask first.
                onClicked: {
                    if (view.storedPoints > 0)
                        deviceController.setCurrentDeviceState(EnumProviderClass.STOP_PROGRAMMING)
                    else
                        cancelPopup.open()
                }
            }
            CustomButton {
                width: 280
                height: 68
                highlighted: true
                enabled: view.duration >= 0
                iconSource: "qrc:/media/" + StyleController.iconSet + "icons/save_white.svg"
                text: languageController.emptyString + qsTr("Punkt speichern")
                onClicked: massageController.setBackgroundReplayTime(view.duration)
            }
        }
    }

    CancelIndividuallyMassagePopup { id: cancelPopup }
}
