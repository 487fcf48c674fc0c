import QtQuick 2.15
import Tq.Controller.EnumProvider 1.0
import "../helper"

// How fast the nozzles travel.
Accordion_Item {
    objectName: "nozzleSpeedItem"
    title: languageController.emptyString + qsTr("Düsengeschwindigkeit")
    iconSource: "qrc:/media/" + StyleController.iconSet + "icons/timer.svg"
    valueText: slider.valid ? String(Math.round(slider.value)) : "–"
    contentHeight: 64
    inline: true

    CustomSlider {
        id: slider
        anchors.left: parent.left
        anchors.right: parent.right
        height: 64
        showValue: false
        param: massageController.nozzleSpeed
        onMoved: massageController.setNozzleSpeedValue(Math.round(value))
        onUpClicked: massageController.setNozzleSpeed(EnumProviderClass.UP)
        onDownClicked: massageController.setNozzleSpeed(EnumProviderClass.DOWN)
    }
}
