import QtQuick 2.15
import Tq.Controller.EnumProvider 1.0
import "../helper"

// The guest's body size in the unit of the device (cm or inch), changed in
// the control unit's steps.
CustomPopup {
    id: popup
    objectName: "bodySizePopup"

    title: languageController.emptyString + qsTr("Körpergröße ändern")
    showCancel: false
    okText: languageController.emptyString + qsTr("OK")
    bodyHeight: 300
    onOkClicked: close()
    onOpened: deviceController.requestValues(EnumProviderClass.PARAM_BODY_SIZE)

    Row {
        anchors.centerIn: parent
        spacing: 24
        Image {
            anchors.verticalCenter: parent.verticalCenter
            width: 120
            height: 120
            sourceSize.width: width
            sourceSize.height: height
            source: "qrc:/media/" + StyleController.iconSet + "icons/body_size.svg"
        }
        CustomSpinBox {
            id: spin
            anchors.verticalCenter: parent.verticalCenter
            param: massageController.bodySize
            unit: languageController.emptyString + deviceController.getUnitOfLength()
            format: function (v) { return String(deviceController.convertUnitOfLengthFromController(v)) }
            onUpClicked: massageController.setBodySize(Number(massageController.bodySize.value)
                                                       + Math.max(1, Number(massageController.bodySize.step) % 65535))
            onDownClicked: massageController.setBodySize(Number(massageController.bodySize.value)
                                                         - Math.max(1, Number(massageController.bodySize.step) % 65535))
        }
    }
}
