import QtQuick 2.15
import Tq.Controller.EnumProvider 1.0
import "../helper"
import "../helper/ParamLogic.js" as ParamLogic

// Remaining massage time of the session. Where the operator lets guests set
// the time, the arrows ask the control unit for one step more or less (it
// applies its own step and limits); otherwise the time is only shown.
Accordion_Item {
    id: item
    objectName: "massageTimeItem"

    readonly property bool adjustable: deviceController.switchTimeSetting

    title: languageController.emptyString + qsTr("Massagezeit")
    iconSource: "qrc:/media/" + StyleController.iconSet + "icons/timer.svg"
    valueText: adjustable ? "" : ParamLogic.isValid(massageController.massageTime)
                                 ? massageController.convertMassageTime(Number(massageController.massageTime.value))
                                   + " " + languageController.emptyString + qsTr("Minuten") : "–"
    contentHeight: adjustable ? 64 : 0

    HorizontalCustomSpinBox {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: item.adjustable
        param: massageController.massageTime
        valueWidth: 220
        unit: languageController.emptyString + qsTr("Minuten")
        format: function (v) { return massageController.convertMassageTime(v) }
        onUpClicked: massageController.setMassageTime(EnumProviderClass.UP)
        onDownClicked: massageController.setMassageTime(EnumProviderClass.DOWN)
    }
}
