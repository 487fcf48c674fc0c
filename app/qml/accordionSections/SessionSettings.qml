import QtQuick 2.15
import "../helper"
import "../pop-ups"

// The settings of a running session as an accordion: massage, massage
// set-up, user and wellness. It fills whatever area the session screen
// gives it; one section is open at a time, the massage section first. The
// pop-ups of the settings live here, so they exist while the session screen
// is shown whichever section is open.
Item {
    id: settings
    objectName: "sessionSettings"

    readonly property string iconPath: "qrc:/media/" + StyleController.iconSet + "icons/"
    property alias openIndex: accordion.openIndex

    Accordion {
        id: accordion
        anchors.fill: parent
        headerHeight: Math.max(64, Math.min(80, settings.height * 0.1))
        titles: [languageController.emptyString + qsTr("Massage"),
            languageController.emptyString + qsTr("Massage-Einstellungen"),
            languageController.emptyString + qsTr("Benutzer"),
            languageController.emptyString + qsTr("Wellness")]
        icons: [settings.iconPath + "massage.svg", settings.iconPath + "nozzle.svg",
            settings.iconPath + "person.svg", settings.iconPath + "wellness.svg"]
        iconsOpen: [settings.iconPath + "massage_white.svg", settings.iconPath + "nozzle_white.svg",
            settings.iconPath + "person_white.svg", settings.iconPath + "wellness_white.svg"]
        // The set-up section only where the operator lets guests change it,
        // wellness only where a spa or audio board is fitted.
        shown: [true, deviceController.switchButtonMassageSettings, true,
            deviceController.switchLedSpaActivated || deviceController.switchAudioActive]
        sections: [massageSection, massageSetupSection, userSection, wellnessSection]
    }

    Component {
        id: massageSection
        MassageSection {
            onBodyAreaClicked: bodyAreaPopup.open()
            onTechniqueClicked: massageTechniquePopup.open()
        }
    }
    Component { id: massageSetupSection; MassageSetupSection {} }
    Component {
        id: userSection
        UserSection {
            // The body-size pop-up belongs to the root window.
            onBodySizeClicked: if (typeof bodySizePopup !== "undefined") bodySizePopup.open()
        }
    }
    Component {
        id: wellnessSection
        WellnessSection {
            onColorLightProgramClicked: colorLightPopup.open()
            onColorLightRgbClicked: colorLightRgbPopup.open()
            onColorLightIntensityClicked: colorLightIntensityPopup.open()
            onEffectIlluminationClicked: effectIlluminationPopup.open()
            onAudioSourceClicked: audioSourcePopup.open()
            onAudioFolderClicked: audioFolderPopup.open()
        }
    }

    BodyAreaPopup { id: bodyAreaPopup }
    MassageTechniquePopup { id: massageTechniquePopup }
    ColorLightPopup { id: colorLightPopup }
    ColorLightRgbPopup { id: colorLightRgbPopup }
    ColorLightIntensityPopup { id: colorLightIntensityPopup }
    EffectIlluminationPopup {
        id: effectIlluminationPopup
        onIndividualClicked: {
            close()
            effectIlluminationRgbPopup.open()
        }
    }
    EffectIlluminationRgbPopup { id: effectIlluminationRgbPopup }
    AudioSourcePopup { id: audioSourcePopup }
    AudioFolderPopup { id: audioFolderPopup }
}
