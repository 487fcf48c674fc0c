"""Standby video: 30 s after the login screen, in German, the SD card's
video plays in an endless loop; a touch returns to the login screen. A file
that cannot be played ends the video screen with one info line and no
warning."""
# ctest-timeout: 200
import os
import subprocess
import time

from driver import Panel, TourError

videos = os.path.join(os.environ["VANTO_ROOT"], "media", "sd_card", "videos")
os.makedirs(videos, exist_ok=True)
clip = os.path.join(videos, "ondavia_spa.mp4")  # the LED spa switch is on
# A two-second clip, so the loop comes round several times.
subprocess.run(["gst-launch-1.0", "-q", "videotestsrc", "num-buffers=50", "pattern=ball", "!",
                "video/x-raw,width=640,height=400,framerate=25/1", "!", "videoconvert", "!",
                "x264enc", "speed-preset=ultrafast", "!", "video/x-h264,profile=main", "!",
                "h264parse", "!", "mp4mux", "!", "filesink", "location=" + clip],
               check=True, timeout=60)

# No sound server on a test machine: the player's audio goes nowhere, so
# the log shows only what the panel itself says.
with Panel(appliance=1, env={"QT_GSTREAMER_PLAYBIN_AUDIOSINK": "fakesink"}) as p:
    t0 = time.monotonic()
    assert p.eval("deviceController.standbyVideoFile()") == "/media/sd_card/videos/ondavia_spa.mp4"
    p.wait_screen("VideoPlayerView.qml", timeout=40)
    waited = time.monotonic() - t0
    p.log("video after %.1f s on the login screen" % waited)
    p.expect_hidden(name="headerBackButton")
    p.expect_hidden(name="headerDemoButton")
    p.wait_for("playbackState", 1, scope="standbyVideo", timeout=5)  # PlayingState
    # Past the clip's end it still plays: the position came round again.
    positions = []
    end = time.monotonic() + 5
    while time.monotonic() < end:
        positions.append(p.eval("position", scope="standbyVideo"))
        time.sleep(0.25)
    if not any(b < a for a, b in zip(positions, positions[1:])):
        raise TourError("the video did not loop: positions %s" % positions)
    assert p.eval("playbackState", scope="standbyVideo") == 1
    p.screenshot("special_standby_video")

    # A touch anywhere ends it: the login screen is shown again.
    p.press_at(640, 500)
    p.wait_screen("LoginView.qml", timeout=5)
    p.wait_for("appState.currentScreen", "LoginView.qml")

    # A file that is no video: the screen gives up quietly.
    with open(clip, "wb") as f:
        f.write(b"this is not a video" * 64)
    shown = len(p.shown_screens())

    def back_to_login(_):
        s = p.shown_screens()[shown:]
        return "VideoPlayerView.qml" in s and s[-1] == "LoginView.qml"
    p.wait_for("true", back_to_login, timeout=45)
    with open(p.gui_log, errors="replace") as f:
        lines = [l for l in f if "standby video: " in l]
    assert len(lines) == 1 and "cannot play /media/sd_card/videos/ondavia_spa.mp4" in lines[0], lines
