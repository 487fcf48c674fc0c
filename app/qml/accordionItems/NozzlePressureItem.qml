import QtQuick 2.15
import Tq.Controller.EnumProvider 1.0
import "../helper"

// Nozzle pressure of the running massage, in the control unit's levels.
Accordion_Item {
    objectName: "nozzlePressureItem"
    title: languageController.emptyString + qsTr("Düsendruck")
    iconSource: "qrc:/media/" + StyleController.iconSet + "icons/nozzle.svg"
    valueText: slider.valid ? String(Math.round(slider.value)) : "–"
    contentHeight: 64
    inline: true

    NozzlePressureSlider {
        id: slider
        anchors.left: parent.left
        anchors.right: parent.right
        height: 64
        param: massageController.nozzlePressure
        onMoved: massageController.setNozzlePressureValue(Math.round(value))
        onUpClicked: massageController.setNozzlePressure(EnumProviderClass.UP)
        onDownClicked: massageController.setNozzlePressure(EnumProviderClass.DOWN)
    }
}
