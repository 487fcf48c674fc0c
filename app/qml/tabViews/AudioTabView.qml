import QtQuick 2.15
import QtQuick.Controls 2.15
import Tq.Controller.EnumProvider 1.0
import "../helper"
import "../accordionItems"

// Music: source and folder (through their pop-ups), what is playing,
// play/pause and skipping, the volume in percent and the Bluetooth state.
// Opening it asks the audio controller for the folder list afresh.
Flickable {
    id: view
    objectName: "audioTabView"

    signal sourceClicked()
    signal folderClicked()

    readonly property string iconPath: "qrc:/media/" + StyleController.iconSet + "icons/"
    readonly property int source: mediaController.audioSource
    readonly property bool playing: source === EnumProviderClass.SDCARD || source === EnumProviderClass.BLUETOOTH

    Component.onCompleted: audioListModel.requestAudioDirList()

    clip: true
    contentWidth: width
    contentHeight: column.height + 16
    boundsBehavior: Flickable.StopAtBounds
    ScrollIndicator.vertical: ScrollIndicator {}

    Column {
        id: column
        x: 24
        y: 8
        width: view.width - 48

        Accordion_ItemSingle {
            objectName: "audioSourceRow"
            width: parent.width
            title: languageController.emptyString + qsTr("Audioquelle")
            iconSource: view.iconPath + "music.svg"
            valueText: {
                var t = mediaController.convertAudioSource(view.source)
                return languageController.emptyString + (t !== "" ? t : "–")
            }
            onClicked: view.sourceClicked()
        }
        Accordion_ItemSingle {
            objectName: "audioFolderRow"
            width: parent.width
            visible: view.source === EnumProviderClass.SDCARD
            title: languageController.emptyString + qsTr("Ordner")
            iconSource: view.iconPath + "folder_music.svg"
            valueText: mediaController.audioDir !== "" ? mediaController.audioDir : "–"
            onClicked: view.folderClicked()
        }
        Accordion_Item {
            width: parent.width
            title: languageController.emptyString + qsTr("Lautstärke")
            iconSource: view.iconPath + "volume.svg"
            valueText: Math.round(volumeSlider.value * 100 / EnumProviderClass.AUDIO_INTENSITY_MAX) + " %"
            contentHeight: 64
            inline: true
            IndividualCustomSlider {
                id: volumeSlider
                objectName: "audioVolumeSlider"
                anchors.left: parent.left
                anchors.right: parent.right
                height: 64
                showValue: false
                from: EnumProviderClass.AUDIO_INTENSITY_MIN
                to: EnumProviderClass.AUDIO_INTENSITY_MAX
                stepSize: EnumProviderClass.AUDIO_INTENSITY_STEP_SIZE
                shownValue: mediaController.audioVolume
                onMoved: mediaController.setAudioVolume(Math.round(value))
                onUpClicked: mediaController.setAudioVolume(Math.min(to, mediaController.audioVolume + stepSize))
                onDownClicked: mediaController.setAudioVolume(Math.max(from, mediaController.audioVolume - stepSize))
            }
        }
        Item {
            // Now playing and the transport buttons.
            width: parent.width
            height: 110
            visible: view.playing
            Column {
                anchors.left: parent.left
                anchors.right: transport.left
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                Text {
                    objectName: "audioTitle"
                    width: parent.width
                    text: mediaController.musicTitel !== "" ? mediaController.musicTitel : "–"
                    elide: Text.ElideRight
                    color: StyleController.textColor1
                    font.family: "Roboto Condensed"
                    font.pixelSize: 26
                    font.bold: true
                }
                Text {
                    objectName: "audioInterpreter"
                    width: parent.width
                    text: mediaController.musicInterpreter !== "" ? mediaController.musicInterpreter : "–"
                    elide: Text.ElideRight
                    color: StyleController.textColor1
                    font.family: "Roboto Condensed"
                    font.pixelSize: 22
                }
            }
            Row {
                id: transport
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 12
                CustomKeypadButton {
                    objectName: "audioPrevious"
                    width: 72
                    height: 72
                    text: languageController.emptyString + qsTr("Vorheriger Titel")
                    iconSource: view.iconPath + "previous.svg"
                    onClicked: mediaController.previousAudioTitle()
                }
                CustomKeypadButton {
                    objectName: "audioPlayPause"
                    width: 72
                    height: 72
                    text: languageController.emptyString + (mediaController.audioPaused ? qsTr("Wiedergabe fortsetzen") : qsTr("Wiedergabe anhalten"))
                    iconSource: view.iconPath + (mediaController.audioPaused ? "play.svg" : "pause.svg")
                    onClicked: mediaController.audioPaused ? mediaController.playAudio() : mediaController.pauseAudio()
                }
                CustomKeypadButton {
                    objectName: "audioNext"
                    width: 72
                    height: 72
                    text: languageController.emptyString + qsTr("Nächster Titel")
                    iconSource: view.iconPath + "next.svg"
                    onClicked: mediaController.nextAudioTitle()
                }
            }
            DividerItem {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
            }
        }
        BluetoothItem {
            width: parent.width
            visible: deviceController.switchBluetoothActive
        }
    }
}
