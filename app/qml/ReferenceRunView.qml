import QtQuick 2.15
import "helper"

// The nozzles drive to their home positions: the guest is asked to stay
// lying down while the nozzle icons move slowly to and fro.
Rectangle {
    id: view
    objectName: "ReferenceRunView.qml"
    anchors.fill: parent
    color: StyleController.backgroundColorGrid.valid ? StyleController.backgroundColorGrid : "white"

    Row {
        id: nozzles
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: message.top
        anchors.bottomMargin: view.height * 0.08
        spacing: view.width * 0.06
        Repeater {
            model: 3
            Rectangle {
                width: 132
                height: 132
                radius: 66
                color: StyleController.buttonActiveColor
                border.width: 5
                border.color: Qt.lighter(StyleController.buttonActiveColor, 1.35)
                Image {
                    anchors.centerIn: parent
                    width: 76
                    height: 76
                    sourceSize.width: width
                    sourceSize.height: height
                    source: "qrc:/media/" + StyleController.iconSet + "icons/nozzle_white.svg"
                }
                // A calm wave across the three nozzles.
                SequentialAnimation on opacity {
                    loops: Animation.Infinite
                    PauseAnimation { duration: index * 500 }
                    NumberAnimation { from: 1.0; to: 0.35; duration: 1200; easing.type: Easing.InOutSine }
                    NumberAnimation { from: 0.35; to: 1.0; duration: 1200; easing.type: Easing.InOutSine }
                    PauseAnimation { duration: (2 - index) * 500 }
                }
            }
        }
    }

    Column {
        id: message
        anchors.centerIn: parent
        anchors.verticalCenterOffset: view.height * 0.12
        width: parent.width * 0.8
        spacing: 18
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: languageController.emptyString + qsTr("Die Düsen fahren in die Ausgangsposition.")
            color: StyleController.textColor1
            font.family: "Roboto Condensed"
            font.pixelSize: 44
            font.bold: true
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: languageController.emptyString + qsTr("Bitte bleiben Sie liegen, bis die Düsen angekommen sind.")
            color: StyleController.textColor1
            font.family: "Roboto Condensed"
            font.pixelSize: 30
        }
    }
}
