import QtQuick 2.15
import Tq.Controller.EnumProvider 1.0
import "../helper"

// Writing a guest's card: waits for the card at the reader; when the reader
// reports it (READ), the body size, the shoulder width and the new credit
// go to the control unit, which writes them to the card and reports
// WRITTEN; then the pop-up closes. Cancel stops waiting.
CustomPopup {
    id: popup
    objectName: "nfcCreditRechargePopup"

    property int creditType: EnumProviderClass.PARAM_TYPE_SESSION
    property int creditValue: -1
    // Body size in the unit shown (-1: leave it), shoulder width (-1: leave it).
    property int bodySize: -1
    property int shoulderWidth: -1
    // "wait": hold the card to the reader, "write": the card is being written.
    property string phase: "wait"
    property int previousCredit: -1
    property int previousType: EnumProviderClass.PARAM_TYPE_SESSION
    readonly property bool ready: creditValue >= 0

    signal written()

    function openFor(type, value, size, shoulder) {
        creditType = type
        creditValue = value
        bodySize = size
        shoulderWidth = shoulder
        open()
    }
    // The credit with its unit in the form the number takes ("1 Minute(n)").
    function creditText(type, value) {
        return type === EnumProviderClass.PARAM_TYPE_MINUTES ? languageController.emptyString + qsTr("%n Minute(n)", "", value)
                                                             : languageController.emptyString + qsTr("%n Session(s)", "", value)
    }

    title: languageController.emptyString + qsTr("Guthaben aufladen")
    showOk: false
    cancelText: languageController.emptyString + qsTr("Abbrechen")
    bodyHeight: 320

    onOpened: {
        phase = "wait"
        previousCredit = -1
    }
    onCancelClicked: close()

    Connections {
        target: nfcController
        enabled: popup.opened && popup.ready
        function onNfcTagCreditChanged() {
            var record = nfcController.nfcTagCredit
            var action = Number(record.action)
            if (action === EnumProviderClass.READ && popup.phase === "wait") {
                var old = Number(record.value)
                popup.previousCredit = old === EnumProviderClass.INVALID_NFC_VALUE ? -1 : old
                popup.previousType = Number(record.type)
                popup.phase = "write"
                if (popup.bodySize > 0)
                    massageController.setBodySize(popup.bodySize)
                if (popup.shoulderWidth > 0)
                    massageController.setShoulderWidth(popup.shoulderWidth)
                nfcController.rechargeMassageCredit(EnumProviderClass.WRITE, popup.creditType, popup.creditValue)
            } else if (action === EnumProviderClass.WRITTEN && popup.phase === "write") {
                popup.close()
                popup.written()
            }
        }
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 64
        spacing: 18
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 96
            height: 96
            sourceSize.width: width
            sourceSize.height: height
            source: "qrc:/media/" + StyleController.iconSet + "icons/nfc_card.svg"
        }
        Text {
            objectName: "rechargeStatus"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: popup.phase === "wait"
                  ? languageController.emptyString + qsTr("Halten Sie die Karte an den Kartenleser ...")
                  : languageController.emptyString + qsTr("Die Karte wird beschrieben. Bitte nicht entfernen ...")
            color: StyleController.textColor1
            font.family: "Roboto Condensed"
            font.pixelSize: 28
        }
        SetupText {
            objectName: "rechargeNewCredit"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: languageController.emptyString + qsTr("Neues Guthaben:") + " "
                  + (popup.ready ? popup.creditText(popup.creditType, popup.creditValue) : "–")
                  + (popup.previousCredit >= 0 ? "   (" + languageController.emptyString + qsTr("bisher:") + " "
                                                 + popup.creditText(popup.previousType, popup.previousCredit) + ")" : "")
        }
    }
}
