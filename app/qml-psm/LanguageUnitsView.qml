import QtQuick 2.15
import QtQuick.Controls 2.15
import Tq.Controller.EnumProvider 1.0
import "../qml/helper"
import "../qml/pop-ups"

// Languages and units: the default language a session returns to, the
// languages offered to guests and the unit system of lengths and temperatures.
Item {
    id: view
    objectName: "LanguageUnitsView.qml"

    property string guestLanguages: ""
    readonly property int defaultLanguage: languageController.defaultLanguage
    readonly property string defaultName: languageController.emptyString
                                          + languageController.convertLanguageEnum(defaultLanguage)
    readonly property bool imperial: deviceController.switchUnitSystem

    // The list is asked for, not bound: refresh it whenever the model changes.
    function refreshGuestLanguages() {
        guestLanguages = languageController.userSelectableList().join(", ")
    }
    function flagOf(language) {
        for (var i = 0; i < flags.count; ++i) {
            var item = flags.itemAt(i)
            if (item && item.language === language)
                return item.file
        }
        return ""
    }

    Component.onCompleted: refreshGuestLanguages()

    Connections {
        target: languageModel
        function onDataChanged() { view.refreshGuestLanguages() }
        function onModelReset() { view.refreshGuestLanguages() }
        function onRowsInserted() { view.refreshGuestLanguages() }
        function onRowsRemoved() { view.refreshGuestLanguages() }
    }
    Connections {
        target: languageController
        function onLanguageChanged() { view.refreshGuestLanguages() }
    }
    // Flag files by language, read from the model.
    Repeater {
        id: flags
        model: languageModel
        delegate: Item {
            readonly property int language: languageEnum
            readonly property string file: flagFile
        }
    }

    Flickable {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: footNote.top
        anchors.bottomMargin: 16
        contentHeight: form.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}

        Column {
            id: form
            width: parent.width
            topPadding: 16

            SetupFormRow {
                width: form.width
                text: languageController.emptyString + qsTr("Standardsprache")
                iconSource: "qrc:/media/" + StyleController.iconSet + "icons/language.svg"
                hint: languageController.emptyString + qsTr("Nach jeder Massage wieder eingestellt")
                CustomButton {
                    objectName: "defaultLanguageButton"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 320
                    height: 68
                    text: view.defaultName !== "" ? view.defaultName : "–"
                    iconSource: {
                        var f = flags.count >= 0 ? view.flagOf(view.defaultLanguage) : ""
                        return f !== "" ? "qrc:/media/flags/" + f : ""
                    }
                    onClicked: setDefaultLanguagePopup.open()
                }
            }
            SetupFormRow {
                width: form.width
                height: Math.max(120, guestText.implicitHeight + 40)
                text: languageController.emptyString + qsTr("Sprachen für Gäste")
                iconSource: "qrc:/media/" + StyleController.iconSet + "icons/person.svg"
                hint: languageController.emptyString + qsTr("Auswahl über die Flagge im Kopf")
                Row {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 20
                    SetupText {
                        id: guestText
                        objectName: "guestLanguagesText"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 340
                        horizontalAlignment: Text.AlignRight
                        text: view.guestLanguages !== "" ? view.guestLanguages : "–"
                    }
                    CustomButton {
                        objectName: "guestLanguagesButton"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 160
                        height: 68
                        text: languageController.emptyString + qsTr("Ändern")
                        onClicked: setLanguagePopup.open()
                    }
                }
            }
            SetupFormRow {
                width: form.width
                text: languageController.emptyString + qsTr("Einheitensystem")
                iconSource: "qrc:/media/" + StyleController.iconSet + "icons/settings.svg"
                // "(view.imperial, …)": re-read the unit names when the unit switch is reported.
                hint: languageController.emptyString + qsTr("Längen in") + " " + (view.imperial, deviceController.getUnitOfLength())
                      + ", " + languageController.emptyString + qsTr("Temperaturen in") + " "
                      + (view.imperial, deviceController.getUnitOfTemperatureScale())
                CustomButton {
                    objectName: "unitSystemButton"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 320
                    height: 68
                    text: view.imperial ? languageController.emptyString + qsTr("Imperial (inch, °F)")
                                        : languageController.emptyString + qsTr("Metrisch (cm, °C)")
                    onClicked: unitSystemPopup.open()
                }
            }
        }
    }

    SetupNote {
        id: footNote
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 32
        text: languageController.emptyString + qsTr("Gäste wählen ihre Sprache über die Flagge in der Kopfzeile. Nach jeder Massage gilt wieder die Standardsprache.")
    }

    SetLanguagePopup { id: setLanguagePopup }
    SetDefaultLanguagePopup { id: setDefaultLanguagePopup }
    UnitSystemPopup { id: unitSystemPopup }
}
