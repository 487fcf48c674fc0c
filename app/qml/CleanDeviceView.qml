import QtQuick 2.15
import Tq.Controller.EnumProvider 1.0
import "helper"

// After a session the operator wants the lounger cleaned: the picture shows
// how; "Ok" returns to the start screen.
Item {
    id: view
    objectName: "CleanDeviceView.qml"
    anchors.fill: parent

    SdCardPicture {
        anchors.fill: parent
    }

    Text {
        id: title
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: parent.height * 0.06
        text: languageController.emptyString + qsTr("Bitte reinigen Sie die Liege.")
        color: StyleController.textColor1
        font.family: "Roboto Condensed"
        font.pixelSize: 40
        font.bold: true
    }
    Image {
        objectName: "cleanDevicePicture"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: title.bottom
        anchors.topMargin: parent.height * 0.04
        anchors.bottom: okButton.top
        anchors.bottomMargin: parent.height * 0.05
        width: parent.width * 0.8
        fillMode: Image.PreserveAspectFit
        sourceSize.height: height
        source: "qrc:/media/clean_device.png"
    }
    OkButton {
        id: okButton
        objectName: "cleanDeviceOkButton"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: parent.height * 0.06
        width: 280
        height: 84
        fontPixelSize: 28
        text: languageController.emptyString + qsTr("Ok")
        onClicked: deviceController.setCurrentDeviceState(EnumProviderClass.SESSION_LOGIN)
    }
}
