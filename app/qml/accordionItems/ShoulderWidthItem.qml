import QtQuick 2.15
import Tq.Controller.EnumProvider 1.0
import "../helper"
import "../helper/ParamLogic.js" as ParamLogic

// Shoulder width S, M or L; the mark follows the reported record (`param`),
// a tap on another width reports `widthClicked(choice)`.
Accordion_Item {
    id: item
    objectName: "shoulderWidthItem"

    property var param: null

    signal widthClicked(int choice)

    readonly property int reported: param ? Number(param.value) : -1
    // The widths the parameter's limits allow (all three until they are reported).
    readonly property var choices: {
        var all = [{ "text": "S", "value": EnumProviderClass.SMALL },
                   { "text": "M", "value": EnumProviderClass.MEDIUM },
                   { "text": "L", "value": EnumProviderClass.LARGE }]
        var rec = item.param
        if (!ParamLogic.isValid(rec))
            return all
        return all.filter(function (c) { return c.value >= Number(rec.min) && c.value <= Number(rec.max) })
    }

    iconSource: "qrc:/media/" + StyleController.iconSet + "icons/shoulder_width.svg"
    contentHeight: 64

    Row {
        anchors.fill: parent
        spacing: 16
        Repeater {
            model: item.choices
            CustomRadioButton {
                objectName: "shoulderWidth" + modelData.text
                width: (parent.width - (item.choices.length - 1) * parent.spacing) / Math.max(1, item.choices.length)
                height: 64
                text: modelData.text
                checked: item.reported === modelData.value
                onClicked: if (!checked) item.widthClicked(modelData.value)
            }
        }
    }
}
