import QtQuick 2.15
import Tq.Controller.EnumProvider 1.0
import "../helper"

// State of the Bluetooth audio module as it reports it; the switch asks for
// it to be switched on (visible to phones) or off.
Accordion_Item {
    id: item
    objectName: "bluetoothItem"

    readonly property int state_: Number(bluetoothController.bluetoothState.value)
    readonly property bool known: state_ === EnumProviderClass.NOT_ACTIVE || state_ === EnumProviderClass.ACTIVE
                                  || state_ === EnumProviderClass.PAIRED || state_ === EnumProviderClass.STREAM
    readonly property bool on: known && state_ !== EnumProviderClass.NOT_ACTIVE

    function stateText(s) {
        switch (s) {
        case EnumProviderClass.NOT_ACTIVE: return qsTr("Aus")
        case EnumProviderClass.ACTIVE: return qsTr("Bereit zum Koppeln")
        case EnumProviderClass.PAIRED: return qsTr("Verbunden")
        case EnumProviderClass.STREAM: return qsTr("Wiedergabe")
        }
        return "–"
    }

    title: languageController.emptyString + qsTr("Bluetooth")
    iconSource: "qrc:/media/" + StyleController.iconSet + "icons/"
                + (state_ === EnumProviderClass.STREAM ? "bluetooth_stream.svg"
                   : state_ === EnumProviderClass.PAIRED ? "bluetooth_paired.svg" : "bluetooth.svg")
    contentHeight: 64

    Text {
        objectName: "bluetoothStateText"
        anchors.left: parent.left
        anchors.right: toggle.left
        anchors.verticalCenter: parent.verticalCenter
        text: languageController.emptyString + item.stateText(item.state_)
                + (item.on && bluetoothController.bluetoothDeviceName !== ""
                   ? " · " + bluetoothController.bluetoothDeviceName : "")
        elide: Text.ElideRight
        color: StyleController.textColor1
        font.family: "Roboto Condensed"
        font.pixelSize: 24
    }
    CustomToggleButton {
        id: toggle
        objectName: "bluetoothToggle"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: item.title
        enabled: item.known
        checked: item.on
        onToggleRequested: bluetoothController.setBluetoothState(on ? EnumProviderClass.ACTIVE
                                                                    : EnumProviderClass.NOT_ACTIVE)
    }
}
