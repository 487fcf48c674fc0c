"""Pause and continue in a running session: the pause rests the nozzles
(body area AREA_BREAK_SESSION) and continuing brings back what ran: the body
area, the background program, or the hold position (POINT). Without pause
mode there is no pause button, and during the second reference run it is
disabled. Finishing early sets STOP_SESSION."""
# ctest-timeout: 120
from driver import Panel


def center(item):
    return item["x"] + item["w"] / 2, item["y"] + item["h"] / 2

with Panel(appliance=1) as p:
    p.sim("param 10042 value=1")                  # pause mode on
    p.show_state(10)
    # What is set, and the writes continuing must make, in order.
    cases = [("body area", "param 10048 value=0", "param 10004 value=2", [dict(param=10004, value=2)]),
             ("background program", "param 10048 value=129", "param 10004 value=4",
              [dict(param=10004, value=4), dict(param=10048, value=129)]),
             ("hold position", "param 10048 value=0", "param 10004 value=6", [dict(param=10004, value=6)])]
    for what, program, area, restored in cases:
        p.sim(program)
        p.sim(area)
        p.wait_for("massageController.bodyArea.value", int(area.split("=")[1]))
        p.expect_visible("Massage läuft ...")
        p.mark()
        p.click("Pause")
        p.expect_sent(cmd=0xA9, param=10004, value=17)
        p.expect_visible("Massage unterbrochen...")
        p.expect_visible("Fortsetzen")
        if what == "body area":
            p.screenshot("guest-session-paused")
        p.mark()
        p.click("Fortsetzen")
        for write in restored:
            p.expect_sent(cmd=0xA9, **write)
        if what != "background program":
            p.expect_not_sent(cmd=0xA9, param=10048, within=0.3)
        p.expect_visible("Massage läuft ...")

    # During the second reference run the pause button is shown but
    # disabled: a press makes no write.
    p.sim("state 20")
    p.wait_for("deviceController.referenceRun2", True)
    p.wait_for("enabled", False, scope="sessionPauseButton")
    p.mark()
    p.press_at(*center(p.find(name="sessionPauseButton")))
    p.expect_not_sent(cmd=0xA9, param=10004, within=0.5)
    p.sim("state 10")
    p.wait_for("deviceController.referenceRun2", False)
    p.wait_for("enabled", True, scope="sessionPauseButton")

    # Pause mode off: no pause button, the finish button takes the row.
    p.sim("param 10042 value=0")
    p.expect_hidden(name="sessionPauseButton")

    p.click("Beenden")
    p.wait_for_popup("finishMassageEarlyPopup")
    p.screenshot("guest-finish-early-popup")
    p.mark()
    p.click("Ja", within="finishMassageEarlyPopup")
    p.expect_sent(cmd=0xA9, param=10017, value=15)
    p.wait_screen("SaveSessionView.qml")
