import QtQuick 2.15
import Tq.Controller.EnumProvider 1.0
import "helper"

// The massage is over: one button leads on, to cleaning the lounger where
// the operator asks for it, else back to the start screen.
Item {
    id: view
    objectName: "SaveSessionView.qml"
    anchors.fill: parent

    SdCardPicture {
        anchors.fill: parent
    }

    Column {
        anchors.centerIn: parent
        spacing: 28
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 150
            height: 150
            radius: 75
            color: StyleController.buttonActiveColor
            Image {
                anchors.centerIn: parent
                width: 84
                height: 84
                sourceSize.width: width
                sourceSize.height: height
                source: "qrc:/media/" + StyleController.iconSet + "icons/check_white.svg"
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: languageController.emptyString + qsTr("Ihre Massage ist beendet.")
            color: StyleController.textColor1
            font.family: "Roboto Condensed"
            font.pixelSize: 44
            font.bold: true
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: languageController.emptyString + qsTr("Vielen Dank! Bitte stehen Sie langsam auf.")
            color: StyleController.textColor1
            font.family: "Roboto Condensed"
            font.pixelSize: 28
        }
        OkButton {
            objectName: "saveSessionButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 280
            height: 84
            fontPixelSize: 28
            text: languageController.emptyString + qsTr("Weiter")
            onClicked: deviceController.setCurrentDeviceState(deviceController.switchCleanDeviceOn
                                                              ? EnumProviderClass.CLEAN_DEVICE
                                                              : EnumProviderClass.SESSION_LOGIN)
        }
    }
}
