import QtQuick 2.15

// One line of a set-up form: the label (and an optional hint below it) on the
// left, the row's controls on the right, a divider underneath.
Item {
    id: row

    property string text: ""
    property string hint: ""
    property real labelWidth: width * 0.45
    default property alias controls: controlArea.data

    implicitWidth: 800
    implicitHeight: Math.max(96, labelColumn.implicitHeight + 24)

    Column {
        id: labelColumn
        anchors.left: parent.left
        anchors.leftMargin: 32
        anchors.verticalCenter: parent.verticalCenter
        width: row.labelWidth - 32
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
