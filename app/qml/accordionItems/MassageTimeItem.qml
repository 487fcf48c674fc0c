import QtQuick 2.15
import Tq.Controller.EnumProvider 1.0
import "../helper"

// Remaining massage time of the session; the arrows ask the control unit for
// one step more or less (it applies its own step and limits).
Accordion_Item {
    objectName: "massageTimeItem"
    title: languageController.emptyString + qsTr("Massagezeit")
    iconSource: "qrc:/media/" + StyleController.iconSet + "icons/timer.svg"
    contentHeight: 64
    enabled: deviceController.switchTimeSetting

    HorizontalCustomSpinBox {
        anchors.horizontalCenter: parent.horizontalCenter
        param: massageController.massageTime
        valueWidth: 220
        unit: languageController.emptyString + qsTr("Minuten")
        format: function (v) { return massageController.convertMassageTime(v) }
        onUpClicked: massageController.setMassageTime(EnumProviderClass.UP)
        onDownClicked: massageController.setMassageTime(EnumProviderClass.DOWN)
    }
}
