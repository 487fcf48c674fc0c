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
            onProgramClicked: section.colorLightProgramClicked()
            onColorClicked: section.colorLightRgbClicked()
            onIntensityClicked: section.colorLightIntensityClicked()
            onEffectIlluminationClicked: section.effectIlluminationClicked()
        }
    }
    Component { id: beautyLightPage; BeautyLightTabView {} }
    Component { id: aromaPage; AromaTabView {} }
    Component {
        id: audioPage
        AudioTabView {
            onSourceClicked: section.audioSourceClicked()
            onFolderClicked: section.audioFolderClicked()
        }
    }
}
