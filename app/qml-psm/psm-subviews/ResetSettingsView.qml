import QtQuick 2.15
import "../../qml/helper"
import "../../qml/pop-ups"

// Resets an operator may ask for, each behind a confirmation: all
// parameters back to their factory values, the hours since the last service.
Item {
    id: view
    objectName: "ResetSettingsView.qml"

    SetupText {
        id: heading
        x: 32
        y: 24
        heading: true
        text: languageController.emptyString + qsTr("Zurücksetzen")
    }
    Column {
        anchors.top: heading.bottom
        anchors.topMargin: 16
        anchors.left: parent.left
        anchors.right: parent.right
        SetupFormRow {
            width: parent.width
            text: languageController.emptyString + qsTr("Alle Parameter")
            hint: languageController.emptyString + qsTr("Werkseinstellungen, das Gerät startet neu.")
            CustomButton {
                objectName: "resetAllButton"
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: parent.right
                width: 240
                text: languageController.emptyString + qsTr("Zurücksetzen")
                onClicked: systemReset.open()
            }
        }
        SetupFormRow {
            width: parent.width
            text: languageController.emptyString + qsTr("Betriebsstunden seit der letzten Wartung")
            CustomButton {
                objectName: "resetServiceHoursButton"
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: parent.right
                width: 240
                text: languageController.emptyString + qsTr("Auf 0 setzen")
                onClicked: serviceReset.open()
            }
        }
    }
    ResetPopup {
        id: systemReset
        onConfirmed: deviceController.resetSystem()
    }
    ResetPopup {
        id: serviceReset
        question: languageController.emptyString + qsTr("Betriebsstunden seit der letzten Wartung auf 0 setzen?")
        onConfirmed: deviceController.setOperatingHoursSinceLastService(0)
    }
}
