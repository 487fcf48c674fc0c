import QtQuick 2.15
import Tq.Controller.EnumProvider 1.0
import "../helper"

// Beauty light: switched on as the colour-light program of its own, with an
// intensity of 1 to 3.
Item {
    id: view
    objectName: "beautyLightTabView"

    readonly property bool on: spaController.colorLightMode === EnumProviderClass.COLOR_PROGRAM_BEAUTY_LIGHT
    readonly property int intensity: spaController.beautyLightIntensity

    Column {
        x: 24
        y: 8
        width: view.width - 48

        Accordion_ItemSingle {
            width: parent.width
            showArrow: false
            onClicked: toggle.toggleRequested(!toggle.checked)
            title: languageController.emptyString + qsTr("Beauty Light")
            iconSource: "qrc:/media/" + StyleController.iconSet + "icons/beauty_light.svg"
            CustomToggleButton {
                id: toggle
                objectName: "beautyLightToggle"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: languageController.emptyString + qsTr("Beauty Light")
                checked: view.on
                onToggleRequested: spaController.setColorLightMode(on ? EnumProviderClass.COLOR_PROGRAM_BEAUTY_LIGHT
                                                                      : EnumProviderClass.COLOR_PROGRAM_OFF, true)
            }
        }
        Accordion_Item {
            width: parent.width
            title: languageController.emptyString + qsTr("Intensität")
            iconSource: "qrc:/media/" + StyleController.iconSet + "icons/light.svg"
            valueText: slider.valid ? String(Math.round(slider.value)) : "–"
            contentHeight: 64
            inline: true
            IndividualCustomSlider {
                id: slider
                objectName: "beautyLightIntensitySlider"
                anchors.left: parent.left
                anchors.right: parent.right
                height: 64
                showValue: false
                from: 1
                to: 3
                stepSize: 1
                valueValid: view.intensity !== 65535
                shownValue: view.intensity
                onMoved: spaController.setBeautyLightIntensity(Math.round(value))
                onUpClicked: spaController.setBeautyLightIntensity(Math.min(3, view.intensity + 1))
                onDownClicked: spaController.setBeautyLightIntensity(Math.max(1, view.intensity - 1))
            }
        }
    }
}
