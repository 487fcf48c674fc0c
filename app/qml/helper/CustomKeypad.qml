import QtQuick 2.15

// Digit keypad: "1"–"9", delete, "0", "OK". Holds the typed digits in
// `text`; a digit that would exceed `maxDigits` or `maxValue` is ignored, and
// OK is enabled only while the value lies within `minValue` … `maxValue`.
Grid {
    id: keypad

    property string text: ""
    property int maxDigits: 4
    property int minValue: 0
    property int maxValue: 9999
    property bool showOk: true
    property string deleteName: "Löschen"
    readonly property bool acceptable: text !== "" && Number(text) >= minValue && Number(text) <= maxValue
    property real keyWidth: 96
    property real keyHeight: 72

    signal accepted(string text)

    function appendDigit(digit) {
        if (text.length >= maxDigits)
            return false
        var candidate = text + digit
        if (Number(candidate) > maxValue)
            return false
        text = candidate
        return true
    }
    function removeDigit() {
        text = text.slice(0, -1)
    }
    function clear() {
        text = ""
    }

    columns: 3
    spacing: 12

    Repeater {
        model: ["1", "2", "3", "4", "5", "6", "7", "8", "9"]
        CustomKeypadButton {
            objectName: "keypadDigit" + modelData
            width: keypad.keyWidth
            height: keypad.keyHeight
            text: modelData
            onClicked: keypad.appendDigit(modelData)
        }
    }
    CustomKeypadButton {
        objectName: "keypadDelete"
        width: keypad.keyWidth
        height: keypad.keyHeight
        text: keypad.deleteName
        iconSource: "qrc:/media/" + StyleController.iconSet + "icons/backspace.svg"
        onClicked: keypad.removeDigit()
    }
    CustomKeypadButton {
        objectName: "keypadDigit0"
        width: keypad.keyWidth
        height: keypad.keyHeight
        text: "0"
        onClicked: keypad.appendDigit("0")
    }
    CustomKeypadButton {
        objectName: "keypadOk"
        width: keypad.keyWidth
        height: keypad.keyHeight
        visible: keypad.showOk
        text: "OK"
        highlighted: true
        enabled: keypad.acceptable
        onClicked: keypad.accepted(keypad.text)
    }
}
