import QtQuick 2.15

// The panel's basic touch button: a rounded tile in the theme's colours with
// a label and an optional icon. `highlighted` draws it in the active colour
// (the primary action of a pop-up or a chosen entry).
Rectangle {
    id: button

    property string text: ""
    property url iconSource: ""
    property bool highlighted: false
    property bool checked: false
    property int fontPixelSize: 24
    property bool pressed: mouseArea.pressed
    readonly property bool active: highlighted || checked || pressed

    signal clicked()

    implicitWidth: Math.max(160, row.implicitWidth + 40)
    implicitHeight: 64
    radius: StyleController.buttonRadius
    border.width: StyleController.buttonBorderWidth
    border.color: StyleController.buttonBorderColor
    color: active ? StyleController.buttonActiveColor : StyleController.buttonColor
    opacity: enabled ? 1.0 : 0.45

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: button.clicked()

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 12
        width: Math.min(implicitWidth, button.width - 16)
        Image {
            id: icon
            visible: button.iconSource != ""
            source: button.iconSource
            anchors.verticalCenter: parent.verticalCenter
            height: Math.min(button.height * 0.55, 40)
            width: height
            sourceSize.width: width
            sourceSize.height: height
            fillMode: Image.PreserveAspectFit
        }
        Text {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, button.width - 16 - (icon.visible ? icon.width + row.spacing : 0))
            text: button.text
            visible: text !== ""
            font.family: "Roboto Condensed"
            font.pixelSize: button.fontPixelSize
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 18
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            color: button.active ? StyleController.textColor2 : StyleController.textColor1
        }
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
