import QtQuick 2.15

// Check box with a label. It shows `checked` as given and reports a tap with
// `toggled(on)`, the state asked for.
Item {
    id: box

    property bool checked: false
    property string text: ""

    signal toggled(bool on)

    implicitWidth: row.implicitWidth
    implicitHeight: 64
    opacity: enabled ? 1.0 : 0.45

    Accessible.role: Accessible.CheckBox
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onToggleAction: box.toggled(!box.checked)
    Accessible.onPressAction: box.toggled(!box.checked)

    Row {
        id: row
        anchors.verticalCenter: parent.verticalCenter
        spacing: 14
        Rectangle {
            width: 48
            height: 48
            radius: 8
            color: "white"
            border.width: 3
            border.color: box.checked ? StyleController.checkMarkColor : StyleController.buttonBorderColor
            Image {
                anchors.centerIn: parent
                visible: box.checked
                width: 36
                height: 36
                sourceSize.width: width
                sourceSize.height: height
                source: "qrc:/media/" + StyleController.iconSet + "icons/check.svg"
            }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            visible: text !== ""
            text: box.text
            color: StyleController.textColor1
            font.family: "Roboto Condensed"
            font.pixelSize: 24
            width: box.width > 0 ? Math.max(0, Math.min(implicitWidth, box.width - 62)) : implicitWidth
            elide: Text.ElideRight
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: box.toggled(!box.checked)
    }
}
