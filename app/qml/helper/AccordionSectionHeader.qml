import QtQuick 2.15

// Title bar of one accordion section: icon, title and an arrow that shows
// whether the section is open. A tap reports `clicked()`; the accordion
// decides what opens.
Rectangle {
    id: header

    property string title: ""
    property url iconSource: ""
    property url iconSourceOpen: ""
    property bool open: false

    signal clicked()

    implicitWidth: 400
    implicitHeight: 72
    color: open ? StyleController.accordionTitleActiveBg : StyleController.accordionTitlePassiveBg

    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.onPressAction: header.clicked()

    Image {
        id: icon
        visible: header.iconSource != ""
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        height: Math.min(40, header.height * 0.55)
        width: height
        sourceSize.width: width
        sourceSize.height: height
        source: header.open && header.iconSourceOpen != "" ? header.iconSourceOpen : header.iconSource
    }
    Text {
        anchors.left: icon.visible ? icon.right : parent.left
        anchors.leftMargin: 20
        anchors.right: arrow.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        text: header.title
        font.family: "Roboto Condensed"
        font.pixelSize: 28
        font.bold: header.open
        elide: Text.ElideRight
        color: header.open ? StyleController.accordionTitleActiveFont : StyleController.accordionTitlePassiveFont
    }
    Image {
        id: arrow
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        height: 36
        width: 36
        sourceSize.width: width
        sourceSize.height: height
        source: "qrc:/media/" + StyleController.iconSet + "icons/"
                + (header.open ? "arrow_up_white.svg" : "arrow_down.svg")
    }
    MouseArea {
        anchors.fill: parent
        onClicked: header.clicked()
    }
}
