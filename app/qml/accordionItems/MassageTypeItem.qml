import QtQuick 2.15
import Tq.Controller.EnumProvider 1.0
import "../helper"
import "../helper/ParamLogic.js" as ParamLogic

// Continuous or pulsing jets; the mark follows the reported massage type.
Accordion_Item {
    id: item
    objectName: "massageTypeItem"

    readonly property bool valid: !ParamLogic.isMarker(massageController.massageType.value)
    readonly property int type: valid ? Number(massageController.massageType.value) : -1

    title: languageController.emptyString + qsTr("Massageart")
    iconSource: "qrc:/media/" + StyleController.iconSet + "icons/sync.svg"
    contentHeight: 64

    Row {
        anchors.fill: parent
        spacing: 16
        CustomRadioButton {
            objectName: "massageTypeContinuous"
            width: (parent.width - parent.spacing) / 2
            height: 64
            text: languageController.emptyString + qsTr("Kontinuierlich")
            checked: item.type === EnumProviderClass.CONTINUOUS_MASSAGE
            onClicked: if (!checked) massageController.setMassageType(EnumProviderClass.CONTINUOUS_MASSAGE)
        }
        CustomRadioButton {
            objectName: "massageTypePulse"
            width: (parent.width - parent.spacing) / 2
            height: 64
            text: languageController.emptyString + qsTr("Pulsierend")
            checked: item.type === EnumProviderClass.PULSE_MASSAGE
            onClicked: if (!checked) massageController.setMassageType(EnumProviderClass.PULSE_MASSAGE)
        }
    }
}
