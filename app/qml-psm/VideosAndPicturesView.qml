import QtQuick 2.15
import QtQuick.Controls 2.15
import Qt.labs.folderlistmodel 2.15
import "../qml/helper"

// The SD card's videos and pictures (standby video, login and lying-position
// pictures), listed by folder.
Rectangle {
    id: view
    objectName: "VideosAndPicturesView.qml"
    color: StyleController.backgroundColorPsm

    component MediaList: Column {
        id: column
        property string title: ""
        property url folder
        property var filters: []
        spacing: 8
        SetupText {
            text: column.title
            font.bold: true
        }
        Rectangle {
            width: column.width
            height: column.height - y
            color: "white"
            border.width: 1
            border.color: StyleController.buttonBorderColor
            radius: StyleController.buttonRadius
            ListView {
                id: files
                anchors.fill: parent
                anchors.margins: 8
                clip: true
                model: FolderListModel {
                    folder: column.folder
                    nameFilters: column.filters
                    showDirs: false
                }
                delegate: Item {
                    width: files.width
                    height: 52
                    SetupText {
                        anchors.left: parent.left
                        anchors.leftMargin: 8
                        anchors.right: size.left
                        anchors.verticalCenter: parent.verticalCenter
                        text: fileName
                        elide: Text.ElideMiddle
                        wrapMode: Text.NoWrap
                    }
                    SetupText {
                        id: size
                        anchors.right: parent.right
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        text: (fileSize / 1048576).toFixed(1) + " MB"
                        opacity: 0.7
                    }
                }
                SetupText {
                    anchors.centerIn: parent
                    visible: files.count === 0
                    text: languageController.emptyString + qsTr("Keine Dateien")
                }
            }
        }
    }

    SetupText {
        id: heading
        x: 32
        y: 24
        heading: true
        text: languageController.emptyString + qsTr("Videos und Bilder der SD-Karte")
    }
    Row {
        anchors.top: heading.bottom
        anchors.topMargin: 20
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        x: 32
        width: parent.width - 64
        spacing: 24
        MediaList {
            objectName: "videoList"
            width: (parent.width - parent.spacing) / 2
            height: parent.height
            title: languageController.emptyString + qsTr("Videos")
            folder: deviceController.platformFileUrl("/media/sd_card/videos")
            filters: ["*.mp4", "*.avi", "*.mkv", "*.mov"]
        }
        MediaList {
            objectName: "pictureList"
            width: (parent.width - parent.spacing) / 2
            height: parent.height
            title: languageController.emptyString + qsTr("Bilder")
            folder: deviceController.platformFileUrl("/media/sd_card/photos")
            filters: ["*.png", "*.jpg", "*.jpeg"]
        }
    }
}
