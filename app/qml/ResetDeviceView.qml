import QtQuick 2.15
import QtQuick.Window 2.15
import "helper"

// Shown instead of the panel when the control unit reports no known device
// type: the only way on is to reset every parameter of the control unit.
// A window of its own (it is loaded instead of main.qml); its texts are fixed
// English service texts.
Window {
    id: window
    objectName: "ResetDeviceView.qml"
    width: 1280
    height: 800
    visible: true
    color: StyleController.backgroundColorGrid.valid ? StyleController.backgroundColorGrid : "white"
    title: "vanto"

    FontLoader { source: "qrc:/fonts/RobotoCondensed-Regular.ttf" }
    FontLoader { source: "qrc:/fonts/RobotoCondensed-Bold.ttf" }

    Rectangle {
        id: card
        anchors.centerIn: parent
        width: parent.width * 0.6
        height: parent.height * 0.62
        radius: StyleController.buttonRadius * 2
        color: "white"
        border.width: 1
        border.color: StyleController.buttonBorderColor

        Column {
            anchors.centerIn: parent
            width: parent.width * 0.84
            spacing: window.height * 0.05
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 112
                height: 112
                sourceSize.width: width
                sourceSize.height: height
                source: "qrc:/media/" + StyleController.iconSet + "icons/warning.svg"
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: "The device type could not be initialised."
                color: StyleController.textColor1
                font.family: "Roboto Condensed"
                font.pixelSize: 32
            }
            CustomButton {
                objectName: "resetSystemButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 380
                height: 80
                highlighted: true
                fontPixelSize: 28
                iconSource: "qrc:/media/" + StyleController.iconSet + "icons/reset_white.svg"
                text: "Reset all Parameters"
                onClicked: deviceController.resetSystem()
            }
        }
    }
}
