import QtQuick 2.15

// Effect illumination: the programs of the colour light, or an individual
// colour through its own pop-up (`individualClicked()`).
ColorLightPopup {
    objectName: "effectIlluminationPopup"
    effect: true
    showIndividual: true
    title: languageController.emptyString + qsTr("Effektbeleuchtung ändern ...")
}
