import QtQuick 2.15
import "ParamLogic.js" as ParamLogic

// Horizontal spin box: minus, the reported value, plus. Same reports as
// CustomSpinBox.
Row {
    id: spin

    property var param: null
    property real divisor: 1
    property string unit: ""
    property var format: function (v) { return String(v) }
    readonly property bool valid: ParamLogic.isValid(param)
    readonly property real shownValue: valid ? Number(param.value) / divisor : 0
    property real buttonSize: 64
    property real valueWidth: 150

    signal upClicked()
    signal downClicked()
    signal valueClicked()

    spacing: 10
    opacity: enabled ? 1.0 : 0.45

    CustomKeypadButton {
        objectName: "spinDown"
        width: spin.buttonSize
        height: spin.buttonSize
        text: "−"
        iconSource: "qrc:/media/" + StyleController.iconSet + "icons/minus.svg"
        enabled: spin.valid && Number(spin.param.value) > Number(spin.param.min)
        onClicked: spin.downClicked()
    }
    Rectangle {
        width: Math.max(spin.valueWidth, valueText.implicitWidth + 24)
        height: spin.buttonSize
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
            font.pixelSize: 26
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
        objectName: "spinUp"
        width: spin.buttonSize
        height: spin.buttonSize
        text: "+"
        iconSource: "qrc:/media/" + StyleController.iconSet + "icons/plus.svg"
        enabled: spin.valid && Number(spin.param.value) < Number(spin.param.max)
        onClicked: spin.upClicked()
    }
}
