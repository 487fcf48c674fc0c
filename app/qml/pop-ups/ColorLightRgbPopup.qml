import QtQuick 2.15
import "../helper"

// An individual colour for the colour light (with `effect`: for the effect
// illumination). The sliders start at the reported colour and edit a draft
// shown in the patch; "OK" writes it in one telegram, "Abbrechen" drops it.
CustomPopup {
    id: popup
    objectName: "colorLightRgbPopup"

    property bool effect: false
    property int red: 0
    property int green: 0
    property int blue: 0

    function takeReported() {
        red = effect ? spaController.effectIlluminationRed : spaController.colorLightRed
        green = effect ? spaController.effectIlluminationGreen : spaController.colorLightGreen
        blue = effect ? spaController.effectIlluminationBlue : spaController.colorLightBlue
    }

    title: languageController.emptyString + qsTr("Farblicht Farbe ändern ...")
    okText: languageController.emptyString + qsTr("OK")
    cancelText: languageController.emptyString + qsTr("Abbrechen")
    bodyHeight: 330
    onAboutToShow: takeReported()
    onOkClicked: {
        if (effect)
            spaController.setEffectIlluminationRgb(red, green, blue)
        else
            spaController.setColorLightRgb(red, green, blue)
        close()
    }
    onCancelClicked: close()

    Row {
        anchors.centerIn: parent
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
                    { "key": "red", "text": qsTr("Rot") },
                    { "key": "green", "text": qsTr("Grün") },
                    { "key": "blue", "text": qsTr("Blau") }]
                Row {
                    spacing: 12
                    SetupText {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 70
                        text: languageController.emptyString + modelData.text
                    }
                    IndividualCustomSlider {
                        objectName: modelData.key + "Slider"
                        width: 420
                        height: 88
                        showArrows: false
                        liveUpdates: true
                        from: 0
                        to: 255
                        stepSize: 1
                        shownValue: popup[modelData.key]
                        format: function (v) { return String(Math.round(v)) }
                        onMoved: popup[modelData.key] = Math.round(value)
                    }
                }
            }
        }
    }
}
