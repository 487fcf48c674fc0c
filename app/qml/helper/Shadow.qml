import QtQuick 2.15

// A soft drop shadow behind a rounded item, drawn with a few translucent
// rectangles so it shows with the software renderer too. Place it as a
// sibling under the item: Shadow { target: card }.
Item {
    id: shadow

    property Item target: null
    property real radius: target && target.radius !== undefined ? target.radius : 0
    property int offset: 4
    property int spread: 6
    property color color: StyleController.buttonShadowColor

    x: target ? target.x : 0
    y: target ? target.y : 0
    width: target ? target.width : 0
    height: target ? target.height : 0
    z: target ? target.z - 1 : -1
    visible: target ? target.visible : false

    Repeater {
        model: shadow.spread
        Rectangle {
            x: -index + shadow.offset / 2
            y: -index + shadow.offset
            width: shadow.width + 2 * index
            height: shadow.height + 2 * index
            radius: shadow.radius + index
            color: "transparent"
            border.width: 1
            border.color: Qt.rgba(shadow.color.r, shadow.color.g, shadow.color.b,
                                  0.22 * (1 - index / shadow.spread))
        }
    }
    Rectangle {
        x: shadow.offset / 2
        y: shadow.offset
        width: shadow.width
        height: shadow.height
        radius: shadow.radius
        color: Qt.rgba(shadow.color.r, shadow.color.g, shadow.color.b, 0.25)
    }
}
