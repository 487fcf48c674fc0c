import QtQuick 2.15
import Tq.Controller.EnumProvider 1.0
import "helper"

// Paid and ready: the guest lies down as the picture shows and starts the
// massage.
Item {
    id: view
    objectName: "SetupSessionView.qml"
    anchors.fill: parent

    readonly property string picturePath: deviceController.switchAudioActive
                                          ? "/media/sd_card/photos/ondavia_spa_liegeposition.png"
                                          : "/media/sd_card/photos/ondavia_liegeposition.png"

    SdCardPicture {
        anchors.fill: parent
        available: deviceController.platformFileExists(view.picturePath)
        source: deviceController.platformFileUrl(view.picturePath)
    }

    Rectangle {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.leftMargin: parent.width * 0.05
        anchors.topMargin: parent.height * 0.06
        width: hint.width + 64
        height: hint.height + 40
        radius: Math.max(12, StyleController.buttonRadius)
        color: Qt.rgba(1, 1, 1, 0.86)
        border.width: 1
        border.color: StyleController.buttonBorderColor
        Column {
            id: hint
            anchors.centerIn: parent
            spacing: 8
            Text {
                text: languageController.emptyString + qsTr("Bitte nehmen Sie die Liegeposition ein.")
                color: StyleController.textColor1
                font.family: "Roboto Condensed"
                font.pixelSize: 32
                font.bold: true
            }
            Text {
                text: languageController.emptyString + qsTr("Legen Sie sich auf den Rücken, der Kopf liegt auf der Kopfstütze.")
                color: StyleController.textColor1
                font.family: "Roboto Condensed"
                font.pixelSize: 24
            }
        }
    }

    CenterButton {
        objectName: "setupSessionStartButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: parent.width * 0.06
        anchors.bottomMargin: parent.height * 0.07
        width: 220
        text: languageController.emptyString + qsTr("Massage starten")
        iconSource: "qrc:/media/" + StyleController.iconSet + "icons/play_white.svg"
        onClicked: deviceController.setCurrentDeviceState(EnumProviderClass.START_SESSION)
    }
}
