import QtQuick 2.15
import QtQuick.Controls 2.15
import Tq.Controller.EnumProvider 1.0
import "../helper"

// Colour light of the lounger: program, individual colour, program
// intensity and effect illumination, each changed through its pop-up.
Flickable {
    id: view
    objectName: "colorLightTabView"

    signal programClicked()
    signal colorClicked()
    signal intensityClicked()
    signal effectIlluminationClicked()

    readonly property string iconPath: "qrc:/media/" + StyleController.iconSet + "icons/"
    readonly property int intensity: spaController.colorLightModeIntensity

    clip: true
    contentWidth: width
    contentHeight: column.height + 16
    boundsBehavior: Flickable.StopAtBounds
    ScrollIndicator.vertical: ScrollIndicator {}

    Column {
        id: column
        x: 24
        y: 8
        width: view.width - 48

        Accordion_ItemSingle {
            objectName: "colorLightProgramRow"
            width: parent.width
            title: languageController.emptyString + qsTr("Farblichtprogramm")
            iconSource: view.iconPath + "colour_light.svg"
            valueText: languageController.emptyString
                       + (spaController.individualColorLight ? qsTr("Individuell")
                                                             : spaController.convertcolorLightMode(spaController.colorLightMode))
            onClicked: view.programClicked()
        }
        Accordion_ItemSingle {
            objectName: "colorLightRgbRow"
            width: parent.width
            title: languageController.emptyString + qsTr("Farbe")
            iconSource: view.iconPath + "edit.svg"
            valueText: languageController.emptyString + (spaController.individualColorLight ? "" : qsTr("Aus"))
            swatchColor: spaController.individualColorLight
                         ? Qt.rgba(spaController.colorLightRed / 255, spaController.colorLightGreen / 255,
                                   spaController.colorLightBlue / 255, 1) : "transparent"
            onClicked: view.colorClicked()
        }
        Accordion_ItemSingle {
            objectName: "colorLightIntensityRow"
            width: parent.width
            title: languageController.emptyString + qsTr("Intensität")
            iconSource: view.iconPath + "light.svg"
            valueText: view.intensity >= 0 && view.intensity !== 65535 ? String(view.intensity) : "–"
            onClicked: view.intensityClicked()
        }
        Accordion_ItemSingle {
            objectName: "effectIlluminationRow"
            width: parent.width
            title: languageController.emptyString + qsTr("Effektbeleuchtung")
            iconSource: view.iconPath + "beauty_light.svg"
            valueText: languageController.emptyString
                       + (spaController.individualEffectIllumination ? qsTr("Individuell")
                                                                     : spaController.convertcolorLightMode(spaController.effectIlluminationMode))
            swatchColor: spaController.individualEffectIllumination
                         ? Qt.rgba(spaController.effectIlluminationRed / 255, spaController.effectIlluminationGreen / 255,
                                   spaController.effectIlluminationBlue / 255, 1) : "transparent"
            onClicked: view.effectIlluminationClicked()
        }
    }
}
