import QtQuick 2.15
import Tq.Controller.EnumProvider 1.0
import "../helper"

// Highest nozzle pressure of a session; the control unit limits the pressure to it.
Accordion_Item {
    objectName: "nozzlePressureMaxItem"
    title: languageController.emptyString + qsTr("Maximaler Düsendruck")
    iconSource: "qrc:/media/" + StyleController.iconSet + "icons/nozzle.svg"
    valueText: slider.valid ? String(Math.round(slider.value)) : "–"
    contentHeight: 64
    inline: true

    NozzlePressureMaxSlider {
        id: slider
        anchors.left: parent.left
        anchors.right: parent.right
        height: 64
        param: massageController.nozzlePressureMax
        onMoved: massageController.setNozzlePressureMaxValue(Math.round(value))
        onUpClicked: massageController.setNozzlePressureMax(EnumProviderClass.UP)
        onDownClicked: massageController.setNozzlePressureMax(EnumProviderClass.DOWN)
    }
}
