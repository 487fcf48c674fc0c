import QtQuick 2.15

// One line of a set-up form: an optional icon, the label (and an optional
// hint below it) on the left, the row's controls on the right, a divider
// underneath.
Item {
    id: row

    property string text: ""
    property string hint: ""
    property url iconSource: ""
    property real labelWidth: width * 0.45
    default property alias controls: controlArea.data

    implicitWidth: 800
    implicitHeight: Math.max(96, labelColumn.implicitHeight + 24)

    Image {
        id: icon
        anchors.left: parent.left
        anchors.leftMargin: 28
        anchors.verticalCenter: parent.verticalCenter
        visible: row.iconSource != ""
        source: row.iconSource
        width: visible ? 40 : 0
        height: 40
        sourceSize.width: 40
        sourceSize.height: 40
        fillMode: Image.PreserveAspectFit
    }
    Column {
        id: labelColumn
        anchors.left: icon.visible ? icon.right : parent.left
        anchors.leftMargin: icon.visible ? 18 : 32
        anchors.verticalCenter: parent.verticalCenter
        width: row.labelWidth - (icon.visible ? 28 + icon.width + 18 : 32)
        spacing: 4
        SetupText {
            width: parent.width
            text: row.text
        }
        SetupText {
            width: parent.width
            visible: row.hint !== ""
            text: row.hint
            font.pixelSize: 20
            opacity: 0.75
        }
    }
    Item {
        id: controlArea
        anchors.left: labelColumn.right
        anchors.right: parent.right
        anchors.rightMargin: 32
        anchors.top: parent.top
        anchors.bottom: parent.bottom
    }
    DividerItem {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        height: 1
    }
}
