import QtQuick 2.15
import "../helper"

// The guest's language choice: the languages the operator offers to guests.
CustomPopup {
    id: popup
    objectName: "languagePopup"

    title: languageController.emptyString + qsTr("Sprache auswählen ...")
    showOk: false
    cancelText: languageController.emptyString + qsTr("Abbrechen")
    // As high as the offered languages need, scrolling beyond.
    bodyHeight: Math.min(480, Math.max(120, flow.height + 48))
    onCancelClicked: close()

    Flickable {
        anchors.fill: parent
        anchors.margins: 24
        clip: true
        contentHeight: flow.height
        // Positioners skip invisible items, so only the offered languages take room.
        Flow {
            id: flow
            width: parent.width
            spacing: 16
            Repeater {
                model: languageModel
                CustomButton {
                    visible: userSelectable
                    width: (flow.width - 2 * flow.spacing) / 3
                    height: 80
                    text: languageController.emptyString + languageController.convertLanguageEnum(languageEnum)
                    iconSource: flagFile !== "" ? "qrc:/media/flags/" + flagFile : ""
                    checked: Number(languageController.language.value) === languageEnum
                    onClicked: {
                        languageController.setLanguage(languageEnum)
                        popup.close()
                    }
                }
            }
        }
    }
}
