import QtQuick 2.15
import Tq.Controller.EnumProvider 1.0
import "../helper"

// The languages offered to guests: every language the operator may choose,
// each with a check box. The ticks are collected in the language list and
// sent as one guest mask on OK; cancel reloads the list as the control unit
// has it.
CustomPopup {
    id: popup
    objectName: "setLanguagePopup"

    property int checkedCount: 0
    property bool sent: false

    function countChecked() {
        var n = 0
        for (var i = 0; i < repeater.count; ++i) {
            var item = repeater.itemAt(i)
            if (item && item.visible && item.checked)
                ++n
        }
        checkedCount = n
    }

    title: languageController.emptyString + qsTr("Sprache auswählen ...")
    okText: languageController.emptyString + qsTr("OK")
    cancelText: languageController.emptyString + qsTr("Abbrechen")
    // A guest always needs at least one language.
    okEnabled: checkedCount > 0
    width: 900
    bodyHeight: 500

    onOpened: {
        sent = false
        countChecked()
    }
    onOkClicked: {
        sent = true
        languageController.updateUserSelectableLanguage()
        close()
    }
    onCancelClicked: close()
    onClosed: if (!sent) languageModel.requestLanguagesList()

    SetupText {
        id: intro
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 20
        text: languageController.emptyString + qsTr("Sprachen, die Gäste auswählen können:")
    }
    Flickable {
        anchors.top: intro.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        clip: true
        contentHeight: flow.height
        boundsBehavior: Flickable.StopAtBounds
        Flow {
            id: flow
            width: parent.width
            spacing: 12
            Repeater {
                id: repeater
                model: languageModel
                onItemAdded: popup.countChecked()
                onItemRemoved: popup.countChecked()
                delegate: CustomCheckBox {
                    objectName: "guestLanguage" + languageEnum
                    visible: operatorSelectable
                            && languageController.convertLanguageEnum(languageEnum) !== ""
                    width: (flow.width - 2 * flow.spacing) / 3
                    height: 64
                    // English is listed twice (GB and US): tell them apart.
                    text: languageController.emptyString + languageController.convertLanguageEnum(languageEnum)
                          + (languageEnum === EnumProviderClass.AMERICAN ? " (US)" : "")
                    checked: userSelectable
                    onCheckedChanged: popup.countChecked()
                    onToggled: model.userSelectable = on
                }
            }
        }
    }
}
