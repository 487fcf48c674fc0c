import QtQuick 2.15
import "../helper"

// Beauty light (`on`) with its reported `intensity` of 1 to 3 (65535: not
// reported yet). The switch reports `switchRequested(on)`, the slider
// `intensityMoved(value)` and its arrows `intensityUpClicked()`/`intensityDownClicked()`.
Item {
    id: view
    objectName: "beautyLightTabView"

    property bool on: false
    property int intensity: 65535
    property string title: ""
    property string intensityTitle: ""

    signal switchRequested(bool on)
    signal intensityMoved(real value)
    signal intensityUpClicked()
    signal intensityDownClicked()

    Column {
        x: 24
        y: 8
        width: view.width - 48

        Accordion_ItemSingle {
            width: parent.width
            showArrow: false
            onClicked: toggle.toggleRequested(!toggle.checked)
            title: view.title
            iconSource: "qrc:/media/" + StyleController.iconSet + "icons/beauty_light.svg"
            CustomToggleButton {
                id: toggle
                objectName: "beautyLightToggle"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: view.title
                checked: view.on
                onToggleRequested: view.switchRequested(on)
            }
        }
        Accordion_Item {
            width: parent.width
            title: view.intensityTitle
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
                onMoved: view.intensityMoved(value)
                onUpClicked: view.intensityUpClicked()
                onDownClicked: view.intensityDownClicked()
            }
        }
    }
}
