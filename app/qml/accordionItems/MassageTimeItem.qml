import QtQuick 2.15
import "../helper"
import "../helper/ParamLogic.js" as ParamLogic

// Remaining massage time of the session (`param`). Where guests may set the
// time (`adjustable`) the arrows report `upClicked()`/`downClicked()`;
// otherwise the time is only shown. `format` turns the reported value into
// the text before `unit`.
Accordion_Item {
    id: item
    objectName: "massageTimeItem"

    property var param: null
    property bool adjustable: false
    property string unit: ""
    property var format: function (v) { return String(v) }

    signal upClicked()
    signal downClicked()

    iconSource: "qrc:/media/" + StyleController.iconSet + "icons/timer.svg"
    valueText: adjustable ? "" : ParamLogic.isValid(param) ? item.format(Number(param.value)) + " " + unit : "–"
    contentHeight: adjustable ? 64 : 0

    HorizontalCustomSpinBox {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: item.adjustable
        param: item.param
        valueWidth: 220
        unit: item.unit
        format: item.format
        onUpClicked: item.upClicked()
        onDownClicked: item.downClicked()
    }
}
