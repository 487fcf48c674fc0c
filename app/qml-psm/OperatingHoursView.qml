import QtQuick 2.15
import Tq.Controller.EnumProvider 1.0
import "../qml/helper"
import "../qml/pop-ups"
import "../qml/helper/ParamLogic.js" as ParamLogic

// Operating hours of the lounger, hours since the last service (reset after a
// service) and the follow-up times of the cooling valve and the ambient light.
Rectangle {
    id: view
    objectName: "OperatingHoursView.qml"
    color: StyleController.backgroundColorPsm

    readonly property string hoursUnit: languageController.emptyString + qsTr("h")
    readonly property string secondsUnit: languageController.emptyString + qsTr("s")

    function stepped(p, direction) {
        return ParamLogic.snap(Number(p.value) + direction * ParamLogic.stepOf(p, 1), p, 1)
    }
    function askNumber(title, p, unit, done) {
        if (ParamLogic.isValid(p))
            numpad.openFor(title, Number(p.min), Number(p.max), Number(p.value), unit, done, ParamLogic.stepOf(p, 1))
    }

    Component.onCompleted: {
        deviceController.requestValues(EnumProviderClass.PARAM_OPERATING_HOURS)
        deviceController.requestValues(EnumProviderClass.PARAM_OPERATING_HOURS_SINCE_LAST_SERVICE)
        deviceController.requestValues(EnumProviderClass.PARAM_FOLLOW_UP_COOLING_VALVE)
        deviceController.requestValues(EnumProviderClass.PARAM_FOLLOW_UP_AMBIENT_LIGHT)
    }

    Column {
        anchors.top: parent.top
        anchors.topMargin: 24
        anchors.left: parent.left
        anchors.right: parent.right

        SetupText {
            x: 32
            heading: true
            text: languageController.emptyString + qsTr("Betriebszeiten")
            height: 56
        }
        SetupFormRow {
            width: parent.width
            text: languageController.emptyString + qsTr("Betriebsstunden gesamt")
            EnumerationText {
                objectName: "operatingHoursText"
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: parent.right
                value: deviceController.operatingHours.value
                // Hour counters are 32-bit: 255 and 65535 hours are real counts.
                invalidValues: [-1, 2147483647]
                suffix: view.hoursUnit
                font.pixelSize: 28
                font.bold: true
            }
        }
        SetupFormRow {
            width: parent.width
            text: languageController.emptyString + qsTr("Betriebsstunden seit der letzten Wartung")
            Row {
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: parent.right
                spacing: 24
                EnumerationText {
                    objectName: "serviceHoursText"
                    anchors.verticalCenter: parent.verticalCenter
                    value: deviceController.operatingHoursSinceLastService.value
                    // Hour counters are 32-bit: 255 and 65535 hours are real counts.
                    invalidValues: [-1, 2147483647]
                    suffix: view.hoursUnit
                    font.pixelSize: 28
                    font.bold: true
                }
                CustomButton {
                    objectName: "serviceDoneButton"
                    text: languageController.emptyString + qsTr("Wartung erledigt")
                    enabled: ParamLogic.isValid(deviceController.operatingHoursSinceLastService)
                    onClicked: resetPopup.open()
                }
            }
        }
        SetupText {
            x: 32
            heading: true
            text: languageController.emptyString + qsTr("Nachlaufzeiten")
            height: 72
            verticalAlignment: Text.AlignBottom
        }
        SetupFormRow {
            width: parent.width
            text: languageController.emptyString + qsTr("Nachlauf Kühlventil")
            HorizontalCustomSpinBox {
                objectName: "coolingValveSpin"
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: parent.right
                param: deviceController.followUpCoolingValve
                unit: view.secondsUnit
                onUpClicked: deviceController.setFollowUpCoolingValve(view.stepped(param, 1))
                onDownClicked: deviceController.setFollowUpCoolingValve(view.stepped(param, -1))
                onValueClicked: view.askNumber(languageController.emptyString + qsTr("Nachlauf Kühlventil"), param, unit,
                                               function (v) { deviceController.setFollowUpCoolingValve(v) })
            }
        }
        SetupFormRow {
            width: parent.width
            text: languageController.emptyString + qsTr("Nachlauf Umgebungslicht")
            HorizontalCustomSpinBox {
                objectName: "ambientLightSpin"
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: parent.right
                param: deviceController.followUpAmbientLight
                unit: view.secondsUnit
                onUpClicked: deviceController.setFollowUpAmbientLight(view.stepped(param, 1))
                onDownClicked: deviceController.setFollowUpAmbientLight(view.stepped(param, -1))
                onValueClicked: view.askNumber(languageController.emptyString + qsTr("Nachlauf Umgebungslicht"), param, unit,
                                               function (v) { deviceController.setFollowUpAmbientLight(v) })
            }
        }
    }

    NumpadPopup { id: numpad }
    ResetPopup {
        id: resetPopup
        question: languageController.emptyString + qsTr("Betriebsstunden seit der letzten Wartung auf 0 setzen?")
        onConfirmed: deviceController.setOperatingHoursSinceLastService(0)
    }
}
