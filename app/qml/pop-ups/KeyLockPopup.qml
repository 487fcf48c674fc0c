import QtQuick 2.15
import Tq.Controller.EnumProvider 1.0
import "../helper"

// Key lock of clinic devices: the lock itself and, while it is on, the two
// intensity limits a guest cannot pass.
CustomPopup {
    id: popup
    objectName: "keyLockPopup"

    title: languageController.emptyString + qsTr("Keylock Modus aktivieren ...")
    showCancel: false
    okText: languageController.emptyString + qsTr("OK")
    bodyHeight: 470
    onOkClicked: close()

    Column {
        anchors.fill: parent
        anchors.margins: 32
        spacing: 12

        Row {
            spacing: 24
            SetupText {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.parent.width - 136
                text: languageController.emptyString + qsTr("Keylock Modus")
            }
            CustomToggleButton {
                objectName: "keyLockToggle"
                anchors.verticalCenter: parent.verticalCenter
                text: languageController.emptyString + qsTr("Keylock Modus")
                checked: deviceController.switchKeyLock
                onToggleRequested: deviceController.setSwitchKeyLock(on)
            }
        }
        SetupText {
            text: languageController.emptyString + qsTr("Maximale Intensität")
        }
        CustomSlider {
            objectName: "keyLockMaxIntensity"
            width: parent.width
            height: 96
            enabled: deviceController.switchKeyLock
            param: massageController.nozzlePressureMax
            onMoved: massageController.setNozzlePressureMaxValue(value)
            onUpClicked: massageController.setNozzlePressureMax(EnumProviderClass.UP)
            onDownClicked: massageController.setNozzlePressureMax(EnumProviderClass.DOWN)
        }
        SetupText {
            text: languageController.emptyString + qsTr("Intensität beim Start")
        }
        CustomSlider {
            objectName: "keyLockStartIntensity"
            width: parent.width
            height: 96
            enabled: deviceController.switchKeyLock
            param: massageController.nozzlePressureAtStart
            onMoved: massageController.setNozzlePressureAtStartValue(value)
            onUpClicked: massageController.setNozzlePressureAtStart(EnumProviderClass.UP)
            onDownClicked: massageController.setNozzlePressureAtStart(EnumProviderClass.DOWN)
        }
    }
}
