import QtQuick 2.15

// The card a pop-up is drawn on: white, rounded, with a soft shadow.
Item {
    id: background
    property real radius: Math.max(StyleController.buttonRadius, 12)

    Shadow {
        target: card
        offset: 6
        spread: 10
    }
    Rectangle {
        id: card
        anchors.fill: parent
        radius: background.radius
        color: "white"
        border.width: 1
        border.color: StyleController.buttonBorderColor
    }
}
