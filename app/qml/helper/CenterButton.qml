import QtQuick 2.15

// A large round button for the one main action of a screen (start, stop,
// continue), centred in its parent unless anchored otherwise.
Rectangle {
    id: button

    property string text: ""
    property url iconSource: ""
    property bool pressed: mouseArea.pressed

    signal clicked()

    implicitWidth: 220
    implicitHeight: implicitWidth
    radius: width / 2
    color: pressed ? Qt.darker(StyleController.buttonActiveColor, 1.15) : StyleController.buttonActiveColor
    border.width: 6
    border.color: Qt.lighter(StyleController.buttonActiveColor, 1.35)
    opacity: enabled ? 1.0 : 0.45

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: button.clicked()

    Column {
        anchors.centerIn: parent
        width: parent.width * 0.8
        spacing: 6
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: button.iconSource != ""
            source: button.iconSource
            width: button.width * 0.3
            height: width
            sourceSize.width: width
            sourceSize.height: height
        }
        Text {
            width: parent.width
            text: button.text
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            font.family: "Roboto Condensed"
            font.pixelSize: 30
            font.bold: true
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 20
            color: StyleController.textColor2
        }
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
