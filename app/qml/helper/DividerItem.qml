import QtQuick 2.15

// A thin separating line, horizontal unless `vertical`.
Rectangle {
    property bool vertical: false
    implicitWidth: vertical ? 2 : 100
    implicitHeight: vertical ? 100 : 2
    color: StyleController.accordionItemDividerColor.valid ? StyleController.accordionItemDividerColor
                                                           : "#e0e0e0"
}
