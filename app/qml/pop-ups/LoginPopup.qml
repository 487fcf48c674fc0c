import QtQuick 2.15
import Tq.Controller.EnumProvider 1.0
import "../helper"

// Operator code entry. The typed code goes to the control unit, which
// answers CORRECT or WRONG; on CORRECT the opener acts by `purpose`
// ("setup", "expert" or "keylock") through `loginAccepted`.
CustomPopup {
    id: popup
    objectName: "loginPopup"

    property string purpose: "setup"
    property bool wrongCode: false

    signal loginAccepted(string purpose)

    title: languageController.emptyString + qsTr("Anmelden per PIN-Code")
    showOk: false
    cancelText: languageController.emptyString + qsTr("Abbrechen")
    bodyHeight: 520
    width: 560

    onOpened: {
        entry.clear()
        wrongCode = false
    }
    onCancelClicked: close()

    CustomKeypadView {
        id: entry
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 20
        prompt: languageController.emptyString + qsTr("Geben Sie Ihren PIN-Code ein:")
        masked: true
        maxDigits: 4
        minValue: 0
        maxValue: 9999
        keypad.deleteName: languageController.emptyString + qsTr("Löschen")
        onAccepted: {
            popup.wrongCode = false
            deviceController.verifySetupCode(Number(text))
            entry.clear()
        }
    }
    Text {
        objectName: "loginWrongCode"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        visible: popup.wrongCode
        text: languageController.emptyString + qsTr("Falscher PIN-Code")
        color: "#d32f2f"
        font.family: "Roboto Condensed"
        font.pixelSize: 24
    }

    Connections {
        target: deviceController
        enabled: popup.opened
        function onSetupCodeChanged() {
            var verdict = Number(deviceController.setupCode.action)
            if (verdict === EnumProviderClass.CORRECT) {
                popup.loginAccepted(popup.purpose)
                deviceController.nopActionSetupCode()
                popup.close()
            } else if (verdict === EnumProviderClass.WRONG) {
                popup.wrongCode = true
                // Clear the verdict, so a second wrong code is reported as news.
                deviceController.nopActionSetupCode()
            }
        }
    }
}
