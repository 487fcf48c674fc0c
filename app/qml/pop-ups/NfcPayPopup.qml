import QtQuick 2.15
import Tq.Controller.EnumProvider 1.0
import "../helper"

// Paying with a credit card: waits until the guest holds the card to the
// reader; the control unit then starts the session.
CustomPopup {
    id: popup
    objectName: "nfcPayPopup"

    title: languageController.emptyString + qsTr("NFC-Karte vor den Kartenleser...")
    showOk: false
    cancelText: languageController.emptyString + qsTr("Abbrechen")
    bodyHeight: 300
    onCancelClicked: {
        close()
        deviceController.setCurrentDeviceState(EnumProviderClass.READY_IDLE)
    }

    Column {
        anchors.centerIn: parent
        spacing: 20
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 140
            height: 140
            sourceSize.width: width
            sourceSize.height: height
            source: "qrc:/media/" + StyleController.iconSet + "icons/nfc_card.svg"
            SequentialAnimation on opacity {
                loops: Animation.Infinite
                running: popup.opened
                NumberAnimation { to: 0.4; duration: 900 }
                NumberAnimation { to: 1.0; duration: 900 }
            }
        }
        SetupText {
            anchors.horizontalCenter: parent.horizontalCenter
            width: popup.width - 80
            horizontalAlignment: Text.AlignHCenter
            text: languageController.emptyString + qsTr("Bitte halten Sie Ihre Karte vor den Kartenleser.")
        }
    }
}
