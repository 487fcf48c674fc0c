import QtQuick 2.15
import QtQuick.Controls 2.15

// Text entry field in the theme's look.
TextField {
    id: field
    implicitWidth: 400
    implicitHeight: 64
    font.family: "Roboto Condensed"
    font.pixelSize: 26
    color: StyleController.textColor1
    leftPadding: 16
    rightPadding: 16
    selectByMouse: true
    background: Rectangle {
        radius: StyleController.buttonRadius
        color: "white"
        border.width: 2
        border.color: field.activeFocus ? StyleController.buttonActiveColor : StyleController.buttonBorderColor
    }
}
