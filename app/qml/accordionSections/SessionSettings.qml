import QtQuick 2.15
import "../helper"

// The settings of a running session as an accordion: massage, massage
// set-up, user and wellness. It fills whatever area the session screen
// gives it; one section is open at a time, the massage section first.
Item {
    id: settings
    objectName: "sessionSettings"

    readonly property string iconPath: "qrc:/media/" + StyleController.iconSet + "icons/"
    property alias openIndex: accordion.openIndex

    Accordion {
        id: accordion
        anchors.fill: parent
        headerHeight: Math.max(64, settings.height * 0.1)
        titles: [languageController.emptyString + qsTr("Massage"),
            languageController.emptyString + qsTr("Massage-Einstellungen"),
            languageController.emptyString + qsTr("Benutzer"),
            languageController.emptyString + qsTr("Wellness")]
        icons: [settings.iconPath + "massage.svg", settings.iconPath + "nozzle.svg",
            settings.iconPath + "person.svg", settings.iconPath + "wellness.svg"]
        iconsOpen: [settings.iconPath + "massage_white.svg", settings.iconPath + "nozzle_white.svg",
            settings.iconPath + "person_white.svg", settings.iconPath + "wellness_white.svg"]
        sections: [massageSection, massageSetupSection, userSection, wellnessSection]
    }

    Component { id: massageSection; MassageSection {} }
    Component { id: massageSetupSection; MassageSetupSection {} }
    Component { id: userSection; UserSection {} }
    Component { id: wellnessSection; WellnessSection {} }
}
