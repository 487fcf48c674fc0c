import QtQuick 2.15

// A button on the header bar: white icon and/or label on the header's
// gradient, a light frame while pressed or `checked`.
Rectangle {
    id: button

    property string text: ""
    property url iconSource: ""
    property bool checked: false
    property color textColor: "white"
    property bool pressed: mouseArea.pressed

    signal clicked()

    implicitHeight: parent ? parent.height * 0.86 : 60
    implicitWidth: Math.max(implicitHeight, content.implicitWidth + 28)
    radius: 10
    color: pressed ? Qt.rgba(1, 1, 1, 0.30) : (checked ? Qt.rgba(1, 1, 1, 0.18) : "transparent")
    border.width: checked || pressed ? 2 : 0
    border.color: Qt.rgba(1, 1, 1, 0.7)

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: button.clicked()

    Row {
        id: content
        anchors.centerIn: parent
        spacing: 8
        Image {
            visible: button.iconSource != ""
            source: button.iconSource
            anchors.verticalCenter: parent.verticalCenter
            height: button.height * 0.58
            width: height
            sourceSize.width: width
            sourceSize.height: height
            fillMode: Image.PreserveAspectFit
        }
        Text {
            visible: text !== ""
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            color: button.textColor
            font.family: "Roboto Condensed"
            font.pixelSize: 24
        }
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
