import QtQuick 2.15

// A picture from the SD card that may be missing: the screen says whether
// the file is there (`available`), so a missing one is never loaded (no
// warning in the log) and a calm background in the theme's colours shows
// instead. The picture fills and crops to its area.
Item {
    id: picture

    property url source: ""
    property bool available: false
    // The theme colour the fallback background is tinted with.
    property color tint: StyleController.buttonActiveColor
    readonly property bool shown: image.status === Image.Ready

    clip: true

    Rectangle {
        anchors.fill: parent
        visible: !picture.shown
        gradient: Gradient {
            GradientStop { position: 0.0; color: "white" }
            GradientStop { position: 0.55; color: Qt.tint("white", Qt.rgba(picture.tint.r, picture.tint.g, picture.tint.b, 0.12)) }
            GradientStop { position: 1.0; color: Qt.tint("white", Qt.rgba(picture.tint.r, picture.tint.g, picture.tint.b, 0.32)) }
        }
        // Two soft waves at the bottom, so the empty background still looks designed.
        Rectangle {
            width: parent.width * 1.5
            height: width
            radius: width / 2
            x: -parent.width * 0.55
            y: parent.height * 0.7
            color: Qt.rgba(picture.tint.r, picture.tint.g, picture.tint.b, 0.14)
        }
        Rectangle {
            width: parent.width * 1.3
            height: width
            radius: width / 2
            x: parent.width * 0.25
            y: parent.height * 0.78
            color: Qt.rgba(picture.tint.r, picture.tint.g, picture.tint.b, 0.18)
        }
    }
    Image {
        id: image
        objectName: "sdCardPicture"
        anchors.fill: parent
        source: picture.available ? picture.source : ""
        visible: picture.shown
        asynchronous: true
        fillMode: Image.PreserveAspectCrop
        sourceSize.width: width
    }
}
