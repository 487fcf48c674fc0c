import QtQuick 2.15
import Tq.Controller.EnumProvider 1.0
import "../qml/helper"
import "../qml/pop-ups"

// Connections of the panel: the Bluetooth audio module (switch, state, the
// name it advertises) and the bus addresses the panel works with.
Rectangle {
    id: view
    objectName: "NetworkSettingsView.qml"
    color: StyleController.backgroundColorPsm

    readonly property int bluetoothNameLength: 21

    function stateText(v) {
        switch (Number(v)) {
        case EnumProviderClass.NOT_ACTIVE: return qsTr("nicht aktiv")
        case EnumProviderClass.ACTIVE: return qsTr("aktiv")
        case EnumProviderClass.PAIRED: return qsTr("verbunden")
        case EnumProviderClass.STREAM: return qsTr("Wiedergabe")
        }
        return "–"
    }

    Component.onCompleted: {
        deviceController.requestValues(EnumProviderClass.PARAM_BLUETOOTH_STATE)
        deviceController.requestValues(EnumProviderClass.PARAM_SETUP_MANAGER_BT_DEVICE_NAME)
    }

    Column {
        anchors.top: parent.top
        anchors.topMargin: 24
        anchors.left: parent.left
        anchors.right: parent.right
        SetupText {
            x: 32
            height: 56
            heading: true
            text: languageController.emptyString + qsTr("Netzwerk und Bluetooth")
        }
        SetupFormRow {
            width: parent.width
            text: languageController.emptyString + qsTr("Bluetooth aktiv")
            CustomToggleButton {
                objectName: "bluetoothToggle"
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: parent.right
                text: languageController.emptyString + qsTr("Bluetooth aktiv")
                checked: deviceController.switchBluetoothActive
                onToggleRequested: deviceController.setSwitchBluetoothActive(on)
            }
        }
        SetupFormRow {
            width: parent.width
            text: languageController.emptyString + qsTr("Bluetooth-Status")
            SetupText {
                objectName: "bluetoothStateText"
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: parent.right
                font.bold: true
                text: languageController.emptyString + view.stateText(bluetoothController.bluetoothState.value)
            }
        }
        SetupFormRow {
            width: parent.width
            text: languageController.emptyString + qsTr("Bluetooth-Gerätename")
            Row {
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: parent.right
                spacing: 20
                SetupText {
                    anchors.verticalCenter: parent.verticalCenter
                    font.bold: true
                    text: bluetoothController.bluetoothDeviceName !== "" ? bluetoothController.bluetoothDeviceName : "–"
                }
                CustomButton {
                    text: languageController.emptyString + qsTr("Ändern")
                    onClicked: keyboard.open()
                }
            }
        }
        SetupFormRow {
            width: parent.width
            text: languageController.emptyString + qsTr("Busadresse des Bedienteils")
            SetupText {
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: parent.right
                font.bold: true
                text: "0x94"
            }
        }
    }
    KeyboardPopup {
        id: keyboard
        title: languageController.emptyString + qsTr("Bluetooth-Gerätename")
        text: bluetoothController.bluetoothDeviceName
        maximumLength: view.bluetoothNameLength
        onAccepted: bluetoothController.setBluetoothDeviceName(text)
    }
}
