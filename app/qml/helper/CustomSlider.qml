import QtQuick 2.15
import QtQuick.Controls 2.15
import "ParamLogic.js" as ParamLogic

// Slider for one parameter record (`param`: min, max, step, value). It shows
// the reported value, divided by `divisor` (seconds → minutes: 60). A drag
// reports `moved(value)` once per settled value: on release, and with
// `liveUpdates` at most ten times a second while the finger moves. The
// optional arrow buttons report `upClicked()` / `downClicked()` (the control
// unit applies its own step). The handle returns to the reported value when
// the unit does not confirm a move within a moment.
Item {
    id: control

    property var param: null
    property real divisor: 1
    property string unit: ""
    property bool showArrows: true
    property bool showValue: true
    property bool liveUpdates: false
    property var format: function (v) { return String(Math.round(v * 100) / 100) }
    readonly property bool valid: ParamLogic.isValid(param)
    readonly property real reportedValue: valid ? Number(param.value) / divisor : 0
    readonly property alias value: slider.value
    readonly property alias pressed: slider.pressed
    property real lastSent: NaN

    signal moved(real value)
    signal upClicked()
    signal downClicked()

    implicitWidth: 520
    implicitHeight: 96
    opacity: enabled ? 1.0 : 0.45

    function settle() {
        var v = ParamLogic.snap(slider.value, param, divisor)
        slider.value = v
        if (v !== lastSent && v !== reportedValue) {
            lastSent = v
            control.moved(v)
            confirmTimer.restart()
        }
    }

    // The handle follows the report unless a finger holds it.
    function sync() {
        if (!slider.pressed)
            slider.value = reportedValue
    }
    onReportedValueChanged: {
        lastSent = NaN
        confirmTimer.stop()
        sync()
    }

    Timer {
        // Back to the reported value when the unit kept its own.
        id: confirmTimer
        interval: 1500
        onTriggered: if (!slider.pressed) { slider.value = control.reportedValue; control.lastSent = NaN }
    }
    Timer {
        id: liveTimer
        interval: 100
        repeat: true
        running: control.liveUpdates && slider.pressed
        onTriggered: control.settle()
    }

    Text {
        id: valueText
        objectName: "sliderValue"
        visible: control.showValue
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        text: control.valid ? control.format(slider.value) + (control.unit !== "" ? " " + control.unit : "") : "–"
        color: StyleController.sliderFontColor
        font.family: "Roboto Condensed"
        font.pixelSize: 26
        font.bold: true
    }

    Row {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 64
        spacing: 10

        CustomKeypadButton {
            objectName: "sliderDown"
            visible: control.showArrows
            width: 64
            height: 64
            text: "−"
            iconSource: "qrc:/media/" + StyleController.iconSet + "icons/minus.svg"
            enabled: control.valid && control.reportedValue > Number(control.param.min) / control.divisor
            onClicked: control.downClicked()
        }
        Slider {
            id: slider
            objectName: "slider"
            width: parent.width - (control.showArrows ? 2 * (64 + parent.spacing) : 0)
            height: 64
            enabled: control.valid
            from: control.valid ? Number(control.param.min) / control.divisor : 0
            to: control.valid ? Number(control.param.max) / control.divisor : 1
            stepSize: control.valid ? ParamLogic.stepOf(control.param, control.divisor) : 1
            snapMode: Slider.SnapAlways
            // New limits may have clamped the handle: put it back on the report.
            onFromChanged: control.sync()
            onToChanged: control.sync()
            Component.onCompleted: control.sync()
            onPressedChanged: if (!pressed) control.settle()

            background: Rectangle {
                x: slider.leftPadding
                y: slider.topPadding + slider.availableHeight / 2 - height / 2
                width: slider.availableWidth
                height: 16
                radius: StyleController.sliderBackgroundRadius
                color: StyleController.sliderCenterColorInactive
                border.width: 1
                border.color: StyleController.sliderButtonBorderColor
                Rectangle {
                    width: slider.visualPosition * parent.width
                    height: parent.height
                    radius: parent.radius
                    color: StyleController.sliderCenterColorActive
                }
            }
            handle: Rectangle {
                x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
                y: slider.topPadding + slider.availableHeight / 2 - height / 2
                width: 56
                height: 56
                radius: 28
                color: slider.pressed ? StyleController.sliderCenterColorActive : StyleController.sliderControlColor
                border.width: Math.max(2, StyleController.sliderButtonBorderWidth)
                border.color: StyleController.sliderButtonBorderColor
            }
        }
        CustomKeypadButton {
            objectName: "sliderUp"
            visible: control.showArrows
            width: 64
            height: 64
            text: "+"
            iconSource: "qrc:/media/" + StyleController.iconSet + "icons/plus.svg"
            enabled: control.valid && control.reportedValue < Number(control.param.max) / control.divisor
            onClicked: control.upClicked()
        }
    }
}
