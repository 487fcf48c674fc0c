import QtQuick 2.15

// On/off switch that shows the state it is given (`checked`, the value the
// control unit reported) and asks for the other one with
// `toggleRequested(on)`; it never flips by itself.
Rectangle {
    id: toggle

    property bool checked: false
    property string text: ""

    signal toggleRequested(bool on)

    implicitWidth: 112
    implicitHeight: 60
    radius: Math.min(StyleController.toggleButtonRadius, height / 2)
    color: checked ? StyleController.toggleButtonColorActive : StyleController.toggleButtonColorInactive
    border.width: 2
    border.color: StyleController.toggleButtonBorderColor
    opacity: enabled ? 1.0 : 0.45

    Accessible.role: Accessible.CheckBox
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onToggleAction: toggle.toggleRequested(!toggle.checked)
    Accessible.onPressAction: toggle.toggleRequested(!toggle.checked)

    Rectangle {
        id: knob
        width: toggle.height - 10
        height: width
        radius: Math.min(toggle.radius, width / 2)
        anchors.verticalCenter: parent.verticalCenter
        x: toggle.checked ? toggle.width - width - 5 : 5
        color: toggle.checked ? StyleController.toggleButtonControlColorActive
                              : StyleController.toggleButtonControlColorInactive
        // A darker rim keeps a white knob visible on a light track.
        border.width: 2
        border.color: Qt.darker(StyleController.toggleButtonBorderColor, 1.25)
        Behavior on x { NumberAnimation { duration: 120 } }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: toggle.toggleRequested(!toggle.checked)
    }
}
