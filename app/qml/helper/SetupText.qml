import QtQuick 2.15

// Label of the set-up menus and forms: the theme's text colour, at least 20 px,
// wrapping within its width.
Text {
    property bool heading: false
    color: StyleController.textColor1
    font.family: "Roboto Condensed"
    font.pixelSize: heading ? 28 : 22
    font.bold: heading
    wrapMode: Text.WordWrap
    verticalAlignment: Text.AlignVCenter
}
