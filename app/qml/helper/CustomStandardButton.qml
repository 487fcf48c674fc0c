import QtQuick 2.15

// A large tile with an icon above a (possibly two-line) label: quick-start
// programs, menu choices, sources. `checked` marks the current choice.
Rectangle {
    id: tile

    property string text: ""
    property string subText: ""
    property url iconSource: ""
    property bool checked: false
    property bool pressed: mouseArea.pressed

    signal clicked()

    implicitWidth: 240
    implicitHeight: 180
    radius: StyleController.buttonRadius
    border.width: StyleController.buttonBorderWidth
    border.color: checked ? StyleController.buttonActiveColor : StyleController.buttonBorderColor
    color: pressed ? StyleController.buttonActiveColor : (checked ? StyleController.accordionItemActiveColor
                                                                  : StyleController.buttonColor)
    opacity: enabled ? 1.0 : 0.45

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: tile.clicked()

    Column {
        anchors.centerIn: parent
        width: parent.width - 24
        spacing: 8
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: tile.iconSource != ""
            source: tile.iconSource
            height: Math.min(tile.height * 0.45, tile.width * 0.45)
            width: height
            sourceSize.width: width
            sourceSize.height: height
            fillMode: Image.PreserveAspectFit
        }
        Text {
            width: parent.width
            text: tile.text
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            font.family: "Roboto Condensed"
            font.pixelSize: 24
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 18
            color: tile.pressed ? StyleController.textColor2 : StyleController.textColor1
        }
        Text {
            width: parent.width
            visible: text !== ""
            text: tile.subText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            font.family: "Roboto Condensed"
            font.pixelSize: 20
            color: tile.pressed ? StyleController.textColor2 : StyleController.textColor1
            opacity: 0.8
        }
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        onClicked: tile.clicked()
    }
}
