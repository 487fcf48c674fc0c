import QtQuick 2.15
import "../helper"

// Metric or imperial units for every length and temperature on the panel
// (set-up switch 12). The mark follows the reported switch.
CustomPopup {
    id: popup
    objectName: "unitSystemPopup"

    title: languageController.emptyString + qsTr("Einheitensystem")
    okText: languageController.emptyString + qsTr("OK")
    showCancel: false
    width: 640
    bodyHeight: 240
    onOkClicked: close()

    Column {
        anchors.centerIn: parent
        spacing: 20
        CustomRadioButton {
            objectName: "unitMetric"
            width: 440
            height: 72
            text: languageController.emptyString + qsTr("Metrisch (cm, °C)")
            checked: !deviceController.switchUnitSystem
            onClicked: deviceController.setSwitchUnitSystem(false)
        }
        CustomRadioButton {
            objectName: "unitImperial"
            width: 440
            height: 72
            text: languageController.emptyString + qsTr("Imperial (inch, °F)")
            checked: deviceController.switchUnitSystem
            onClicked: deviceController.setSwitchUnitSystem(true)
        }
    }
}
