import QtQuick 2.15
import QtQuick.Controls 2.15
import "../helper"

// The music folders of the SD card; the one being played is marked. The
// audio controller counts its folders from 1, so row n is folder n + 1.
CustomPopup {
    id: popup
    objectName: "audioFolderPopup"

    title: languageController.emptyString + qsTr("Ordner auswählen ...")
    okText: languageController.emptyString + qsTr("OK")
    showCancel: false
    // As high as the list (at most ten folders), within the window.
    bodyHeight: Math.max(200, Math.min(440, list.count * 74 + 48))
    onOkClicked: close()

    ListView {
        id: list
        objectName: "audioFolderList"
        anchors.fill: parent
        anchors.margins: 24
        clip: true
        spacing: 10
        model: audioListModel
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}
        delegate: CustomRadioButton {
            objectName: "audioFolder" + (index + 1)
            width: list.width
            height: 64
            text: directoryName
            checked: directoryName === mediaController.audioDir
            onClicked: audioListModel.setCurrentAudioFolder(index + 1)
        }
    }
    SetupText {
        anchors.centerIn: parent
        visible: list.count === 0
        text: languageController.emptyString + qsTr("Keine Ordner gefunden")
    }
}
