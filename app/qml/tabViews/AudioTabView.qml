import QtQuick 2.15
import QtQuick.Controls 2.15
import Tq.Controller.EnumProvider 1.0
import "../helper"
import "../accordionItems"

// Music: source and folder (through their pop-ups), what is playing,
// play/pause and skipping, the volume in percent and the Bluetooth state.
// The section gives the reported values and the texts; every button and
// slider reports a signal.
Flickable {
    id: view
    objectName: "audioTabView"

    // Reported values.
    property int source: -1
    property string folder: ""
    property int volume: 0
    property bool paused: false
    property string musicTitle: ""
    property string musicInterpreter: ""
    property bool bluetoothShown: false
    property int bluetoothState: -1
    property string bluetoothDeviceName: ""
    // Texts.
    property string sourceTitle: ""
    property string sourceText: "–"
    property string folderTitle: ""
    property string volumeTitle: ""
    property string previousText: ""
    property string playText: ""
    property string pauseText: ""
    property string nextText: ""
    property string bluetoothTitle: ""
    property string bluetoothStateText: "–"

    signal sourceClicked()
    signal folderClicked()
    signal volumeMoved(real value)
    signal volumeUpClicked()
    signal volumeDownClicked()
    signal previousClicked()
    signal playClicked()
    signal pauseClicked()
    signal nextClicked()
    signal bluetoothSwitchRequested(bool on)

    readonly property string iconPath: "qrc:/media/" + StyleController.iconSet + "icons/"
    readonly property bool playing: source === EnumProviderClass.SDCARD || source === EnumProviderClass.BLUETOOTH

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
            title: view.sourceTitle
            iconSource: view.iconPath + "music.svg"
            valueText: view.sourceText
            onClicked: view.sourceClicked()
        }
        Accordion_ItemSingle {
            objectName: "audioFolderRow"
            width: parent.width
            visible: view.source === EnumProviderClass.SDCARD
            title: view.folderTitle
            iconSource: view.iconPath + "folder_music.svg"
            valueText: view.folder !== "" ? view.folder : "–"
            onClicked: view.folderClicked()
        }
        Accordion_Item {
            width: parent.width
            title: view.volumeTitle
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
                shownValue: view.volume
                onMoved: view.volumeMoved(value)
                onUpClicked: view.volumeUpClicked()
                onDownClicked: view.volumeDownClicked()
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
                    text: view.musicTitle !== "" ? view.musicTitle : "–"
                    elide: Text.ElideRight
                    color: StyleController.textColor1
                    font.family: "Roboto Condensed"
                    font.pixelSize: 26
                    font.bold: true
                }
                Text {
                    objectName: "audioInterpreter"
                    width: parent.width
                    text: view.musicInterpreter !== "" ? view.musicInterpreter : "–"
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
                    text: view.previousText
                    iconSource: view.iconPath + "previous.svg"
                    onClicked: view.previousClicked()
                }
                CustomKeypadButton {
                    objectName: "audioPlayPause"
                    width: 72
                    height: 72
                    text: view.paused ? view.playText : view.pauseText
                    iconSource: view.iconPath + (view.paused ? "play.svg" : "pause.svg")
                    onClicked: view.paused ? view.playClicked() : view.pauseClicked()
                }
                CustomKeypadButton {
                    objectName: "audioNext"
                    width: 72
                    height: 72
                    text: view.nextText
                    iconSource: view.iconPath + "next.svg"
                    onClicked: view.nextClicked()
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
            visible: view.bluetoothShown
            title: view.bluetoothTitle
            bluetoothState: view.bluetoothState
            stateText: view.bluetoothStateText
            deviceName: view.bluetoothDeviceName
            onSwitchRequested: view.bluetoothSwitchRequested(on)
        }
    }
}
