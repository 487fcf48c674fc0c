import QtQuick 2.15
import "helper"

// The control unit installs new software: nothing to touch, only the notice
// (fixed English, like every text of the update procedure).
Rectangle {
    id: view
    objectName: "SoftwareUpdateView.qml"
    anchors.fill: parent
    color: StyleController.backgroundColorGrid.valid ? StyleController.backgroundColorGrid : "white"

    Column {
        anchors.centerIn: parent
        spacing: view.height * 0.05
        Image {
            id: icon
            anchors.horizontalCenter: parent.horizontalCenter
            width: 160
            height: 160
            sourceSize.width: width
            sourceSize.height: height
            source: "qrc:/media/" + StyleController.iconSet + "icons/update.svg"
            RotationAnimation on rotation {
                from: 0
                to: -360
                duration: 4000
                loops: Animation.Infinite
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "SOFTWARE UPDATE. PLEASE WAIT!"
            color: StyleController.textColor1
            font.family: "Roboto Condensed"
            font.pixelSize: 48
            font.bold: true
        }
    }
}
