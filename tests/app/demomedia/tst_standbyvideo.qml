import QtQuick 2.15
import QtMultimedia 5.15
import QtTest 1.15

// Both standby videos of the demo card play in Qt Multimedia: decoded
// video, a plausible length, the position running on, no error.
Item {
    id: root
    width: 640
    height: 400

    MediaPlayer {
        id: player
        autoPlay: false
    }
    VideoOutput {
        anchors.fill: parent
        source: player
    }

    TestCase {
        name: "StandbyVideo"
        when: windowShown

        function test_plays_data() {
            return [{ tag: "ondavia.mp4" }, { tag: "ondavia_spa.mp4" }]
        }

        function test_plays(data) {
            player.stop()
            player.source = Qt.resolvedUrl("../media/sd_card/videos/" + data.tag)
            player.play()
            tryCompare(player, "playbackState", MediaPlayer.PlayingState, 5000)
            tryVerify(function() { return player.position > 1000 }, 5000, "position runs on")
            compare(player.error, MediaPlayer.NoError, player.errorString)
            verify(player.hasVideo, "no video stream decoded")
            verify(player.duration >= 2000 && player.duration <= 10000, "duration " + player.duration)
            player.stop()
        }
    }
}
