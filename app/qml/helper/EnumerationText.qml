import QtQuick 2.15

// Shows a value reported by the control unit: "–" while it holds one of the
// markers of a value not reported yet, else `format(value)` (the number
// itself by default) followed by `suffix`.
Text {
    id: label

    property var value: undefined
    property string suffix: ""
    // Markers of "not reported yet" (records start with these).
    property var invalidValues: [-1, 65535, 2147483647, 255]
    property var format: function (v) { return String(v) }
    readonly property bool valid: value !== undefined && value !== null
                                  && invalidValues.indexOf(Number(value)) < 0

    text: valid ? format(value) + (suffix !== "" ? " " + suffix : "") : "–"
    color: StyleController.textColor1
    font.family: "Roboto Condensed"
    font.pixelSize: 24
    verticalAlignment: Text.AlignVCenter
}
