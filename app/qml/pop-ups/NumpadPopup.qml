import QtQuick 2.15
import "../helper"

// Number entry of the set-up forms: digits only, accepted only within
// `minValue` … `maxValue` (the parameter's own bounds, in the unit shown) and
// on the `stepValue` grid counted from `minValue`.
//
// Use either
//   numpadPopup.openFor(title, min, max, current, unit, function(value) { … }[, step])
// where the callback gets the accepted number once, or set the properties,
// call open() and handle `accepted(int value)`. Cancel closes without a
// signal. `currentValue` is shown for orientation only ("–" while unknown).
CustomPopup {
    id: popup
    objectName: "numpadPopup"

    property int minValue: 0
    property int maxValue: 9999
    property int stepValue: 1
    property var currentValue: undefined
    property string unit: ""
    property var callback: null

    readonly property int typed: Number(entry.text)
    readonly property bool valid: entry.text !== "" && typed >= minValue && typed <= maxValue
                                  && (stepValue <= 1 || (typed - minValue) % stepValue === 0)

    signal accepted(int value)

    function openFor(titleText, min, max, current, unitText, done, step) {
        title = titleText
        minValue = min
        maxValue = max
        currentValue = current
        unit = unitText === undefined ? "" : unitText
        callback = typeof done === "function" ? done : null
        stepValue = step === undefined || step < 1 ? 1 : step
        open()
    }

    function known(v) {
        return v !== undefined && v !== null && v !== "" && !isNaN(Number(v))
    }

    title: languageController.emptyString + qsTr("Wert eingeben")
    okText: languageController.emptyString + qsTr("OK")
    cancelText: languageController.emptyString + qsTr("Abbrechen")
    okEnabled: valid
    width: 560
    bodyHeight: 500

    onOpened: entry.clear()
    onClosed: callback = null
    onCancelClicked: close()
    onOkClicked: {
        if (!valid)
            return
        var value = typed
        var done = callback
        close()
        accepted(value)
        if (done)
            done(value)
    }

    CustomKeypadView {
        id: entry
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 16
        prompt: languageController.emptyString + qsTr("Aktueller Wert:") + " "
                + (popup.known(popup.currentValue) ? popup.currentValue + (popup.unit !== "" ? " " + popup.unit : "") : "–")
        unit: popup.unit
        showOk: false
        maxDigits: Math.max(1, String(Math.max(0, popup.maxValue)).length)
        minValue: popup.minValue
        maxValue: popup.maxValue
        rangeText: popup.minValue + " – " + popup.maxValue + (popup.unit !== "" ? " " + popup.unit : "")
        keypad.deleteName: languageController.emptyString + qsTr("Löschen")
    }
}
