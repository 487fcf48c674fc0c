import QtQuick 2.15
import "../helper"

// The default language, the one every session returns to: one of the
// languages offered to guests. A tap writes it; the mark follows the report.
CustomPopup {
    id: popup
    objectName: "setDefaultLanguagePopup"

    title: languageController.emptyString + qsTr("Sprache auswählen ...")
    okText: languageController.emptyString + qsTr("OK")
    showCancel: false
    width: 900
    // A language report refills the list, which empties the rows for a frame:
    // keep the last real height so the pop-up and its button do not jump.
    property real listHeight: 0
    bodyHeight: Math.min(480, Math.max(120, listHeight + 48))
    onOkClicked: close()

    Flickable {
        anchors.fill: parent
        anchors.margins: 24
        clip: true
        contentHeight: flow.height
        boundsBehavior: Flickable.StopAtBounds
        Flow {
            id: flow
            width: parent.width
            spacing: 16
            onHeightChanged: if (height > 0) popup.listHeight = height
            Repeater {
                model: languageModel
                CustomButton {
                    objectName: "defaultLanguage" + languageEnum
                    visible: userSelectable
                    width: (flow.width - 2 * flow.spacing) / 3
                    height: 80
                    text: languageController.emptyString + languageController.convertLanguageEnum(languageEnum)
                    iconSource: flagFile !== "" ? "qrc:/media/flags/" + flagFile : ""
                    checked: languageController.defaultLanguage === languageEnum
                    onClicked: languageController.setDefaultLanguage(languageEnum)
                }
            }
        }
    }
}
