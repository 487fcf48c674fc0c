import QtQuick 2.15
import QtMultimedia 5.15

// Standby video: the SD card's video in an endless loop until a guest
// touches the screen. It ends itself with `finished()` on a touch, when
// playback stops or when the file is missing or cannot be played; the root
// then shows the login screen again. A failure is no fault of the panel:
// one info line, no warning.
Rectangle {
    id: view
    objectName: "VideoPlayerView.qml"
    anchors.fill: parent
    color: "black"

    signal finished()
    readonly property string file: deviceController.standbyVideoFile()
    property bool done: false

    function finish(reason) {
        if (done)
            return
        done = true
        if (reason !== "")
            console.info("standby video: " + reason)
        video.stop()
        view.finished()
    }

    // Ends on the next turn of the event loop, so the root is told only
    // once it has connected to this screen.
    Timer {
        id: missing
        interval: 0
        onTriggered: view.finish("missing " + view.file)
    }
    Component.onCompleted: {
        if (deviceController.platformFileExists(file))
            video.source = deviceController.platformFileUrl(file)
        else
            missing.start()
    }

    Video {
        id: video
        objectName: "standbyVideo"
        anchors.fill: parent
        fillMode: VideoOutput.PreserveAspectCrop
        loops: MediaPlayer.Infinite
        muted: true
        autoPlay: true
        onErrorChanged: if (error !== MediaPlayer.NoError) view.finish("cannot play " + view.file)
        onStatusChanged: if (status === MediaPlayer.InvalidMedia) view.finish("cannot play " + view.file)
        onStopped: view.finish("")
    }

    MouseArea {
        anchors.fill: parent
        onPressed: view.finish("")
    }
}
