import QtQuick 2.15
import "../helper"
import "../helper/ParamLogic.js" as ParamLogic

// The guest's body size in the device's unit; a tap asks for its pop-up.
Accordion_ItemSingle {
    objectName: "bodySizeItem"
    readonly property bool valid: ParamLogic.isValid(massageController.bodySize)

    title: languageController.emptyString + qsTr("Körpergröße")
    iconSource: "qrc:/media/" + StyleController.iconSet + "icons/body_size.svg"
    valueText: valid ? deviceController.convertUnitOfLengthFromController(Number(massageController.bodySize.value))
                       + " " + deviceController.getUnitOfLength() : "–"
}
