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

    // The pop-up lives as long as the window: the unit switch is an argument
    // of the bindings below, so they follow a change of the unit system.
    readonly property bool imperial: deviceController.switchUnitSystem
    function unitName(imperial) {
        return deviceController.getUnitOfLength()
    }
    function shownSize(imperial) {
        return function (v) { return String(deviceController.convertUnitOfLengthFromController(v)) }
    }

    function step(direction) {
        var record = massageController.bodySize
        var shown = deviceController.convertUnitOfLengthFromController(Number(record.value))
        // One inch, or the control unit's step in centimetres.
        var raw = Number(record.step)
        var by = imperial ? 1 : (raw > 0 && raw !== 65535 ? raw : 1)
        massageController.setBodySize(shown + direction * by)
    }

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
            unit: languageController.emptyString + popup.unitName(popup.imperial)
            format: popup.shownSize(popup.imperial)
            // setBodySize takes the size in the unit shown (inch or cm) and
            // converts it itself: step from the shown value, not the stored one.
            onUpClicked: popup.step(+1)
            onDownClicked: popup.step(-1)
        }
    }
}
