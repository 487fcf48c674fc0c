import QtQuick 2.15
import "../helper"

// Confirmation before a reset. The opener sets `question` and acts on
// `confirmed()`; "Nein" only closes.
CustomPopup {
    id: popup
    objectName: "resetPopup"

    property string question: languageController.emptyString
                              + qsTr("Alle Parameter auf die Werkseinstellungen zurücksetzen?")

    signal confirmed()

    title: languageController.emptyString + qsTr("Zurücksetzen")
    okText: languageController.emptyString + qsTr("Ja")
    cancelText: languageController.emptyString + qsTr("Nein")
    bodyHeight: 200

    onOkClicked: {
        close()
        confirmed()
    }
    onCancelClicked: close()

    SetupText {
        objectName: "resetQuestion"
        anchors.fill: parent
        anchors.margins: 32
        horizontalAlignment: Text.AlignHCenter
        text: popup.question
    }
}
