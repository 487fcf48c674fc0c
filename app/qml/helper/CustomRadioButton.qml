import QtQuick 2.15

// One choice of a group: a round mark and a label. Shows `checked` as given
// and reports a tap with `clicked()`.
Rectangle {
    id: radio

    property bool checked: false
    property string text: ""
    property bool pressed: mouseArea.pressed

    signal clicked()

    implicitWidth: Math.max(200, row.implicitWidth + 32)
    implicitHeight: 64
    radius: StyleController.buttonRadius
    color: pressed ? StyleController.accordionItemActiveColor : (checked ? StyleController.backgroundColorGrid : "white")
    border.width: checked ? 2 : 1
    border.color: checked ? StyleController.checkMarkColor : StyleController.buttonBorderColor
    opacity: enabled ? 1.0 : 0.45

    Accessible.role: Accessible.RadioButton
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onPressAction: radio.clicked()

    Row {
        id: row
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 14
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 36
            height: 36
            radius: 18
            color: "white"
            border.width: 3
            border.color: radio.checked ? StyleController.checkMarkColor : StyleController.buttonBorderColor
            Rectangle {
                anchors.centerIn: parent
                visible: radio.checked
                width: 18
                height: 18
                radius: 9
                color: StyleController.checkMarkColor
            }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: radio.text
            width: Math.min(implicitWidth, radio.width - 86)
            elide: Text.ElideRight
            color: StyleController.textColor1
            font.family: "Roboto Condensed"
            font.pixelSize: 24
        }
    }
    MouseArea {
        id: mouseArea
        anchors.fill: parent
        onClicked: radio.clicked()
    }
}
