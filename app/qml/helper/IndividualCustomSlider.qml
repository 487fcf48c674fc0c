import QtQuick 2.15

// A CustomSlider for a value that is not a parameter record of its own (an
// aroma level, a light intensity, one channel of a colour): the limits and
// the shown value come in as numbers. `valid` false shows "–" and disables it.
// Reports like CustomSlider: `moved(value)` once per settled value.
CustomSlider {
    id: slider

    property real from: 0
    property real to: 1
    property real stepSize: 1
    property real shownValue: 0
    property bool valueValid: true

    param: valueValid ? ({ "min": from, "max": to, "step": stepSize, "value": shownValue }) : null
}
