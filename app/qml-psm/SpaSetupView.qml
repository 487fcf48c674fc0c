import QtQuick 2.15
import Tq.Controller.EnumProvider 1.0
import "../qml/helper"
import "../qml/pop-ups"
import "../qml/helper/ParamLogic.js" as ParamLogic

// Spa set-up: audio volumes, bass and treble, the voice guide (page "Audio"),
// the aroma default, colour-light and beauty-light intensity and the
// Bluetooth device name (page "Licht, Duft, Bluetooth"). Every control shows
// what the control unit reported.
Rectangle {
    id: view
    objectName: "SpaSetupView.qml"
    color: StyleController.backgroundColorPsm

    property int page: deviceController.switchAudioActive ? 0 : 1
    // The Bluetooth controller keeps the device name in a field of 21 bytes.
    readonly property int bluetoothNameLength: 21

    // Volumes of standby and session start come in steps (0-20); the unit's
    // limits are in percent and are shown on the same scale.
    function toSteps(percent) {
        var p = Number(percent)
        return ParamLogic.isMarker(p) ? p : Math.floor(0.5 + p / 100 * 20)
    }
    function stepsParam(p) {
        if (!p)
            return null
        return { value: p.value, min: toSteps(p.min), max: toSteps(p.max),
                 step: Math.max(1, toSteps(p.step)), divider: 0 }
    }
    function nextValue(p, direction) {
        return ParamLogic.snap(Number(p.value) + direction * ParamLogic.stepOf(p, 1), p, 1)
    }
    function levelKnown(v) { return !ParamLogic.isMarker(v) }

    Component.onCompleted: {
        deviceController.requestValues(EnumProviderClass.PARAM_AUDIO_VOLUME_STANDBY)
        deviceController.requestValues(EnumProviderClass.PARAM_AUDIO_VOLUME_SESSION_START)
        deviceController.requestValues(EnumProviderClass.PARAM_BASIC_VOLUME)
        deviceController.requestValues(EnumProviderClass.PARAM_VOICE_VOLUME)
        deviceController.requestValues(EnumProviderClass.PARAM_AUDIO_BASS)
        deviceController.requestValues(EnumProviderClass.PARAM_AUDIO_TREBLE)
        deviceController.requestValues(EnumProviderClass.PARAM_SPA_AROMA_PROGRAM)
        deviceController.requestValues(EnumProviderClass.PARAM_SPA_COLOR_PROGRAM)
        deviceController.requestValues(EnumProviderClass.PARAM_SETUP_MANAGER_BT_DEVICE_NAME)
    }

    component VolumeSlider: CustomSlider {
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        anchors.left: parent ? parent.left : undefined
        anchors.right: parent ? parent.right : undefined
        height: 96
        format: function (v) { return String(Math.round(v)) }
    }
    component LevelButtons: Row {
        id: levels
        property var labels: []
        property var values: []
        property var current: undefined
        property string namePrefix: ""
        signal chosen(int value)
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        anchors.right: parent ? parent.right : undefined
        spacing: 12
        Repeater {
            model: levels.values.length
            CustomButton {
                objectName: levels.namePrefix + levels.values[index]
                width: 110
                text: levels.labels[index]
                checked: levels.current !== undefined && Number(levels.current) === levels.values[index]
                onClicked: levels.chosen(levels.values[index])
            }
        }
    }

    Row {
        id: tabs
        anchors.top: parent.top
        anchors.topMargin: 20
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 16
        CustomButton {
            objectName: "spaTabAudio"
            width: 300
            visible: deviceController.switchAudioActive
            text: languageController.emptyString + qsTr("Audio")
            checked: view.page === 0
            onClicked: view.page = 0
        }
        CustomButton {
            objectName: "spaTabLight"
            width: 300
            text: languageController.emptyString + qsTr("Licht, Duft, Bluetooth")
            checked: view.page === 1
            onClicked: view.page = 1
        }
    }

    Column {
        id: audioPage
        objectName: "spaAudioPage"
        visible: view.page === 0
        anchors.top: tabs.bottom
        anchors.topMargin: 12
        anchors.left: parent.left
        anchors.right: parent.right

        SetupFormRow {
            width: parent.width
            labelWidth: width * 0.34
            text: languageController.emptyString + qsTr("Lautstärke Standby")
            VolumeSlider {
                objectName: "volumeStandbySlider"
                param: view.stepsParam(deviceController.audioVolumeStandby)
                onMoved: deviceController.setAudioVolumeStandby(Math.round(value))
                onUpClicked: deviceController.setAudioVolumeStandby(view.nextValue(param, 1))
                onDownClicked: deviceController.setAudioVolumeStandby(view.nextValue(param, -1))
            }
        }
        SetupFormRow {
            width: parent.width
            labelWidth: width * 0.34
            text: languageController.emptyString + qsTr("Lautstärke Sitzungsstart")
            VolumeSlider {
                objectName: "volumeSessionStartSlider"
                param: view.stepsParam(deviceController.audioVolumeSessionStart)
                onMoved: deviceController.setAudioVolumeSessionStart(Math.round(value))
                onUpClicked: deviceController.setAudioVolumeSessionStart(view.nextValue(param, 1))
                onDownClicked: deviceController.setAudioVolumeSessionStart(view.nextValue(param, -1))
            }
        }
        SetupFormRow {
            width: parent.width
            labelWidth: width * 0.34
            text: languageController.emptyString + qsTr("Grundlautstärke")
            VolumeSlider {
                objectName: "basicVolumeSlider"
                param: deviceController.basicVolume
                unit: "%"
                onMoved: deviceController.setBasicVolume(Math.round(value))
                onUpClicked: deviceController.setBasicVolume(view.nextValue(param, 1))
                onDownClicked: deviceController.setBasicVolume(view.nextValue(param, -1))
            }
        }
        SetupFormRow {
            width: parent.width
            labelWidth: width * 0.34
            text: languageController.emptyString + qsTr("Lautstärke Sprachausgabe")
            VolumeSlider {
                objectName: "voiceVolumeSlider"
                param: deviceController.voiceVolume
                unit: "%"
                onMoved: deviceController.setVoiceVolume(Math.round(value))
                onUpClicked: deviceController.setVoiceVolume(view.nextValue(param, 1))
                onDownClicked: deviceController.setVoiceVolume(view.nextValue(param, -1))
            }
        }
        SetupFormRow {
            width: parent.width
            labelWidth: width * 0.34
            text: languageController.emptyString + qsTr("Bass / Höhen")
            Row {
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: parent.right
                spacing: 24
                HorizontalCustomSpinBox {
                    objectName: "bassSpinBox"
                    valueWidth: 110
                    param: deviceController.audioBass
                    onUpClicked: deviceController.setAudioBass(EnumProviderClass.UP)
                    onDownClicked: deviceController.setAudioBass(EnumProviderClass.DOWN)
                }
                HorizontalCustomSpinBox {
                    objectName: "trebleSpinBox"
                    valueWidth: 110
                    param: deviceController.audioTreble
                    onUpClicked: deviceController.setAudioTreble(EnumProviderClass.UP)
                    onDownClicked: deviceController.setAudioTreble(EnumProviderClass.DOWN)
                }
            }
        }
        SetupFormRow {
            width: parent.width
            labelWidth: width * 0.34
            text: languageController.emptyString + qsTr("Sprachführung")
            CustomToggleButton {
                objectName: "voiceGuideToggle"
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: parent.right
                text: languageController.emptyString + qsTr("Sprachführung")
                checked: deviceController.switchVoiceGuideOn
                onToggleRequested: deviceController.setSwitchVoiceGuideOn(on)
            }
        }
    }

    Column {
        id: lightPage
        objectName: "spaLightPage"
        visible: view.page === 1
        anchors.top: tabs.bottom
        anchors.topMargin: 12
        anchors.left: parent.left
        anchors.right: parent.right

        SetupFormRow {
            width: parent.width
            text: languageController.emptyString + qsTr("Duft (Voreinstellung)")
            LevelButtons {
                namePrefix: "aromaDef"
                labels: [languageController.emptyString + qsTr("Aus"), "1", "2", "3"]
                values: [0, 1, 2, 3]
                current: view.levelKnown(spaController.aromaProgram.value) ? spaController.aromaProgramDef : undefined
                onChosen: spaController.setAromaProgramDef(value)
            }
        }
        SetupFormRow {
            width: parent.width
            visible: deviceController.switchLedSpaActivated
            text: languageController.emptyString + qsTr("Intensität Farblicht")
            LevelButtons {
                namePrefix: "colorIntensity"
                labels: ["1", "2", "3"]
                values: [1, 2, 3]
                current: view.levelKnown(spaController.colorLightModeIntensity) ? spaController.colorLightModeIntensity : undefined
                onChosen: spaController.setColorLightModeIntensity(value)
            }
        }
        SetupFormRow {
            width: parent.width
            visible: deviceController.switchLedSpaActivated
            text: languageController.emptyString + qsTr("Intensität Beauty Light")
            LevelButtons {
                namePrefix: "beautyIntensity"
                labels: ["1", "2", "3"]
                values: [1, 2, 3]
                current: view.levelKnown(spaController.beautyLightIntensity) ? spaController.beautyLightIntensity : undefined
                onChosen: spaController.setBeautyLightIntensity(value)
            }
        }
        SetupFormRow {
            width: parent.width
            visible: deviceController.switchBluetoothActive
            text: languageController.emptyString + qsTr("Bluetooth-Gerätename")
            Row {
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: parent.right
                spacing: 20
                Text {
                    objectName: "bluetoothNameText"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, 260)
                    elide: Text.ElideRight
                    text: bluetoothController.bluetoothDeviceName !== "" ? bluetoothController.bluetoothDeviceName : "–"
                    color: StyleController.textColor1
                    font.family: "Roboto Condensed"
                    font.pixelSize: 26
                    font.bold: true
                }
                CustomButton {
                    objectName: "bluetoothNameButton"
                    text: languageController.emptyString + qsTr("Ändern")
                    onClicked: keyboard.open()
                }
            }
        }
    }

    KeyboardPopup {
        id: keyboard
        title: languageController.emptyString + qsTr("Bluetooth-Gerätename")
        text: bluetoothController.bluetoothDeviceName
        maximumLength: view.bluetoothNameLength
        latin1Only: true
        onAccepted: bluetoothController.setBluetoothDeviceName(text)
    }
}
