import QtQuick 2.15

// One key of the keypad: a digit, "OK" or the delete key.
Rectangle {
    id: key

    property string text: ""
    property url iconSource: ""
    property bool highlighted: false
    property bool pressed: mouseArea.pressed

    signal clicked()

    implicitWidth: 96
    implicitHeight: 72
    radius: StyleController.buttonRadius
    border.width: StyleController.buttonBorderWidth
    border.color: StyleController.buttonBorderColor
    color: (pressed || highlighted) ? StyleController.buttonActiveColor : StyleController.buttonColor
    opacity: enabled ? 1.0 : 0.45

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: key.clicked()

    Text {
        anchors.centerIn: parent
        visible: key.iconSource == ""
        text: key.text
        font.family: "Roboto Condensed"
        font.pixelSize: 32
        color: (key.pressed || key.highlighted) ? StyleController.textColor2 : StyleController.textColor1
    }
    Image {
        anchors.centerIn: parent
        visible: key.iconSource != ""
        source: key.iconSource
        height: key.height * 0.5
        width: height
        sourceSize.width: width
        sourceSize.height: height
    }
    MouseArea {
        id: mouseArea
        anchors.fill: parent
        onClicked: key.clicked()
    }
}
