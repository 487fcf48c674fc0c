import QtQuick 2.15
import Tq.Controller.EnumProvider 1.0
import "../helper"

// Colour-light program: a tap writes the program and switches an individual
// colour off; the mark follows what the control unit reports. With `effect`
// the same choice applies to the effect illumination (EffectIlluminationPopup).
CustomPopup {
    id: popup
    objectName: "colorLightPopup"

    property bool effect: false
    readonly property int mode: effect ? spaController.effectIlluminationMode : spaController.colorLightMode
    readonly property bool individual: effect ? spaController.individualEffectIllumination
                                              : spaController.individualColorLight
    readonly property var modes: [EnumProviderClass.COLOR_PROGRAM_OFF, EnumProviderClass.COLOR_PROGRAM_RED,
        EnumProviderClass.COLOR_PROGRAM_GREEN, EnumProviderClass.COLOR_PROGRAM_BLUE,
        EnumProviderClass.COLOR_PROGRAM_RAINBOW]
    // The effect pop-up offers an individual colour below the programs.
    property bool showIndividual: false

    signal individualClicked()

    function choose(m) {
        if (m === mode) {
            // The program is set already: only the individual colour goes.
            if (individual) {
                if (effect)
                    spaController.setEffectIlluminationRgb(0, 0, 0)
                else
                    spaController.setColorLightRgb(0, 0, 0)
            }
            return
        }
        if (effect)
            spaController.setEffectIlluminationMode(m, true)
        else
            spaController.setColorLightMode(m, true)
    }

    title: languageController.emptyString + qsTr("Farblichtprogramm")
    okText: languageController.emptyString + qsTr("OK")
    showCancel: false
    bodyHeight: showIndividual ? 340 : 260
    onOkClicked: close()

    Column {
        anchors.centerIn: parent
        spacing: 16
        Grid {
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 2
            spacing: 16
            Repeater {
                model: popup.modes
                CustomRadioButton {
                    objectName: (popup.effect ? "effectIllumination" : "colorLight") + "Mode" + modelData
                    width: 340
                    height: 64
                    text: languageController.emptyString + spaController.convertcolorLightMode(modelData)
                    checked: !popup.individual && popup.mode === modelData
                    onClicked: popup.choose(modelData)
                }
            }
        }
        CustomButton {
            objectName: "effectIlluminationIndividual"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: popup.showIndividual
            width: 340
            height: 64
            text: languageController.emptyString + qsTr("Individuell ...")
            checked: popup.individual
            onClicked: popup.individualClicked()
        }
    }
}
