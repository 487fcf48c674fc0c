import QtQuick 2.15
import Tq.Controller.EnumProvider 1.0
import "../qml/helper"
import "../qml/pop-ups"
import "../qml/helper/ParamLogic.js" as ParamLogic

// System set-up. Page "Allgemein": the login time-outs (seconds, within the
// parameters' limits), set-point water temperature, pressure limiter
// temperature and lowering in the display unit, reset of the system. Page
// "Einstellschalter": every set-up switch the operator may change.
Rectangle {
    id: view
    objectName: "SystemSetupView.qml"
    color: StyleController.backgroundColorPsm

    property int page: 0
    readonly property string tempUnit: languageController.emptyString + deviceController.getUnitOfTemperatureScale()
    readonly property string secondsUnit: languageController.emptyString + qsTr("s")

    // The switches with a setter, in bit order: label, property, setter.
    readonly property var switches: [
        { bit: 2, text: QT_TR_NOOP("LED-Spa aktiviert"), prop: "switchLedSpaActivated", setter: "setSwitchLedSpaActivated" },
        { bit: 3, text: QT_TR_NOOP("Button Massage-Einstellungen"), prop: "switchButtonMassageSettings", setter: "setSwitchButtonMassageSettings" },
        { bit: 4, text: QT_TR_NOOP("Individueller Massagestil"), prop: "switchIndividualMassageStyle", setter: "setSwitchIndividualMassageStyle" },
        { bit: 5, text: QT_TR_NOOP("Zeiteinstellung per Tastenfeld"), prop: "switchKeypadTimeSetting", setter: "setSwitchKeypadTimeSetting" },
        { bit: 6, text: QT_TR_NOOP("Zeiteinstellung"), prop: "switchTimeSetting", setter: "setSwitchTimeSetting" },
        { bit: 8, text: QT_TR_NOOP("Aufzeichnung nach Sitzung speichern"), prop: "switchSaveRecordingAfterSession", setter: "setSwitchSaveRecordingAfterSession" },
        { bit: 9, text: QT_TR_NOOP("Aufzeichnung laden"), prop: "switchLoadRecord", setter: "setSwitchLoadRecord" },
        { bit: 10, text: QT_TR_NOOP("Audio aktiv"), prop: "switchAudioActive", setter: "setSwitchAudioActive" },
        { bit: 11, text: QT_TR_NOOP("Bluetooth aktiv"), prop: "switchBluetoothActive", setter: "setSwitchBluetoothActive" },
        { bit: 12, text: QT_TR_NOOP("Zoll und Fahrenheit"), prop: "switchUnitSystem", setter: "setSwitchUnitSystem" },
        { bit: 13, text: QT_TR_NOOP("Tastensperre"), prop: "switchKeyLock", setter: "setSwitchKeyLock" },
        { bit: 14, text: QT_TR_NOOP("Grundstellung nach Sitzung"), prop: "switchHomeRun", setter: "setSwitchHomeRun" },
        { bit: 15, text: QT_TR_NOOP("NFC-Karten initialisieren"), prop: "switchNfcCardInit", setter: "setSwitchNfcCardInit" },
        { bit: 16, text: QT_TR_NOOP("Bildschirm drehen"), prop: "switchRotateWindow", setter: "setSwitchRotateWindow" },
        { bit: 17, text: QT_TR_NOOP("Wassermischer"), prop: "switchWaterMixerOn", setter: "setSwitchWaterMixerOn" },
        { bit: 18, text: QT_TR_NOOP("Druckbegrenzung nach Temperatur"), prop: "switchPressureLimiterTemperatureOn", setter: "setSwitchPressureLimiterTemperatureOn" },
        { bit: 19, text: QT_TR_NOOP("Sprachführung"), prop: "switchVoiceGuideOn", setter: "setSwitchVoiceGuideOn" },
        { bit: 20, text: QT_TR_NOOP("Demo-Modus"), prop: "switchDemoModeOn", setter: "setSwitchDemoModeOn" },
        { bit: 21, text: QT_TR_NOOP("Gerät reinigen nach Sitzung"), prop: "switchCleanDeviceOn", setter: "setSwitchCleanDeviceOn" },
        { bit: 22, text: QT_TR_NOOP("Schnellstart"), prop: "switchQuickStartOn", setter: "setSwitchQuickStartOn" }
    ]

    // A value record seen in the display unit: temperatures converted, a
    // divider applied. Limits convert with the value.
    function shownParam(p, divider, temperature) {
        if (!p || !ParamLogic.isValid(p))
            return p
        var d = divider > 0 ? divider : 1
        var conv = function (v) {
            var x = Number(v) / d
            return temperature && deviceController.switchUnitSystem ? deviceController.convertUnitOfTemperatureScaleFromController(x) : x
        }
        return { value: conv(p.value), min: conv(p.min), max: conv(p.max),
                 step: Math.max(1, Number(p.step) / d), divider: 0 }
    }
    // Next value for a spin box whose parameter has only a value setter.
    function stepped(p, direction) {
        return ParamLogic.snap(Number(p.value) + direction * ParamLogic.stepOf(p, 1), p, 1)
    }
    function askNumber(title, p, unit, done) {
        if (!ParamLogic.isValid(p))
            return
        numpad.openFor(title, Number(p.min), Number(p.max), Number(p.value), unit, done,
                       ParamLogic.stepOf(p, 1))
    }

    Component.onCompleted: {
        deviceController.requestValues(EnumProviderClass.PARAM_LOGIN_TIMEOUT)
        deviceController.requestValues(EnumProviderClass.PARAM_SETUP_LOGIN_TIMEOUT)
        deviceController.requestValues(EnumProviderClass.PARAM_SETPOINT_WATER_TEMPERATURE)
        deviceController.requestValues(EnumProviderClass.PARAM_PRESSURE_LIMITER_TEMPERATURE)
        deviceController.requestValues(EnumProviderClass.PARAM_PRESSURE_LIMITER_LOWERING)
        deviceController.requestValues(EnumProviderClass.PARAM_SETUP_SWITCHES)
    }

    Row {
        id: tabs
        anchors.top: parent.top
        anchors.topMargin: 20
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 16
        CustomButton {
            objectName: "systemTabGeneral"
            width: 300
            text: languageController.emptyString + qsTr("Allgemein")
            checked: view.page === 0
            onClicked: view.page = 0
        }
        CustomButton {
            objectName: "systemTabSwitches"
            width: 300
            text: languageController.emptyString + qsTr("Einstellschalter")
            checked: view.page === 1
            onClicked: view.page = 1
        }
    }

    Column {
        id: generalPage
        objectName: "systemGeneralPage"
        visible: view.page === 0
        anchors.top: tabs.bottom
        anchors.topMargin: 12
        anchors.left: parent.left
        anchors.right: parent.right

        SetupFormRow {
            width: parent.width
            text: languageController.emptyString + qsTr("Anmelde-Timeout Gast")
            HorizontalCustomSpinBox {
                id: loginSpin
                objectName: "loginTimeoutSpin"
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: parent.right
                param: deviceController.loginTimeout
                unit: view.secondsUnit
                onUpClicked: deviceController.setLoginTimeout(view.stepped(param, 1))
                onDownClicked: deviceController.setLoginTimeout(view.stepped(param, -1))
                onValueClicked: view.askNumber(languageController.emptyString + qsTr("Anmelde-Timeout Gast"),
                                               param, unit, function (v) { deviceController.setLoginTimeout(v) })
            }
        }
        SetupFormRow {
            width: parent.width
            text: languageController.emptyString + qsTr("Anmelde-Timeout Einstellungen")
            HorizontalCustomSpinBox {
                objectName: "setupLoginTimeoutSpin"
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: parent.right
                param: deviceController.setupLoginTimeout
                unit: view.secondsUnit
                onUpClicked: deviceController.setSetupLoginTimeout(view.stepped(param, 1))
                onDownClicked: deviceController.setSetupLoginTimeout(view.stepped(param, -1))
                onValueClicked: view.askNumber(languageController.emptyString + qsTr("Anmelde-Timeout Einstellungen"),
                                               param, unit, function (v) { deviceController.setSetupLoginTimeout(v) })
            }
        }
        SetupFormRow {
            width: parent.width
            text: languageController.emptyString + qsTr("Soll-Wassertemperatur")
            HorizontalCustomSpinBox {
                objectName: "setpointTemperatureSpin"
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: parent.right
                readonly property int divider: Number(deviceController.setpointWaterTemperature.divider)
                param: view.shownParam(deviceController.setpointWaterTemperature, divider, true)
                unit: view.tempUnit
                format: function (v) { return deviceController.switchUnitSystem || divider <= 1 ? String(Math.round(v)) : v.toFixed(1) }
                onUpClicked: deviceController.setSetpointWaterTemperature(EnumProviderClass.UP)
                onDownClicked: deviceController.setSetpointWaterTemperature(EnumProviderClass.DOWN)
            }
        }
        SetupFormRow {
            width: parent.width
            text: languageController.emptyString + qsTr("Druckbegrenzung ab Temperatur")
            HorizontalCustomSpinBox {
                objectName: "limiterTemperatureSpin"
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: parent.right
                readonly property int divider: Number(deviceController.pressureLimiterTemperature.divider)
                param: view.shownParam(deviceController.pressureLimiterTemperature, divider, true)
                unit: view.tempUnit
                format: function (v) { return String(Math.round(v)) }
                onUpClicked: deviceController.setPressureLimiterTemperature(EnumProviderClass.UP)
                onDownClicked: deviceController.setPressureLimiterTemperature(EnumProviderClass.DOWN)
                // Typed values go through the setter's unit conversion, which
                // works in whole degrees: only for records without a divider.
                onValueClicked: if (divider <= 1) view.askNumber(languageController.emptyString + qsTr("Druckbegrenzung ab Temperatur"),
                                                                  param, unit, function (v) { deviceController.setPressureLimiterTemperatureValue(v) })
            }
        }
        SetupFormRow {
            width: parent.width
            text: languageController.emptyString + qsTr("Absenkung der Druckbegrenzung")
            HorizontalCustomSpinBox {
                objectName: "limiterLoweringSpin"
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: parent.right
                param: deviceController.pressureLimiterLowering
                onUpClicked: deviceController.setPressureLimiterLowering(EnumProviderClass.UP)
                onDownClicked: deviceController.setPressureLimiterLowering(EnumProviderClass.DOWN)
                onValueClicked: view.askNumber(languageController.emptyString + qsTr("Absenkung der Druckbegrenzung"),
                                               param, "", function (v) { deviceController.setPressureLimiterLoweringValue(v) })
            }
        }
        SetupFormRow {
            width: parent.width
            text: languageController.emptyString + qsTr("System zurücksetzen")
            hint: languageController.emptyString + qsTr("Alle Parameter erhalten ihre Werkseinstellung.")
            CustomButton {
                objectName: "resetSystemButton"
                anchors.verticalCenter: parent.verticalCenter
                anchors.right: parent.right
                width: 240
                text: languageController.emptyString + qsTr("Zurücksetzen")
                onClicked: resetPopup.open()
            }
        }
    }

    Grid {
        id: switchPage
        objectName: "systemSwitchPage"
        visible: view.page === 1
        anchors.top: tabs.bottom
        anchors.topMargin: 16
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        columns: 2
        columnSpacing: 32
        rowSpacing: 0
        Repeater {
            model: view.switches
            Item {
                width: (switchPage.width - switchPage.columnSpacing) / 2
                height: 62
                SetupText {
                    anchors.left: parent.left
                    anchors.right: toggle.left
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    text: languageController.emptyString + qsTr(modelData.text)
                    font.pixelSize: 20
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                CustomToggleButton {
                    id: toggle
                    objectName: "switch_" + modelData.prop
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    width: 96
                    height: 54
                    text: languageController.emptyString + qsTr(modelData.text)
                    checked: deviceController[modelData.prop]
                    onToggleRequested: deviceController[modelData.setter](on)
                }
                DividerItem {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                }
            }
        }
    }

    NumpadPopup { id: numpad }
    ResetPopup {
        id: resetPopup
        onConfirmed: deviceController.resetSystem()
    }
}
