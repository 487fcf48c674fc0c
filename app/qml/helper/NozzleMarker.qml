import QtQuick 2.15

// A nozzle the guest drags inside `area` (an item of the screen): it shows
// at `shownX`, `shownDistance` in from the outer edge of its half of the
// area (the upper half for `sign` −1, the lower for 1), as given, follows
// the finger while pressed and reports the place once with
// `settled(x, distance)` when the finger lets go. Until the screen calls
// `confirm()` (the written position was reported) or a moment has passed,
// it stays where the finger left it (`held`, `heldX`, `heldDistance`).
Rectangle {
    id: marker
    Accessible.role: Accessible.Slider
    Accessible.name: sign < 0 ? "upper nozzle" : "lower nozzle"

    property Item area: null
    // -1: the upper half, 1: the lower half.
    property int sign: -1
    property real centreY: area ? area.height / 2 : 0
    property real laneHeight: area ? area.height / 2 : 0
    property real shownX: 0
    // Where a new drag starts (the place before the finger came).
    property real restX: shownX
    property real shownDistance: 0
    property url iconSource: ""
    readonly property bool held: dragArea.pressed || confirmTimer.running
    readonly property bool pressed: dragArea.pressed
    property real heldX: 0
    property real heldDistance: 0

    signal settled(real x, real distance)

    function confirm() {
        if (!dragArea.pressed)
            confirmTimer.stop()
    }

    width: 76
    height: width
    radius: width / 2
    x: (held ? heldX : shownX) - width / 2
    y: centreY + sign * (laneHeight - (held ? heldDistance : shownDistance)) - height / 2
    z: 2
    color: dragArea.pressed ? Qt.darker(StyleController.buttonActiveColor, 1.15) : StyleController.buttonActiveColor
    border.width: 4
    border.color: "white"

    Image {
        anchors.centerIn: parent
        width: parent.width * 0.55
        height: width
        sourceSize.width: width
        sourceSize.height: height
        source: marker.iconSource
    }

    Timer {
        // Back to the shown position when the unit kept its own.
        id: confirmTimer
        interval: 1500
    }

    MouseArea {
        id: dragArea
        anchors.fill: parent
        // Keep the grab when the finger leaves the marker.
        preventStealing: true
        property real grabX: 0
        property real grabY: 0
        function follow(mouse) {
            var p = mapToItem(marker.area, mouse.x, mouse.y)
            marker.heldX = Math.max(0, Math.min(marker.area.width, p.x - grabX))
            var d = marker.laneHeight - marker.sign * (p.y - grabY - marker.centreY)
            marker.heldDistance = Math.max(0, Math.min(marker.laneHeight, d))
        }
        onPressed: {
            var p = mapToItem(marker.area, mouse.x, mouse.y)
            marker.heldX = marker.restX
            marker.heldDistance = marker.shownDistance
            grabX = p.x - marker.heldX
            grabY = p.y - (marker.centreY + marker.sign * (marker.laneHeight - marker.heldDistance))
        }
        onPositionChanged: follow(mouse)
        onReleased: {
            follow(mouse)
            confirmTimer.restart()
            marker.settled(marker.heldX, marker.heldDistance)
        }
    }
}
