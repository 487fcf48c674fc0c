import QtQuick 2.15
import "../helper"

// Aroma dispenser: the switch asks for level 1 or off, the slider for a
// level of 1 to 3 while it is on.
Item {
    id: view
    objectName: "aromaTabView"

    readonly property int level: spaController.aromaProgramValue
    readonly property bool on: level > 0

    Column {
        x: 24
        y: 8
        width: view.width - 48

        Accordion_ItemSingle {
            width: parent.width
            showArrow: false
            onClicked: toggle.toggleRequested(!toggle.checked)
            title: languageController.emptyString + qsTr("Aroma")
            iconSource: "qrc:/media/" + StyleController.iconSet + "icons/aroma.svg"
            CustomToggleButton {
                id: toggle
                objectName: "aromaToggle"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: languageController.emptyString + qsTr("Aroma")
                checked: view.on
                onToggleRequested: spaController.setAromaProgramValue(on ? 1 : 0)
            }
        }
        Accordion_Item {
            width: parent.width
            enabled: view.on
            title: languageController.emptyString + qsTr("Stufe")
            iconSource: "qrc:/media/" + StyleController.iconSet + "icons/aroma.svg"
            valueText: view.on ? String(Math.round(slider.value)) : languageController.emptyString + qsTr("Aus")
            contentHeight: 64
            inline: true
            IndividualCustomSlider {
                id: slider
                objectName: "aromaLevelSlider"
                anchors.left: parent.left
                anchors.right: parent.right
                height: 64
                showValue: false
                from: 1
                to: 3
                stepSize: 1
                valueValid: view.on
                shownValue: view.level
                onMoved: spaController.setAromaProgramValue(Math.round(value))
                onUpClicked: spaController.setAromaProgramValue(Math.min(3, view.level + 1))
                onDownClicked: spaController.setAromaProgramValue(Math.max(1, view.level - 1))
            }
        }
    }
}
