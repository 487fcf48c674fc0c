import QtQuick 2.15

// Entry field above a keypad: what has been typed (or one dot per digit when
// `masked`), with an optional prompt line and a hint of the allowed range.
Column {
    id: view

    property string prompt: ""
    property bool masked: false
    property string unit: ""
    property alias text: keypad.text
    property alias maxDigits: keypad.maxDigits
    property alias minValue: keypad.minValue
    property alias maxValue: keypad.maxValue
    property alias showOk: keypad.showOk
    property alias acceptable: keypad.acceptable
    property alias keypad: keypad
    property string rangeText: ""

    signal accepted(string text)

    function clear() { keypad.clear() }

    spacing: 14

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: view.prompt !== ""
        width: Math.min(implicitWidth, keypad.width * 1.4)
        text: view.prompt
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        color: StyleController.textColor1
        font.family: "Roboto Condensed"
        font.pixelSize: 24
    }
    Rectangle {
        objectName: "keypadDisplay"
        anchors.horizontalCenter: parent.horizontalCenter
        width: keypad.width
        height: 64
        radius: StyleController.buttonRadius
        color: "white"
        border.width: 2
        border.color: StyleController.buttonActiveColor
        Text {
            id: display
            anchors.centerIn: parent
            text: view.masked ? "\u25CF".repeat(keypad.text.length)
                              : keypad.text + (keypad.text !== "" && view.unit !== "" ? " " + view.unit : "")
            color: StyleController.textColor1
            font.family: "Roboto Condensed"
            font.pixelSize: 34
            font.letterSpacing: view.masked ? 8 : 1
        }
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: view.rangeText !== ""
        text: view.rangeText
        color: StyleController.textColor1
        opacity: 0.8
        font.family: "Roboto Condensed"
        font.pixelSize: 20
    }
    CustomKeypad {
        id: keypad
        anchors.horizontalCenter: parent.horizontalCenter
        onAccepted: view.accepted(text)
    }
}
