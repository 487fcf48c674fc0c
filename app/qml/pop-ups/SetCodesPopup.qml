import QtQuick 2.15
import "../helper"
import "../helper/ParamLogic.js" as ParamLogic

// A new set-up code or session code: exactly four digits, within the code
// parameter's bounds. `session` chooses which code; the shown code is the
// reported one.
CustomPopup {
    id: popup
    objectName: "setCodesPopup"

    property bool session: false
    readonly property var record: session ? deviceController.sessionCode : deviceController.setupCode
    readonly property int lowest: ParamLogic.isValid(record) ? Number(record.min) : 0
    readonly property int highest: ParamLogic.isValid(record) ? Math.min(9999, Number(record.max)) : 9999
    readonly property bool valid: entry.text.length === 4 && Number(entry.text) >= lowest && Number(entry.text) <= highest

    function openFor(sessionCode) {
        session = sessionCode === true
        open()
    }

    title: session ? languageController.emptyString + qsTr("Session-Code ändern")
                   : languageController.emptyString + qsTr("Setup-Code ändern")
    okText: languageController.emptyString + qsTr("OK")
    cancelText: languageController.emptyString + qsTr("Abbrechen")
    okEnabled: valid
    width: 560
    bodyHeight: 500

    onOpened: entry.clear()
    onCancelClicked: close()
    onOkClicked: {
        if (!valid)
            return
        var code = Number(entry.text)
        if (session)
            deviceController.setSessionCode(code)
        else
            deviceController.setSetupCode(code)
        close()
    }

    CustomKeypadView {
        id: entry
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 16
        prompt: languageController.emptyString + qsTr("Neuen Code mit vier Ziffern eingeben:")
        showOk: false
        maxDigits: 4
        minValue: popup.lowest
        maxValue: popup.highest
        rangeText: languageController.emptyString + qsTr("Aktueller Code:") + " "
                   + (ParamLogic.isMarker(popup.record.value) ? "–"
                                                              : deviceController.appendLeadingZeros(Number(popup.record.value), 4))
        keypad.deleteName: languageController.emptyString + qsTr("Löschen")
    }
}
