import QtQuick 2.15

// A short explanation at the foot of a set-up form: an info icon and text on
// a soft panel.
Rectangle {
    id: note

    property string text: ""
    property url iconSource: "qrc:/media/" + StyleController.iconSet + "icons/info.svg"

    implicitWidth: 600
    implicitHeight: Math.max(88, label.implicitHeight + 32)
    radius: StyleController.buttonRadius
    color: StyleController.buttonColor
    border.width: 1
    border.color: StyleController.buttonBorderColor

    Image {
        id: icon
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        source: note.iconSource
        width: 40
        height: 40
        sourceSize.width: 40
        sourceSize.height: 40
    }
    SetupText {
        id: label
        anchors.left: icon.right
        anchors.leftMargin: 16
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        text: note.text
        font.pixelSize: 20
    }
}
