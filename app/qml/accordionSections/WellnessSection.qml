import QtQuick 2.15
import Tq.Controller.EnumProvider 1.0
import "../helper"
import "../tabViews"

// Light, aroma and music in tabs. The light and aroma tabs are there when
// the LED spa is fitted, the audio tab when the audio board is.
Item {
    id: section
    objectName: "wellnessSection"

    // Fresh values when the section opens (10046: the effect illumination).
    Component.onCompleted: {
        if (deviceController.switchLedSpaActivated) {
            deviceController.requestValues(EnumProviderClass.PARAM_SPA_COLOR_PROGRAM)
            deviceController.requestValues(EnumProviderClass.PARAM_SPA_AROMA_PROGRAM)
            deviceController.requestValues(10046)
        }
        if (deviceController.switchBluetoothActive)
            deviceController.requestValues(EnumProviderClass.PARAM_BLUETOOTH_STATE)
    }

    signal colorLightProgramClicked()
    signal colorLightRgbClicked()
    signal colorLightIntensityClicked()
    signal effectIlluminationClicked()
    signal audioSourceClicked()
    signal audioFolderClicked()

    readonly property string iconPath: "qrc:/media/" + StyleController.iconSet + "icons/"
    readonly property var tabs: {
        var t = []
        if (deviceController.switchLedSpaActivated) {
            t.push({ "key": "colorLight", "title": languageController.emptyString + qsTr("Farblicht"), "icon": "colour_light" })
            t.push({ "key": "beautyLight", "title": languageController.emptyString + qsTr("Beauty Light"), "icon": "beauty_light" })
            t.push({ "key": "aroma", "title": languageController.emptyString + qsTr("Aroma"), "icon": "aroma" })
        }
        if (deviceController.switchAudioActive)
            t.push({ "key": "audio", "title": languageController.emptyString + qsTr("Audio"), "icon": "music" })
        return t
    }
    property int currentTab: 0
    readonly property string currentKey: tabs.length > 0 ? tabs[Math.min(currentTab, tabs.length - 1)].key : ""

    // What the Bluetooth module reports, in words ("–" for anything else).
    function bluetoothStateText(s) {
        switch (s) {
        case EnumProviderClass.NOT_ACTIVE: return qsTr("Aus")
        case EnumProviderClass.ACTIVE: return qsTr("Bereit zum Koppeln")
        case EnumProviderClass.PAIRED: return qsTr("Verbunden")
        case EnumProviderClass.STREAM: return qsTr("Wiedergabe")
        }
        return "–"
    }

    Row {
        id: tabBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 12
        height: 72
        spacing: 8
        visible: section.tabs.length > 0

        Repeater {
            model: section.tabs
            delegate: Rectangle {
                readonly property bool current: section.currentKey === modelData.key
                objectName: modelData.key + "Tab"
                width: (tabBar.width - (section.tabs.length - 1) * tabBar.spacing) / Math.max(1, section.tabs.length)
                height: tabBar.height
                radius: StyleController.buttonRadius
                color: current ? StyleController.buttonActiveColor : StyleController.buttonColor
                border.width: 1
                border.color: StyleController.buttonBorderColor

                Accessible.role: Accessible.PageTab
                Accessible.name: modelData.title
                Accessible.onPressAction: section.currentTab = index

                Column {
                    anchors.centerIn: parent
                    spacing: 2
                    Image {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 32
                        height: 32
                        sourceSize.width: width
                        sourceSize.height: height
                        source: section.iconPath + modelData.icon + (current ? "_white.svg" : ".svg")
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: modelData.title
                        color: current ? StyleController.textColor2 : StyleController.textColor1
                        font.family: "Roboto Condensed"
                        font.pixelSize: 20
                        font.bold: current
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: section.currentTab = index
                }
            }
        }
    }

    Text {
        anchors.centerIn: parent
        width: parent.width - 48
        visible: section.tabs.length === 0
        text: languageController.emptyString + qsTr("Keine Wellness-Funktionen verfügbar")
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: StyleController.textColor1
        font.family: "Roboto Condensed"
        font.pixelSize: 24
    }

    Loader {
        id: page
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: tabBar.bottom
        anchors.topMargin: 4
        anchors.bottom: parent.bottom
        sourceComponent: section.currentKey === "colorLight" ? colorLightPage
                         : section.currentKey === "beautyLight" ? beautyLightPage
                         : section.currentKey === "aroma" ? aromaPage
                         : section.currentKey === "audio" ? audioPage : null
    }

    Component {
        id: colorLightPage
        ColorLightTabView {
            programTitle: languageController.emptyString + qsTr("Farblichtprogramm")
            programText: languageController.emptyString
                         + (spaController.individualColorLight ? qsTr("Individuell")
                                                               : spaController.convertcolorLightMode(spaController.colorLightMode))
            colorTitle: languageController.emptyString + qsTr("Farbe")
            colorText: languageController.emptyString + (spaController.individualColorLight ? "" : qsTr("Aus"))
            colorSwatch: spaController.individualColorLight
                         ? Qt.rgba(spaController.colorLightRed / 255, spaController.colorLightGreen / 255,
                                   spaController.colorLightBlue / 255, 1) : "transparent"
            intensityTitle: languageController.emptyString + qsTr("Intensität")
            intensity: spaController.colorLightModeIntensity
            effectTitle: languageController.emptyString + qsTr("Effektbeleuchtung")
            effectText: languageController.emptyString
                        + (spaController.individualEffectIllumination ? qsTr("Individuell")
                                                                      : spaController.convertcolorLightMode(spaController.effectIlluminationMode))
            effectSwatch: spaController.individualEffectIllumination
                          ? Qt.rgba(spaController.effectIlluminationRed / 255, spaController.effectIlluminationGreen / 255,
                                    spaController.effectIlluminationBlue / 255, 1) : "transparent"
            onProgramClicked: section.colorLightProgramClicked()
            onColorClicked: section.colorLightRgbClicked()
            onIntensityClicked: section.colorLightIntensityClicked()
            onEffectIlluminationClicked: section.effectIlluminationClicked()
        }
    }
    Component {
        id: beautyLightPage
        BeautyLightTabView {
            title: languageController.emptyString + qsTr("Beauty Light")
            intensityTitle: languageController.emptyString + qsTr("Intensität")
            on: spaController.colorLightMode === EnumProviderClass.COLOR_PROGRAM_BEAUTY_LIGHT
            intensity: spaController.beautyLightIntensity
            onSwitchRequested: spaController.setColorLightMode(on ? EnumProviderClass.COLOR_PROGRAM_BEAUTY_LIGHT
                                                                  : EnumProviderClass.COLOR_PROGRAM_OFF, true)
            onIntensityMoved: spaController.setBeautyLightIntensity(Math.round(value))
            onIntensityUpClicked: spaController.setBeautyLightIntensity(Math.min(3, intensity + 1))
            onIntensityDownClicked: spaController.setBeautyLightIntensity(Math.max(1, intensity - 1))
        }
    }
    Component {
        id: aromaPage
        AromaTabView {
            title: languageController.emptyString + qsTr("Aroma")
            levelTitle: languageController.emptyString + qsTr("Stufe")
            offText: languageController.emptyString + qsTr("Aus")
            level: spaController.aromaProgramValue
            onSwitchRequested: spaController.setAromaProgramValue(on ? 1 : 0)
            onLevelMoved: spaController.setAromaProgramValue(Math.round(value))
            onLevelUpClicked: spaController.setAromaProgramValue(Math.min(3, level + 1))
            onLevelDownClicked: spaController.setAromaProgramValue(Math.max(1, level - 1))
        }
    }
    Component {
        id: audioPage
        AudioTabView {
            // Opening the tab asks for the folder list afresh.
            Component.onCompleted: audioListModel.requestAudioDirList()

            source: mediaController.audioSource
            folder: mediaController.audioDir
            volume: mediaController.audioVolume
            paused: mediaController.audioPaused
            musicTitle: mediaController.musicTitel
            musicInterpreter: mediaController.musicInterpreter
            bluetoothShown: deviceController.switchBluetoothActive
            bluetoothState: Number(bluetoothController.bluetoothState.value)
            bluetoothDeviceName: bluetoothController.bluetoothDeviceName

            sourceTitle: languageController.emptyString + qsTr("Audioquelle")
            sourceText: {
                var t = mediaController.convertAudioSource(mediaController.audioSource)
                return languageController.emptyString + (t !== "" ? t : "–")
            }
            folderTitle: languageController.emptyString + qsTr("Ordner")
            volumeTitle: languageController.emptyString + qsTr("Lautstärke")
            previousText: languageController.emptyString + qsTr("Vorheriger Titel")
            playText: languageController.emptyString + qsTr("Wiedergabe fortsetzen")
            pauseText: languageController.emptyString + qsTr("Wiedergabe anhalten")
            nextText: languageController.emptyString + qsTr("Nächster Titel")
            bluetoothTitle: languageController.emptyString + qsTr("Bluetooth")
            bluetoothStateText: languageController.emptyString + section.bluetoothStateText(bluetoothState)

            onSourceClicked: section.audioSourceClicked()
            onFolderClicked: section.audioFolderClicked()
            onVolumeMoved: mediaController.setAudioVolume(Math.round(value))
            onVolumeUpClicked: mediaController.setAudioVolume(Math.min(EnumProviderClass.AUDIO_INTENSITY_MAX,
                                                                       volume + EnumProviderClass.AUDIO_INTENSITY_STEP_SIZE))
            onVolumeDownClicked: mediaController.setAudioVolume(Math.max(EnumProviderClass.AUDIO_INTENSITY_MIN,
                                                                         volume - EnumProviderClass.AUDIO_INTENSITY_STEP_SIZE))
            onPreviousClicked: mediaController.previousAudioTitle()
            onPlayClicked: mediaController.playAudio()
            onPauseClicked: mediaController.pauseAudio()
            onNextClicked: mediaController.nextAudioTitle()
            onBluetoothSwitchRequested: bluetoothController.setBluetoothState(on ? EnumProviderClass.ACTIVE
                                                                                 : EnumProviderClass.NOT_ACTIVE)
        }
    }
}
