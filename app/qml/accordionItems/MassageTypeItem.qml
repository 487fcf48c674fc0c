import QtQuick 2.15
import Tq.Controller.EnumProvider 1.0
import "../helper"
import "../helper/ParamLogic.js" as ParamLogic

// Continuous or pulsing jets; the mark follows the reported massage type
// (`param`). A tap on the other type reports `typeClicked(type)`.
Accordion_Item {
    id: item
    objectName: "massageTypeItem"

    property var param: null
    property string continuousText: ""
    property string pulseText: ""

    signal typeClicked(int type)

    readonly property bool valid: !!param && !ParamLogic.isMarker(param.value)
    readonly property int type: valid ? Number(param.value) : -1

    iconSource: "qrc:/media/" + StyleController.iconSet + "icons/sync.svg"
    contentHeight: 64

    Row {
        anchors.fill: parent
        spacing: 16
        CustomRadioButton {
            objectName: "massageTypeContinuous"
            width: (parent.width - parent.spacing) / 2
            height: 64
            text: item.continuousText
            checked: item.type === EnumProviderClass.CONTINUOUS_MASSAGE
            onClicked: if (!checked) item.typeClicked(EnumProviderClass.CONTINUOUS_MASSAGE)
        }
        CustomRadioButton {
            objectName: "massageTypePulse"
            width: (parent.width - parent.spacing) / 2
            height: 64
            text: item.pulseText
            checked: item.type === EnumProviderClass.PULSE_MASSAGE
            onClicked: if (!checked) item.typeClicked(EnumProviderClass.PULSE_MASSAGE)
        }
    }
}
