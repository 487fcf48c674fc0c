import QtQuick 2.15
import QtQuick.Controls 2.15
import Tq.Controller.EnumProvider 1.0
import "../qml/helper"
import "../qml/pop-ups"
import "../qml/helper/ParamLogic.js" as ParamLogic

// Massage time and access: the longest and the locked massage time (minutes
// on screen, seconds on the bus), the pause function, whether guests set the
// time themselves, and how a session is paid for (one write of all three
// payment switches, so the modes never overlap on the way).
Item {
    id: view
    objectName: "MassageTimeView.qml"

    readonly property var maxTime: massageController.maxMassageTime
    readonly property var lockedTime: massageController.lockedMassageTime
    readonly property string minutesUnit: languageController.emptyString + qsTr("min")
    readonly property int paymentMode: deviceController.switchPinCodeEnabled ? 3
                                       : deviceController.switchNfcTagCreditFunction ? 2
                                       : deviceController.switchPayment ? 1 : 0

    // Typed minutes within the record's own bounds, sent in seconds.
    function enterMinutes(title, record, send) {
        if (!ParamLogic.isValid(record))
            return
        numpad.openFor(title, Math.ceil(Number(record.min) / 60), Math.floor(Number(record.max) / 60),
                       Math.round(Number(record.value) / 60), minutesUnit,
                       function (minutes) { send(minutes * 60) },
                       Math.max(1, Math.round(ParamLogic.stepOf(record, 60))))
    }

    function choosePayment(mode) {
        deviceController.setPaymentMode(mode === 1, mode === 2, mode === 3)
    }

    Component.onCompleted: {
        deviceController.requestValues(EnumProviderClass.PARAM_MASSAGE_TIME_MAXIMUM)
        deviceController.requestValues(EnumProviderClass.PARAM_MASSAGE_TIME_LOCK)
        deviceController.requestValues(EnumProviderClass.PARAM_PAUSE_MODE)
    }

    Flickable {
        anchors.fill: parent
        contentHeight: form.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}

        Column {
            id: form
            width: parent.width
            topPadding: 16

            SetupFormRow {
                width: form.width
                text: languageController.emptyString + qsTr("Maximale Massagezeit")
                iconSource: "qrc:/media/" + StyleController.iconSet + "icons/timer.svg"
                hint: languageController.emptyString + qsTr("Längste Zeit, die ein Gast wählen kann")
                HorizontalCustomSpinBox {
                    objectName: "maxMassageTimeSpin"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    param: view.maxTime
                    divisor: 60
                    unit: view.minutesUnit
                    format: function (v) { return String(Math.round(v)) }
                    onUpClicked: massageController.setMaxMassageTime(EnumProviderClass.UP)
                    onDownClicked: massageController.setMaxMassageTime(EnumProviderClass.DOWN)
                    onValueClicked: view.enterMinutes(languageController.emptyString + qsTr("Maximale Massagezeit"),
                                                      view.maxTime,
                                                      function (s) { massageController.setMaxMassageTimeValue(s) })
                }
            }
            SetupFormRow {
                width: form.width
                text: languageController.emptyString + qsTr("Gesperrte Massagezeit")
                iconSource: "qrc:/media/" + StyleController.iconSet + "icons/key_lock.svg"
                hint: languageController.emptyString + qsTr("Feste Massagezeit, wenn der Gast sie nicht einstellt")
                HorizontalCustomSpinBox {
                    objectName: "lockedMassageTimeSpin"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    param: view.lockedTime
                    divisor: 60
                    unit: view.minutesUnit
                    format: function (v) { return String(Math.round(v)) }
                    onUpClicked: massageController.setLockedMassageTime(EnumProviderClass.UP)
                    onDownClicked: massageController.setLockedMassageTime(EnumProviderClass.DOWN)
                    onValueClicked: view.enterMinutes(languageController.emptyString + qsTr("Gesperrte Massagezeit"),
                                                      view.lockedTime,
                                                      function (s) { massageController.setLockedMassageTimeValue(s) })
                }
            }
            SetupFormRow {
                width: form.width
                text: languageController.emptyString + qsTr("Pausenfunktion")
                iconSource: "qrc:/media/" + StyleController.iconSet + "icons/pause_session.svg"
                hint: languageController.emptyString + qsTr("Der Gast kann die Massage unterbrechen")
                CustomToggleButton {
                    objectName: "pauseModeToggle"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: languageController.emptyString + qsTr("Pausenfunktion")
                    enabled: !ParamLogic.isMarker(massageController.pauseMode.value)
                    checked: Number(massageController.pauseMode.value) === EnumProviderClass.PAUSE_ON
                    onToggleRequested: massageController.setPauseMode(on ? EnumProviderClass.PAUSE_ON
                                                                         : EnumProviderClass.PAUSE_OFF)
                }
            }
            SetupFormRow {
                width: form.width
                text: languageController.emptyString + qsTr("Zeiteinstellung durch den Gast")
                iconSource: "qrc:/media/" + StyleController.iconSet + "icons/person.svg"
                hint: languageController.emptyString + qsTr("Sonst gilt die gesperrte Massagezeit")
                CustomToggleButton {
                    objectName: "timeSettingToggle"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: languageController.emptyString + qsTr("Zeiteinstellung durch den Gast")
                    checked: deviceController.switchTimeSetting
                    onToggleRequested: deviceController.setSwitchTimeSetting(on)
                }
            }
            SetupFormRow {
                id: paymentRow
                width: form.width
                height: 200
                labelWidth: width * 0.3
                text: languageController.emptyString + qsTr("Gerätezugang")
                iconSource: "qrc:/media/" + StyleController.iconSet + "icons/coin.svg"
                hint: languageController.emptyString + qsTr("Wie eine Massage freigegeben wird")
                Grid {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    columns: 2
                    spacing: 12
                    Repeater {
                        model: [
                            { mode: 0, name: "paymentFree", text: languageController.emptyString + qsTr("Frei") },
                            { mode: 1, name: "paymentCoin", text: languageController.emptyString + qsTr("Bezahlung (Münzer)") },
                            { mode: 2, name: "paymentNfc", text: languageController.emptyString + qsTr("NFC-Guthaben") },
                            { mode: 3, name: "paymentPin", text: languageController.emptyString + qsTr("PIN-Code") }
                        ]
                        CustomButton {
                            objectName: modelData.name
                            width: (paymentRow.width * 0.7 - 32 - 12) / 2
                            height: 72
                            text: modelData.text
                            checked: view.paymentMode === modelData.mode
                            onClicked: view.choosePayment(modelData.mode)
                        }
                    }
                }
            }
        }
    }

    NumpadPopup { id: numpad }
}
