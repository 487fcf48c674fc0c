import QtQuick 2.15
import Tq.Controller.EnumProvider 1.0
import "../helper"

// Confirms the chosen quick-start program and its duration: the question of
// the button, the massage time in minutes; "Starten" goes on to paying.
CustomPopup {
    id: popup
    objectName: "startMassagePopup"

    property string question: ""

    function ask(text) {
        question = text
        open()
    }

    title: question
    okText: languageController.emptyString + qsTr("Starten")
    cancelText: languageController.emptyString + qsTr("Abbrechen")
    bodyHeight: 220
    onOpened: deviceController.requestValues(EnumProviderClass.PARAM_MASSAGE_TIME)

    onOkClicked: {
        massageController.getSetMassageTime = String(timeSlider.value)
        close()
        deviceController.setCurrentDeviceState(EnumProviderClass.PAY_SESSION)
    }
    onCancelClicked: {
        close()
        deviceController.setCurrentDeviceState(EnumProviderClass.READY_IDLE)
    }

    Column {
        anchors.fill: parent
        anchors.margins: 32
        spacing: 8
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12
            Image {
                anchors.verticalCenter: parent.verticalCenter
                width: 40
                height: 40
                sourceSize.width: width
                sourceSize.height: height
                source: "qrc:/media/" + StyleController.iconSet + "icons/timer.svg"
            }
            SetupText {
                anchors.verticalCenter: parent.verticalCenter
                text: languageController.emptyString + qsTr("Massagezeit")
            }
        }
        CustomSlider {
            id: timeSlider
            objectName: "startMassageTimeSlider"
            width: parent.width
            divisor: 60
            unit: languageController.emptyString + qsTr("Minuten")
            format: function (v) { return String(Math.round(v)) }
            param: massageController.massageTime
            onMoved: massageController.setMassageTimeValue(Math.round(value * 60))
            onUpClicked: massageController.setMassageTime(EnumProviderClass.UP)
            onDownClicked: massageController.setMassageTime(EnumProviderClass.DOWN)
        }
    }
}
