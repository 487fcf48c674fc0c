import QtQuick 2.15
import "../helper"

// Aroma dispenser at the reported `level` (0: off, 1 to 3). The switch
// reports `switchRequested(on)`, the level slider `levelMoved(value)` and
// its arrows `levelUpClicked()`/`levelDownClicked()`; the section turns
// them into levels.
Item {
    id: view
    objectName: "aromaTabView"

    property int level: 0
    property string title: ""
    property string levelTitle: ""
    property string offText: ""

    signal switchRequested(bool on)
    signal levelMoved(real value)
    signal levelUpClicked()
    signal levelDownClicked()

    readonly property bool on: level > 0

    Column {
        x: 24
        y: 8
        width: view.width - 48

        Accordion_ItemSingle {
            width: parent.width
            showArrow: false
            onClicked: toggle.toggleRequested(!toggle.checked)
            title: view.title
            iconSource: "qrc:/media/" + StyleController.iconSet + "icons/aroma.svg"
            CustomToggleButton {
                id: toggle
                objectName: "aromaToggle"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: view.title
                checked: view.on
                onToggleRequested: view.switchRequested(on)
            }
        }
        Accordion_Item {
            width: parent.width
            enabled: view.on
            title: view.levelTitle
            iconSource: "qrc:/media/" + StyleController.iconSet + "icons/aroma.svg"
            valueText: view.on ? String(Math.round(slider.value)) : view.offText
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
                onMoved: view.levelMoved(value)
                onUpClicked: view.levelUpClicked()
                onDownClicked: view.levelDownClicked()
            }
        }
    }
}
