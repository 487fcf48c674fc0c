import QtQuick 2.15

// A setting of an accordion section in one line: icon, title, the current
// value and an arrow; a tap reports `clicked()` (the section opens the
// setting's pop-up). It lights up while pressed.
Rectangle {
    id: item

    property string title: ""
    property url iconSource: ""
    property string valueText: ""
    property bool showArrow: true
    // A colour patch before the value (a light colour); transparent: none.
    property color swatchColor: "transparent"
    readonly property bool pressed: mouseArea.pressed

    signal clicked()

    implicitWidth: 480
    implicitHeight: 76
    color: pressed ? StyleController.accordionItemActiveColor : "transparent"
    opacity: enabled ? 1.0 : 0.45

    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.onPressAction: item.clicked()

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
        id: titleText
        anchors.left: icon.visible ? icon.right : parent.left
        anchors.leftMargin: icon.visible ? 14 : 0
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, parent.width * 0.45)
        text: item.title
        elide: Text.ElideRight
        color: StyleController.textColor1
        font.family: "Roboto Condensed"
        font.pixelSize: 24
    }
    Text {
        objectName: "accordionItemValue"
        anchors.left: titleText.right
        anchors.leftMargin: 12
        anchors.right: swatch.visible ? swatch.left : (arrow.visible ? arrow.left : parent.right)
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignRight
        text: item.valueText
        elide: Text.ElideRight
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 20
        color: StyleController.textColor1
        font.family: "Roboto Condensed"
        font.pixelSize: 24
        font.bold: true
    }
    Rectangle {
        id: swatch
        objectName: "accordionItemSwatch"
        visible: item.swatchColor.a > 0
        anchors.right: arrow.visible ? arrow.left : parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 44
        height: 44
        radius: 22
        color: item.swatchColor
        border.width: 2
        border.color: StyleController.buttonBorderColor
    }
    Image {
        id: arrow
        visible: item.showArrow
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 36
        height: 36
        sourceSize.width: width
        sourceSize.height: height
        source: "qrc:/media/" + StyleController.iconSet + "icons/arrow_right.svg"
    }
    DividerItem {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }
    MouseArea {
        id: mouseArea
        anchors.fill: parent
        onClicked: item.clicked()
    }
}
