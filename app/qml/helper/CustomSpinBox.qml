import QtQuick 2.15
import "ParamLogic.js" as ParamLogic

// Vertical spin box for one parameter record: up arrow, the reported value,
// down arrow. The arrows report `upClicked()` / `downClicked()` (sent as UP /
// DOWN actions; the control unit applies its step and limits); tapping the
// value reports `valueClicked()` so a screen can offer the numpad.
Column {
    id: spin

    property var param: null
    property real divisor: 1
    property string unit: ""
    property var format: function (v) { return String(v) }
    readonly property bool valid: ParamLogic.isValid(param)
    readonly property real shownValue: valid ? Number(param.value) / divisor : 0
    property real buttonSize: 72

    signal upClicked()
    signal downClicked()
    signal valueClicked()

    spacing: 8
    opacity: enabled ? 1.0 : 0.45

    CustomKeypadButton {
        objectName: "spinUp"
        anchors.horizontalCenter: parent.horizontalCenter
        width: spin.buttonSize
        height: spin.buttonSize
        text: "+"
        iconSource: "qrc:/media/" + StyleController.iconSet + "icons/arrow_up.svg"
        enabled: spin.valid && Number(spin.param.value) < Number(spin.param.max)
        onClicked: spin.upClicked()
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.max(spin.buttonSize * 1.6, valueText.implicitWidth + 24)
        height: 64
        radius: StyleController.buttonRadius
        color: "white"
        border.width: 2
        border.color: StyleController.buttonBorderColor
        Text {
            id: valueText
            objectName: "spinValue"
            anchors.centerIn: parent
            text: spin.valid ? spin.format(spin.shownValue) + (spin.unit !== "" ? " " + spin.unit : "") : "–"
            color: StyleController.textColor1
            font.family: "Roboto Condensed"
            font.pixelSize: 28
        }
        MouseArea {
            anchors.fill: parent
            enabled: spin.valid
            onClicked: spin.valueClicked()
            // The value opens the numpad where a screen offers one.
            Accessible.role: Accessible.Button
            Accessible.name: valueText.text
        }
    }
    CustomKeypadButton {
        objectName: "spinDown"
        anchors.horizontalCenter: parent.horizontalCenter
        width: spin.buttonSize
        height: spin.buttonSize
        text: "−"
        iconSource: "qrc:/media/" + StyleController.iconSet + "icons/arrow_down.svg"
        enabled: spin.valid && Number(spin.param.value) > Number(spin.param.min)
        onClicked: spin.downClicked()
    }
}
