"""A free session from the login touch to the end: a body-area quick-start,
the start pop-up with a changed time (one write for the settled slider),
paying (nothing to pay), the lying position, the countdown, stopping early,
the end screen asking for the cleaning; then, on a US-version device where
the cleaning screen shows, its Ok back to the login screen."""
# ctest-timeout: 180
import re
import time
from driver import Panel, TourError

LOUNGE = (1 << 2) | (1 << 3) | (1 << 10) | (1 << 11) | (1 << 22)
CLEAN = 1 << 21

with Panel(appliance=1, switches=LOUNGE | CLEAN) as p:
    p.show_state(18)
    p.mark()
    p.click(name="loginTouchArea")
    p.expect_sent(cmd=0xA9, param=10017, value=3)
    p.wait_screen("ReadyStateView.qml")

    # The simulator's buttons are 4, 50, 100, 1: the whole body first.
    p.mark()
    p.click("Ganzkörper-Massage")
    p.expect_sent(cmd=0xA9, param=10004, value=4, message2=1)
    p.wait_for_popup("startMassagePopup")
    p.expect_visible("Ganzkörpermassage starten?")
    p.expect_not_sent(cmd=0xA9, param=10048, within=0.3)

    # Drag the time handle to the right: one write, in whole minutes.
    t = p.eval("massageController.massageTime")
    lo, hi, before = t["min"], t["max"], t["value"]
    slider = p.find(name="slider", within="startMassagePopup")
    pos = (before - lo) / float(hi - lo)
    hx = slider["x"] + 28 + pos * (slider["w"] - 56)
    hy = slider["y"] + slider["h"] / 2
    p.mark()
    p.drag(hx, hy, hx + slider["w"] * 0.3, hy, steps=15, duration=0.8)
    writes = p.expect_sent(cmd=0xA9, param=10003, count=1)
    chosen = writes[0]["param"]["value"]
    if chosen % 60 or chosen <= before or chosen > hi:
        raise TourError("time written %s, was %s (range %s..%s)" % (chosen, before, lo, hi))
    p.wait_for("massageController.massageTime.value", chosen)
    p.expect_visible("%d Minuten" % (chosen // 60), within="startMassagePopup")

    # Starten keeps the time and asks for the paying step.
    p.mark()
    p.click("Starten", within="startMassagePopup")
    p.expect_sent(cmd=0xA9, param=10017, value=4)
    p.wait_for("massageController.getSetMassageTime", str(chosen // 60))
    p.wait_screen("SetupSessionView.qml")          # nothing to pay: paid at once
    p.mark()
    p.click("Massage starten")
    p.expect_sent(cmd=0xA9, param=10017, value=14)
    p.wait_screen("SessionView.qml")

    # The countdown: "mm:ss" beside "Minuten", a second less a moment later.
    first = p.find(name="sessionRemainingTime")["text"]
    if not re.fullmatch(r"\d\d:\d\d", first):
        raise TourError("remaining time %r" % first)
    p.expect_visible("Minuten", name="sessionRemainingUnit")
    p.expect_visible("Massage läuft ...")
    time.sleep(2.2)
    later = p.find(name="sessionRemainingTime")["text"]
    secs = lambda s: int(s[:2]) * 60 + int(s[3:])
    if not 1 <= secs(first) - secs(later) <= 4:
        raise TourError("countdown %s -> %s" % (first, later))

    # Ending early asks first; "Nein" keeps the massage, "Ja" stops it.
    p.click("Beenden")
    p.wait_for_popup("finishMassageEarlyPopup")
    p.expect_visible("Massage vorzeitig beenden")
    p.mark()
    p.click("Nein", within="finishMassageEarlyPopup")
    p.wait_for_popup("finishMassageEarlyPopup", False)
    p.expect_not_sent(cmd=0xA9, param=10017, within=0.5)
    p.click("Beenden")
    p.wait_for_popup("finishMassageEarlyPopup")
    p.mark()
    p.click("Ja", within="finishMassageEarlyPopup")
    p.expect_sent(cmd=0xA9, param=10017, value=15)
    p.wait_screen("SaveSessionView.qml")

    # Cleaning is switched on: the end screen asks for it.
    p.mark()
    p.click("Weiter")
    p.expect_sent(cmd=0xA9, param=10017, value=22)
    p.expect_not_sent(cmd=0xA9, param=10017, value=18, within=0.5)

with Panel(appliance=3, switches=LOUNGE | CLEAN) as p:
    p.show_state(16)
    p.mark()
    p.click("Weiter")
    p.expect_sent(cmd=0xA9, param=10017, value=22)
    p.wait_screen("CleanDeviceView.qml")
    p.expect_visible(name="cleanDevicePicture")
    p.mark()
    p.click("Ok")
    p.expect_sent(cmd=0xA9, param=10017, value=18)
    p.wait_screen("LoginView.qml")

# Without the cleaning switch the end screen leads straight to the login.
with Panel(appliance=1, switches=LOUNGE) as p:
    p.show_state(16)
    p.mark()
    p.click("Weiter")
    p.expect_sent(cmd=0xA9, param=10017, value=18)
    p.expect_not_sent(cmd=0xA9, param=10017, value=22, within=0.3)
    p.wait_screen("LoginView.qml")
