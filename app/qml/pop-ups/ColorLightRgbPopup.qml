import QtQuick 2.15
import "../helper"

// An individual colour for the colour light (with `effect`: for the effect
// illumination). The preset patches and the sliders start at the reported
// colour and edit a draft shown in the big patch; "OK" writes it in one
// telegram, "Abbrechen" drops it.
CustomPopup {
    id: popup
    objectName: "colorLightRgbPopup"

    property bool effect: false
    property int red: 0
    property int green: 0
    property int blue: 0
    // Quick choices for the draft; the sliders fine-tune it.
    readonly property var presets: [[255, 0, 0], [255, 110, 0], [255, 210, 0], [0, 220, 60],
        [0, 200, 200], [0, 60, 255], [150, 0, 255], [255, 255, 255]]

    function takeReported() {
        red = effect ? spaController.effectIlluminationRed : spaController.colorLightRed
        green = effect ? spaController.effectIlluminationGreen : spaController.colorLightGreen
        blue = effect ? spaController.effectIlluminationBlue : spaController.colorLightBlue
    }

    title: languageController.emptyString + qsTr("Farblicht Farbe ändern ...")
    okText: languageController.emptyString + qsTr("OK")
    cancelText: languageController.emptyString + qsTr("Abbrechen")
    bodyHeight: 360
    onAboutToShow: takeReported()
    onOkClicked: {
        if (effect)
            spaController.setEffectIlluminationRgb(red, green, blue)
        else
            spaController.setColorLightRgb(red, green, blue)
        close()
    }
    onCancelClicked: close()

    Column {
        anchors.centerIn: parent
        spacing: 20

        Row {
            objectName: "rgbPresets"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16
            Repeater {
                model: popup.presets
                Rectangle {
                    readonly property bool chosen: popup.red === modelData[0] && popup.green === modelData[1]
                                                   && popup.blue === modelData[2]
                    objectName: "rgbPreset" + index
                    width: 60
                    height: 60
                    radius: 30
                    color: Qt.rgba(modelData[0] / 255, modelData[1] / 255, modelData[2] / 255, 1)
                    border.width: chosen ? 4 : 2
                    border.color: chosen ? StyleController.checkMarkColor : StyleController.buttonBorderColor
                    Accessible.role: Accessible.Button
                    Accessible.name: "RGB " + modelData.join(" ")
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            popup.red = modelData[0]
                            popup.green = modelData[1]
                            popup.blue = modelData[2]
                        }
                    }
                }
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 32
            Rectangle {
                objectName: "rgbPreview"
                anchors.verticalCenter: parent.verticalCenter
                width: 150
                height: 150
                radius: 75
                color: Qt.rgba(popup.red / 255, popup.green / 255, popup.blue / 255, 1)
                border.width: 2
                border.color: StyleController.buttonBorderColor
            }
            Column {
                spacing: 12
                Repeater {
                    model: [
                        { "key": "red", "text": QT_TR_NOOP("Rot") },
                        { "key": "green", "text": QT_TR_NOOP("Grün") },
                        { "key": "blue", "text": QT_TR_NOOP("Blau") }]
                    Row {
                        spacing: 12
                        // Room for the longest colour name of the shipped languages.
                        SetupText {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 100
                            text: languageController.emptyString + qsTr(modelData.text)
                        }
                        IndividualCustomSlider {
                            id: channel
                            objectName: modelData.key + "Slider"
                            width: 350
                            height: 64
                            showArrows: false
                            showValue: false
                            liveUpdates: true
                            from: 0
                            to: 255
                            stepSize: 1
                            shownValue: popup[modelData.key]
                            onMoved: popup[modelData.key] = Math.round(value)
                        }
                        SetupText {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 50
                            horizontalAlignment: Text.AlignRight
                            font.bold: true
                            text: String(Math.round(channel.value))
                        }
                    }
                }
            }
        }
    }
}
