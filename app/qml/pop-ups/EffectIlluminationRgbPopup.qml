import QtQuick 2.15

// An individual colour for the effect illumination.
ColorLightRgbPopup {
    objectName: "effectIlluminationRgbPopup"
    effect: true
    title: languageController.emptyString + qsTr("Effektbeleuchtung individuell ändern ...")
}
