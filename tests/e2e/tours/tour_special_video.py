"""Standby video: 30 s after the login screen, in German, the SD card's
video plays in an endless loop; a touch returns to the login screen. A file
that cannot be played ends the video screen with one info line and no
warning."""
# ctest-timeout: 200
import os
import time

from driver import Panel, TourError, make_video

videos = os.path.join(os.environ["VANTO_ROOT"], "media", "sd_card", "videos")
os.makedirs(videos, exist_ok=True)
clip = os.path.join(videos, "ondavia_spa.mp4")  # the LED spa switch is on
make_video(clip)  # two seconds, so the loop comes round several times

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

    # The failure may end the video screen before it ever reaches the display,
    # so it need not be logged as shown: wait for its one info line and the
    # login screen back in front.
    def gave_up(_):
        with open(p.gui_log, errors="replace") as f:
            if not any("standby video: cannot play" in l for l in f):
                return False
        s = p.shown_screens()[shown:]
        return bool(s) and s[-1] == "LoginView.qml"
    p.wait_for("true", gave_up, timeout=45)
    assert p.eval("appState.currentScreen") == "LoginView.qml"
    p.expect_hidden(name="standbyVideo")
    with open(p.gui_log, errors="replace") as f:
        lines = [l for l in f if "standby video: " in l]
    assert len(lines) == 1 and "cannot play /media/sd_card/videos/ondavia_spa.mp4" in lines[0], lines
