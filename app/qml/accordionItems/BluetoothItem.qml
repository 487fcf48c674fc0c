import QtQuick 2.15
import Tq.Controller.EnumProvider 1.0
import "../helper"

// State of the Bluetooth audio module as it reports it (`bluetoothState`,
// its text `stateText`, the paired phone `deviceName`); the switch reports
// `switchRequested(on)`: on means visible to phones.
Accordion_Item {
    id: item
    objectName: "bluetoothItem"

    property int bluetoothState: -1
    property string stateText: "–"
    property string deviceName: ""

    signal switchRequested(bool on)

    readonly property bool known: bluetoothState === EnumProviderClass.NOT_ACTIVE || bluetoothState === EnumProviderClass.ACTIVE
                                  || bluetoothState === EnumProviderClass.PAIRED || bluetoothState === EnumProviderClass.STREAM
    readonly property bool on: known && bluetoothState !== EnumProviderClass.NOT_ACTIVE

    iconSource: "qrc:/media/" + StyleController.iconSet + "icons/"
                + (bluetoothState === EnumProviderClass.STREAM ? "bluetooth_stream.svg"
                   : bluetoothState === EnumProviderClass.PAIRED ? "bluetooth_paired.svg" : "bluetooth.svg")
    contentHeight: 64

    Text {
        objectName: "bluetoothStateText"
        anchors.left: parent.left
        anchors.right: toggle.left
        anchors.verticalCenter: parent.verticalCenter
        text: item.stateText + (item.on && item.deviceName !== "" ? " · " + item.deviceName : "")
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
        onToggleRequested: item.switchRequested(on)
    }
}
