import QtQuick 2.15
import Tq.Controller.EnumProvider 1.0
import "../helper"

// Where the music comes from: off, the SD card or Bluetooth (when the
// Bluetooth module is fitted). A tap writes it; the mark follows the report.
CustomPopup {
    id: popup
    objectName: "audioSourcePopup"

    readonly property var sources: deviceController.switchBluetoothActive
                                   ? [EnumProviderClass.AUDIOOFF, EnumProviderClass.SDCARD, EnumProviderClass.BLUETOOTH]
                                   : [EnumProviderClass.AUDIOOFF, EnumProviderClass.SDCARD]

    title: languageController.emptyString + qsTr("Audioquelle ändern ...")
    okText: languageController.emptyString + qsTr("OK")
    showCancel: false
    bodyHeight: sources.length * 80 + 40
    onOkClicked: close()

    Column {
        anchors.centerIn: parent
        spacing: 16
        Repeater {
            model: popup.sources
            CustomRadioButton {
                objectName: "audioSource" + modelData
                width: 420
                height: 64
                text: languageController.emptyString + mediaController.convertAudioSource(modelData)
                checked: mediaController.audioSource === modelData
                onClicked: if (!checked) mediaController.setAudioSource(modelData)
            }
        }
    }
}
