"""Standby video: 30 s after the login screen was loaded, in German and with
the video file on the SD card, the video screen starts; without the file, or
in English, the login screen stays."""
# ctest-timeout: 200
import os
import time

from driver import Panel, TourError, make_video


def reload_login(p):
    p.show_state(3)
    p.show_state(18)
    return time.monotonic(), len(p.shown_screens())


def video_within(p, since, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if "VideoPlayerView.qml" in p.shown_screens()[since:]:
            return True
        time.sleep(0.2)
    return False


with Panel(appliance=1, env={"QT_GSTREAMER_PLAYBIN_AUDIOSINK": "fakesink"}) as p:
    video = p.eval("deviceController.standbyVideoFile()")
    path = os.path.join(os.environ["VANTO_ROOT"], video.lstrip("/"))
    assert not os.path.exists(path)

    # No file: the login screen stays well past 30 s.
    _, n = reload_login(p)
    if video_within(p, n, 31.5):
        raise TourError("the video screen started without %s" % video)
    p.log("no video without the file")

    # The file present, German: the video after 30 s, not before.
    # A clip that plays, so the video screen surely reaches the display
    # (a file that cannot be played may end it before its first frame).
    make_video(path)
    t0, n = reload_login(p)
    if video_within(p, n, 29.0):
        raise TourError("the video screen started before 30 s")
    if not video_within(p, n, 3.5):
        raise TourError("no video screen 32.5 s after the login screen; shown: %s"
                        % p.shown_screens()[n:])
    p.log("video screen after %.1f s" % (time.monotonic() - t0))

    # English: no video, file or not.
    p.sim("param 10036 value=1")
    p.wait_for("Number(languageController.language.value)", 1)
    _, n = reload_login(p)
    if video_within(p, n, 31.5):
        raise TourError("the video screen started in English")
    p.log("no video in English")
