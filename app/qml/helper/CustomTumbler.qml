import QtQuick 2.15
import QtQuick.Controls 2.15

// Wheel of choices (hours, minutes, a list of names) in the theme's look.
// Reports the index the wheel came to rest on with `chosen(index)`.
Tumbler {
    id: tumbler

    signal chosen(int index)

    implicitWidth: 140
    implicitHeight: 240
    visibleItemCount: 3
    onMovingChanged: if (!moving) tumbler.chosen(currentIndex)

    delegate: Text {
        text: modelData
        opacity: 1.0 - Math.abs(Tumbler.displacement) / (tumbler.visibleItemCount / 2)
        color: StyleController.textColor1
        font.family: "Roboto Condensed"
        font.pixelSize: Math.abs(Tumbler.displacement) < 0.5 ? 32 : 24
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: StyleController.buttonRadius
        color: StyleController.backgroundColorGrid
        Rectangle {
            anchors.centerIn: parent
            width: parent.width
            height: tumbler.height / tumbler.visibleItemCount
            color: "transparent"
            border.width: 2
            border.color: StyleController.buttonActiveColor
            radius: StyleController.buttonRadius
        }
    }
}
