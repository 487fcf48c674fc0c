import QtQuick 2.15
import Tq.Controller.EnumProvider 1.0
import "../helper"

// Asks before a running massage is ended early; "Ja" stops the session.
CustomPopup {
    id: popup
    objectName: "finishMassageEarlyPopup"

    title: languageController.emptyString + qsTr("Massage vorzeitig beenden")
    okText: languageController.emptyString + qsTr("Ja")
    cancelText: languageController.emptyString + qsTr("Nein")
    bodyHeight: 190
    onOkClicked: {
        close()
        deviceController.setCurrentDeviceState(EnumProviderClass.STOP_SESSION)
    }
    onCancelClicked: close()

    Row {
        anchors.centerIn: parent
        spacing: 24
        Image {
            anchors.verticalCenter: parent.verticalCenter
            width: 80
            height: 80
            sourceSize.width: width
            sourceSize.height: height
            source: "qrc:/media/" + StyleController.iconSet + "icons/stop.svg"
        }
        SetupText {
            anchors.verticalCenter: parent.verticalCenter
            width: popup.width * 0.6
            font.pixelSize: 26
            text: languageController.emptyString + qsTr("Möchten Sie Ihre Massage wirklich jetzt beenden?")
        }
    }
}
