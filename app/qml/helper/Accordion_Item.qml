import QtQuick 2.15

// One setting of an accordion section: icon and title on the first line, the
// current value (`valueText`) at its right, and the setting's control below
// (the item's children, `contentHeight` high). With `inline` the control
// stands right of the title instead, the value under the title, so that
// several settings fit one page. A divider closes the row.
Item {
    id: item

    property string title: ""
    property url iconSource: ""
    property string valueText: ""
    property real contentHeight: 96
    property bool inline: false
    property real inlineTitleWidth: Math.min(230, width * 0.36)
    default property alias content: contentArea.data

    implicitWidth: 480
    implicitHeight: inline ? Math.max(contentHeight, 64) + 20
                           : titleRow.height + contentArea.height + 18
    opacity: enabled ? 1.0 : 0.45

    Item {
        id: titleRow
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.topMargin: item.inline ? (item.height - height) / 2 : 8
        width: item.inline ? item.inlineTitleWidth : item.width
        height: item.inline ? 64 : 44
        Image {
            id: icon
            visible: item.iconSource != "" && !item.inline
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: 36
            height: 36
            sourceSize.width: width
            sourceSize.height: height
            source: item.iconSource
        }
        Text {
            id: titleText
            anchors.left: icon.visible ? icon.right : parent.left
            anchors.leftMargin: icon.visible ? 14 : 0
            anchors.right: item.inline ? parent.right : value.left
            anchors.rightMargin: 12
            anchors.verticalCenter: item.inline ? undefined : parent.verticalCenter
            anchors.top: item.inline ? parent.top : undefined
            text: item.title
            elide: Text.ElideRight
            color: StyleController.textColor1
            font.family: "Roboto Condensed"
            font.pixelSize: 24
        }
        Text {
            id: value
            objectName: "accordionItemValue"
            anchors.right: item.inline ? undefined : parent.right
            anchors.left: item.inline ? titleText.left : undefined
            anchors.verticalCenter: item.inline ? undefined : parent.verticalCenter
            anchors.top: item.inline ? titleText.bottom : undefined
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
        anchors.left: item.inline ? titleRow.right : parent.left
        anchors.right: parent.right
        anchors.top: item.inline ? undefined : titleRow.bottom
        anchors.topMargin: 4
        anchors.verticalCenter: item.inline ? parent.verticalCenter : undefined
        height: item.contentHeight
    }
    DividerItem {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
}
