import QtQuick 2.15
import Tq.Controller.EnumProvider 1.0
import "../helper"

// The credit of the card just read, in sessions or minutes, and whether the
// card also brought the guest's own program.
CustomPopup {
    id: popup
    objectName: "nfcCreditPopup"

    readonly property var credit: nfcController.nfcTagCredit
    readonly property bool known: Number(credit.value) !== EnumProviderClass.INVALID_NFC_VALUE
                                  && Number(credit.value) >= 0

    title: languageController.emptyString + qsTr("Aktuelles Guthaben")
    showCancel: false
    okText: languageController.emptyString + qsTr("OK")
    bodyHeight: 260
    onOkClicked: close()

    Column {
        anchors.centerIn: parent
        spacing: 16
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16
            Image {
                anchors.verticalCenter: parent.verticalCenter
                width: 72
                height: 72
                sourceSize.width: width
                sourceSize.height: height
                source: "qrc:/media/" + StyleController.iconSet + "icons/nfc_card.svg"
            }
            Text {
                objectName: "nfcCreditValue"
                anchors.verticalCenter: parent.verticalCenter
                text: popup.known ? String(popup.credit.value) : "–"
                color: StyleController.textColor1
                font.family: "Roboto Condensed"
                font.pixelSize: 56
                font.bold: true
            }
            // The unit in the form the number beside it takes.
            Text {
                objectName: "nfcCreditUnit"
                readonly property int amount: popup.known ? Number(popup.credit.value) : 0
                anchors.verticalCenter: parent.verticalCenter
                text: languageController.emptyString
                      + (Number(popup.credit.type) === EnumProviderClass.PARAM_TYPE_MINUTES ? qsTr("Minute(n)", "", amount)
                                                                                         : qsTr("Session(s)", "", amount))
                color: StyleController.textColor1
                font.family: "Roboto Condensed"
                font.pixelSize: 32
            }
        }
        SetupText {
            objectName: "nfcOwnProgram"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: Number(popup.credit.message2) === 2
            text: languageController.emptyString + qsTr("Eigenes Programm geladen!")
        }
    }
}
