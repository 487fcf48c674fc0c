import QtQuick 2.15
import "../helper"

// Short operating instructions for the guest.
CustomPopup {
    id: popup
    objectName: "operatingInstructionsPopup"

    title: languageController.emptyString + qsTr("Bedienungshinweise")
    showCancel: false
    okText: languageController.emptyString + qsTr("OK")
    bodyHeight: 400
    onOkClicked: close()

    Flickable {
        anchors.fill: parent
        anchors.margins: 32
        clip: true
        contentHeight: instructions.height
        SetupText {
            id: instructions
            width: parent.width
            text: languageController.emptyString
                  + qsTr("1. Legen Sie sich bequem auf die Liege.\n"
                         + "2. Wählen Sie ein Massageprogramm oder einen Schnellstart-Button.\n"
                         + "3. Stellen Sie die Massagezeit ein und starten Sie die Massage.\n"
                         + "4. Intensität, Körperbereich, Licht und Musik können Sie während der Massage ändern.\n"
                         + "5. Mit \"Beenden\" können Sie die Massage jederzeit vorzeitig beenden.")
        }
    }
}
