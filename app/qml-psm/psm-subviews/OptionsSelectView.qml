import QtQuick 2.15
import "../../qml/helper"

// A choice among a few options as a sub-view: one row per option, the
// current one marked. It shows `current` as it is given and reports a tap
// with `chosen(value)`; the view that pushed it writes the choice.
Item {
    id: view
    objectName: "OptionsSelectView.qml"

    property string title: ""
    // [{ text: "…", value: … }, …]
    property var options: []
    property var current: undefined

    signal chosen(var value)

    SetupText {
        id: heading
        x: 32
        y: 24
        heading: true
        text: view.title
    }
    Column {
        anchors.top: heading.bottom
        anchors.topMargin: 24
        x: 32
        width: parent.width - 64
        spacing: 12
        Repeater {
            model: view.options
            CustomButton {
                objectName: "option_" + index
                width: parent.width
                height: 72
                text: modelData.text
                checked: view.current !== undefined && modelData.value === view.current
                onClicked: view.chosen(modelData.value)
            }
        }
    }
}
