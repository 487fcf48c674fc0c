import QtQuick 2.15
import "../helper"

// Intensity of the colour-light program, 1 to 3; a settled slider value is
// written at once and the slider follows the report.
CustomPopup {
    id: popup
    objectName: "colorLightIntensityPopup"

    readonly property int intensity: spaController.colorLightModeIntensity

    title: languageController.emptyString + qsTr("Intensität ändern ...")
    okText: languageController.emptyString + qsTr("OK")
    showCancel: false
    bodyHeight: 220
    onOkClicked: close()

    IndividualCustomSlider {
        objectName: "colorLightIntensitySlider"
        anchors.centerIn: parent
        width: parent.width - 96
        from: 1
        to: 3
        stepSize: 1
        valueValid: popup.intensity !== 65535
        shownValue: popup.intensity
        format: function (v) { return String(Math.round(v)) }
        onMoved: spaController.setColorLightModeIntensity(Math.round(value))
        onUpClicked: spaController.setColorLightModeIntensity(Math.min(3, popup.intensity + 1))
        onDownClicked: spaController.setColorLightModeIntensity(Math.max(1, popup.intensity - 1))
    }
}
