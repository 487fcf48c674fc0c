import QtQuick 2.15
import Tq.Controller.EnumProvider 1.0
import "../helper"

// Nozzle pressure a session starts with.
Accordion_Item {
    objectName: "nozzlePressureAtStartItem"
    title: languageController.emptyString + qsTr("Düsendruck beim Start")
    iconSource: "qrc:/media/" + StyleController.iconSet + "icons/nozzle.svg"
    valueText: slider.valid ? String(Math.round(slider.value)) : "–"
    contentHeight: 64
    inline: true

    NozzlePressureAtStartSlider {
        id: slider
        anchors.left: parent.left
        anchors.right: parent.right
        height: 64
        param: massageController.nozzlePressureAtStart
        onMoved: massageController.setNozzlePressureAtStartValue(Math.round(value))
        onUpClicked: massageController.setNozzlePressureAtStart(EnumProviderClass.UP)
        onDownClicked: massageController.setNozzlePressureAtStart(EnumProviderClass.DOWN)
    }
}
