import QtQuick 2.15
import Tq.Controller.EnumProvider 1.0
import "../helper"

// Shoulder width S, M or L; the mark follows the reported width.
Accordion_Item {
    id: item
    objectName: "shoulderWidthItem"

    readonly property int reported: Number(massageController.shoulderWidth.value)
    readonly property var choices: [
        { "text": "S", "value": EnumProviderClass.SMALL },
        { "text": "M", "value": EnumProviderClass.MEDIUM },
        { "text": "L", "value": EnumProviderClass.LARGE }]

    title: languageController.emptyString + qsTr("Schulterbreite")
    iconSource: "qrc:/media/" + StyleController.iconSet + "icons/shoulder_width.svg"
    contentHeight: 64

    Row {
        anchors.fill: parent
        spacing: 16
        Repeater {
            model: item.choices
            CustomRadioButton {
                objectName: "shoulderWidth" + modelData.text
                width: (parent.width - 2 * parent.spacing) / 3
                height: 64
                text: modelData.text
                checked: item.reported === modelData.value
                onClicked: if (!checked) massageController.setShoulderWidth(modelData.value)
            }
        }
    }
}
