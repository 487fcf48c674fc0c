import QtQuick 2.15
import "../helper"

// The guest's body size; the section gives the text (`valueText`, "–" until
// reported) and opens the pop-up on `clicked()`.
Accordion_ItemSingle {
    objectName: "bodySizeItem"
    iconSource: "qrc:/media/" + StyleController.iconSet + "icons/body_size.svg"
}
