import QtQuick 2.15
import Tq.Controller.EnumProvider 1.0
import "../helper"

// Paying with the session code: the code goes to the control unit, which
// starts the session on a right code and answers WRONG otherwise.
CustomPopup {
    id: popup
    objectName: "startMassagePinPopup"

    property bool wrongCode: false

    title: languageController.emptyString + qsTr("Starte Massage mit PIN-Code")
    showOk: false
    cancelText: languageController.emptyString + qsTr("Abbrechen")
    bodyHeight: 520
    width: 560

    onOpened: {
        entry.clear()
        wrongCode = false
    }
    onCancelClicked: {
        close()
        deviceController.setCurrentDeviceState(EnumProviderClass.READY_IDLE)
    }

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
            deviceController.verifySessionCode(Number(text))
            entry.clear()
        }
    }
    Text {
        objectName: "pinWrongCode"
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
        function onSessionCodeChanged() {
            if (Number(deviceController.sessionCode.action) === EnumProviderClass.WRONG) {
                popup.wrongCode = true
                entry.clear()
            }
        }
    }
}
