import QtQuick 2.15

// Shows the current choice with a down arrow; a tap reports `clicked()` so
// the screen can open the list of choices (a pop-up).
Rectangle {
    id: dropdown

    property string text: ""
    property string label: ""
    property bool pressed: mouseArea.pressed

    signal clicked()

    implicitWidth: 320
    implicitHeight: 64
    radius: StyleController.buttonRadius
    color: pressed ? StyleController.accordionItemActiveColor : "white"
    border.width: 2
    border.color: StyleController.buttonBorderColor
    opacity: enabled ? 1.0 : 0.45

    Accessible.role: Accessible.ComboBox
    Accessible.name: label !== "" ? label : text
    Accessible.onPressAction: dropdown.clicked()

    Text {
        anchors.left: parent.left
        anchors.leftMargin: 18
        anchors.right: arrow.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: dropdown.text !== "" ? dropdown.text : "–"
        elide: Text.ElideRight
        color: StyleController.textColor1
        font.family: "Roboto Condensed"
        font.pixelSize: 24
    }
    Image {
        id: arrow
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        width: 36
        height: 36
        sourceSize.width: width
        sourceSize.height: height
        source: "qrc:/media/" + StyleController.iconSet + "icons/arrow_down.svg"
    }
    MouseArea {
        id: mouseArea
        anchors.fill: parent
        onClicked: dropdown.clicked()
    }
}
