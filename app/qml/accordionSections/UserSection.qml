import QtQuick 2.15
import Tq.Controller.EnumProvider 1.0
import QtQuick.Controls 2.15
import "../accordionItems"
import "../helper/ParamLogic.js" as ParamLogic

// The guest's body: size (through its pop-up) and shoulder width, which the
// control unit uses to place the nozzles.
Flickable {
    id: section
    objectName: "userSection"

    // Fresh values when the section opens.
    Component.onCompleted: {
        deviceController.requestValues(EnumProviderClass.PARAM_BODY_SIZE)
        deviceController.requestValues(EnumProviderClass.PARAM_SHOULDER_WIDTH)
    }

    signal bodySizeClicked()

    clip: true
    contentWidth: width
    contentHeight: column.height + 16
    boundsBehavior: Flickable.StopAtBounds
    ScrollIndicator.vertical: ScrollIndicator {}

    Column {
        id: column
        x: 24
        y: 8
        width: section.width - 48

        BodySizeItem {
            width: parent.width
            title: languageController.emptyString + qsTr("Körpergröße")
            valueText: ParamLogic.isValid(massageController.bodySize)
                       ? deviceController.convertUnitOfLengthFromController(Number(massageController.bodySize.value))
                         + " " + languageController.emptyString + deviceController.getUnitOfLength() : "–"
            onClicked: section.bodySizeClicked()
        }
        ShoulderWidthItem {
            width: parent.width
            title: languageController.emptyString + qsTr("Schulterbreite")
            param: massageController.shoulderWidth
            onWidthClicked: massageController.setShoulderWidth(choice)
        }
    }
}
