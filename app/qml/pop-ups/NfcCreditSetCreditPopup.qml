import QtQuick 2.15
import Tq.Controller.EnumProvider 1.0
import "../helper"
import "../helper/ParamLogic.js" as ParamLogic

// The credit a card is to carry: sessions or minutes and the amount, typed
// within the bounds of the card credit parameter. OK reports the choice
// with `accepted(type, value)`; nothing is written before a card is held
// to the reader (NfcCreditRechargePopup).
CustomPopup {
    id: popup
    objectName: "nfcCreditSetCreditPopup"

    property int creditType: EnumProviderClass.PARAM_TYPE_SESSION
    // The credit chosen so far (-1: none), shown above the entry.
    property int currentValue: -1
    readonly property var record: nfcController.nfcTagCredit
    readonly property bool boundsKnown: !ParamLogic.isMarker(record.min) && Number(record.max) !== 2147483647
                                        && Number(record.max) > Number(record.min)
    readonly property int lowest: boundsKnown ? Math.max(0, Number(record.min)) : 0
    // The credit marker itself ("no credit data") is never written as a credit.
    readonly property int highest: boundsKnown ? Math.min(Number(record.max),
                                                          EnumProviderClass.INVALID_NFC_VALUE - 1) : 0
    readonly property bool valid: boundsKnown && entry.text !== "" && Number(entry.text) >= lowest
                                  && Number(entry.text) <= highest

    signal accepted(int type, int value)

    function openFor(type, value) {
        creditType = type === EnumProviderClass.PARAM_TYPE_MINUTES ? type : EnumProviderClass.PARAM_TYPE_SESSION
        currentValue = value
        open()
    }

    title: languageController.emptyString + qsTr("Guthaben aufladen")
    okText: languageController.emptyString + qsTr("OK")
    cancelText: languageController.emptyString + qsTr("Abbrechen")
    okEnabled: valid
    width: 860
    bodyHeight: 560

    onOpened: entry.clear()
    onCancelClicked: close()
    onOkClicked: {
        if (!valid)
            return
        var value = Number(entry.text)
        close()
        accepted(creditType, value)
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 28
        spacing: 48
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 20
            SetupText {
                text: languageController.emptyString + qsTr("Guthaben in")
            }
            CustomRadioButton {
                objectName: "creditTypeSessions"
                width: 260
                height: 72
                text: languageController.emptyString + qsTr("Sessions")
                checked: popup.creditType === EnumProviderClass.PARAM_TYPE_SESSION
                onClicked: popup.creditType = EnumProviderClass.PARAM_TYPE_SESSION
            }
            CustomRadioButton {
                objectName: "creditTypeMinutes"
                width: 260
                height: 72
                text: languageController.emptyString + qsTr("Minuten")
                checked: popup.creditType === EnumProviderClass.PARAM_TYPE_MINUTES
                onClicked: popup.creditType = EnumProviderClass.PARAM_TYPE_MINUTES
            }
        }
        CustomKeypadView {
            id: entry
            anchors.verticalCenter: parent.verticalCenter
            showOk: false
            prompt: languageController.emptyString + qsTr("Bisher gewählt:") + " "
                    + (popup.currentValue >= 0 ? String(popup.currentValue) : "–")
            maxDigits: Math.max(1, String(popup.highest).length)
            minValue: popup.lowest
            maxValue: popup.highest
            // After the number typed, in the form that number takes.
            unit: popup.creditType === EnumProviderClass.PARAM_TYPE_MINUTES
                  ? languageController.emptyString + qsTr("Minute(n)", "", Number(entry.text))
                  : languageController.emptyString + qsTr("Session(s)", "", Number(entry.text))
            rangeText: popup.boundsKnown ? popup.lowest + " – " + popup.highest : "–"
            keypad.deleteName: languageController.emptyString + qsTr("Löschen")
        }
    }
}
