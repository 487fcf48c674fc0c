import QtQuick 2.15
import Tq.Controller.EnumProvider 1.0
import "../helper"

// Asks before the recording of an individual program is ended early; "Ja"
// ends the recording (the unit keeps the points stored so far).
CustomPopup {
    id: popup
    objectName: "cancelIndividuallyMassagePopup"

    title: languageController.emptyString + qsTr("Vorzeitig beenden ...")
    okText: languageController.emptyString + qsTr("Ja")
    cancelText: languageController.emptyString + qsTr("Nein")
    bodyHeight: 190
    onOkClicked: {
        close()
        deviceController.setCurrentDeviceState(EnumProviderClass.STOP_PROGRAMMING)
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
            text: languageController.emptyString + qsTr("Möchten Sie die individuelle Massage wirklich beenden?")
        }
    }
}
