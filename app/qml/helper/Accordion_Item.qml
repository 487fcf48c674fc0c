import QtQuick 2.15

// One setting of an accordion section: icon and title on the first line, the
// current value (`valueText`) at its right, and the setting's control below
// (the item's children, `contentHeight` high). A divider closes the row.
Item {
    id: item

    property string title: ""
    property url iconSource: ""
    property string valueText: ""
    property real contentHeight: 96
    default property alias content: contentArea.data

    implicitWidth: 480
    implicitHeight: titleRow.height + contentArea.height + 18
    opacity: enabled ? 1.0 : 0.45

    Item {
        id: titleRow
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 8
        height: 44
        Image {
            id: icon
            visible: item.iconSource != ""
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: 36
            height: 36
            sourceSize.width: width
            sourceSize.height: height
            source: item.iconSource
        }
        Text {
            anchors.left: icon.visible ? icon.right : parent.left
            anchors.leftMargin: icon.visible ? 14 : 0
            anchors.right: value.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: item.title
            elide: Text.ElideRight
            color: StyleController.textColor1
            font.family: "Roboto Condensed"
            font.pixelSize: 24
        }
        Text {
            id: value
            objectName: "accordionItemValue"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: item.valueText
            visible: text !== ""
            color: StyleController.textColor1
            font.family: "Roboto Condensed"
            font.pixelSize: 24
            font.bold: true
        }
    }
    Item {
        id: contentArea
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: titleRow.bottom
        anchors.topMargin: 4
        height: item.contentHeight
    }
    DividerItem {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
