import QtQuick 2.15
import QtQuick.Window 2.15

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
    color: StyleController.backgroundColorGrid.valid ? StyleController.backgroundColorGrid : "#eeeeee"
    title: "vanto"
    // Without a device type no theme has been chosen: the lounge icons then.
    readonly property string iconSet: StyleController.iconSet !== "" ? StyleController.iconSet : "lounge/"
    readonly property color accent: StyleController.buttonActiveColor.valid ? StyleController.buttonActiveColor
                                                                            : "#ff8246"
    readonly property color textColor: StyleController.textColor1.valid ? StyleController.textColor1 : "#545961"
    readonly property color lineColor: StyleController.buttonBorderColor.valid ? StyleController.buttonBorderColor
                                                                              : "#d0d0d0"

    FontLoader { source: "qrc:/fonts/RobotoCondensed-Regular.ttf" }
    FontLoader { source: "qrc:/fonts/RobotoCondensed-Bold.ttf" }

    Rectangle {
        id: card
        anchors.centerIn: parent
        width: parent.width * 0.6
        height: parent.height * 0.62
        radius: 16
        color: "white"
        border.width: 1
        border.color: window.lineColor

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
                source: "qrc:/media/" + window.iconSet + "icons/warning.svg"
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: "The device type could not be initialised."
                color: window.textColor
                font.family: "Roboto Condensed"
                font.pixelSize: 32
            }
            // Drawn here rather than with the themed button: no theme is chosen yet.
            Rectangle {
                id: resetButton
                objectName: "resetSystemButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 380
                height: 80
                radius: 8
                color: resetArea.pressed ? Qt.darker(window.accent, 1.15) : window.accent
                Accessible.role: Accessible.Button
                Accessible.name: label.text
                Accessible.onPressAction: deviceController.resetSystem()
                Row {
                    anchors.centerIn: parent
                    spacing: 14
                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 40
                        height: 40
                        sourceSize.width: width
                        sourceSize.height: height
                        source: "qrc:/media/" + window.iconSet + "icons/reset_white.svg"
                    }
                    Text {
                        id: label
                        anchors.verticalCenter: parent.verticalCenter
                        text: "Reset all Parameters"
                        color: "white"
                        font.family: "Roboto Condensed"
                        font.pixelSize: 28
                    }
                }
                MouseArea {
                    id: resetArea
                    anchors.fill: parent
                    onClicked: deviceController.resetSystem()
                }
            }
        }
    }
}
