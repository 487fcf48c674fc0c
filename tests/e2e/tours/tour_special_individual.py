"""Individual massage: dragging a nozzle on the body outline writes the
requested motor positions once, converted from the outline to the motor
range; intensity, duration, "Punkt speichern" and "Verlassen"."""
from driver import Panel


def to_controller(motor_max, extent, pixels):
    # The massage controller's conversion: the ratio as fixed-point text with
    # ten decimals, times the screen distance, truncated.
    ratio = float("%.10f" % (motor_max / extent))
    return int(ratio * pixels)


def expect_once(p, start, **what):
    """Exactly one matching write since `start` (a drag writes once, not per pixel)."""
    got = p.sent(cmd=0xA9, since=start, **what)
    assert len(got) == 1, "expected one write %s, got %d" % (what, len(got))


with Panel(appliance=1) as p:
    p.show_state(17)  # PROGRAM_SESSION_FREE
    p.wait_for("massageController.requestedMotorPosition1.max", 600)
    p.wait_for("massageController.nozzlePressure.max", 10)
    p.expect_hidden(name="headerLogo")  # full-screen view
    track = p.find(name="nozzleTrack")
    upper = p.find(name="nozzleUpper")
    lower = p.find(name="nozzleLower")
    lane = track["h"] / 2
    # Both nozzles start at motor position 0: the head end, the outer edges.
    assert abs(upper["x"] + upper["w"] / 2 - track["x"]) < 1.5, (upper, track)
    assert abs(lower["y"] + lower["h"] / 2 - (track["y"] + track["h"])) < 1.5, (lower, track)

    # Upper nozzle 300 px towards the feet and 100 px in towards the centre.
    cx, cy = round(upper["x"] + upper["w"] / 2), round(upper["y"] + upper["h"] / 2)
    p.mark()
    start = p._cursor
    p.drag(cx, cy, cx + 300, cy + 100, steps=15, duration=0.8)
    m1 = to_controller(600, track["w"], 300)
    m2 = to_controller(200, lane, 100)
    p.expect_sent(cmd=0xA9, param=10023, value=m1)
    p.expect_sent(cmd=0xA9, param=10024, value=m2)
    p.expect_not_sent(cmd=0xA9, param=10025, within=0.5)
    expect_once(p, start, param=10023)
    expect_once(p, start, param=10024)
    p.wait_for("massageController.requestedMotorPosition1.value", m1)
    p.wait_for("massageController.requestedMotorPosition2.value", m2)
    # Both nozzles share motor 1: the lower one stands at the new place too,
    # and the upper one stays where the finger left it.
    moved_upper = p.find(name="nozzleUpper")
    moved_lower = p.find(name="nozzleLower")
    assert abs(moved_upper["x"] - (upper["x"] + 300)) < 2, moved_upper
    assert abs(moved_upper["y"] - (upper["y"] + 100)) < 2, moved_upper
    assert abs(moved_lower["x"] - moved_upper["x"]) < 1, moved_lower
    # The nozzles drive there; the ghosts follow the reported positions.
    p.wait_for("massageController.currentMotorPosition1.value", m1, timeout=6)
    p.wait_for("massageController.currentMotorPosition2.value", m2, timeout=6)

    def ghost_at_upper(_):
        g = p.find(name="ghostUpper")
        return abs(g["x"] - moved_upper["x"]) < 2 and abs(g["y"] - moved_upper["y"]) < 2
    p.wait_for("true", ghost_at_upper, timeout=3)

    # The lower nozzle straight up by 80 px: motor 3 only.
    lx, ly = round(moved_lower["x"] + moved_lower["w"] / 2), round(moved_lower["y"] + moved_lower["h"] / 2)
    p.mark()
    p.drag(lx, ly, lx, ly - 80, steps=8, duration=0.5)
    p.expect_sent(cmd=0xA9, param=10025, value=to_controller(200, lane, 80), count=1)
    p.expect_not_sent(cmd=0xA9, param=10023, within=0.5)

    # Intensity: one write of the chosen step, the reported value marked.
    p.mark()
    p.click(name="pressure7")
    p.expect_sent(cmd=0xA9, param=10000, value=7, message2=1)
    p.wait_for("massageController.nozzlePressure.value", 7)
    # A new maximum rebuilds the steps (1 … max); the pressure is limited with it.
    p.sim("param 10000 max=6 value=6")
    p.expect_hidden(name="pressure7")
    p.find(name="pressure6")
    p.sim("param 10000 max=10")
    p.find(name="pressure10")

    # Duration is chosen here and sent with the point: no write before.
    p.mark()
    p.click(name="durationUp")
    p.click(name="durationUp")
    p.find(text="12 s")
    p.expect_not_sent(cmd=0xA9, param=10053, within=0.5)
    p.click("Punkt speichern")
    p.expect_sent(cmd=0xA9, param=10053, value=12, message2=1, count=1)
    p.find(text="Gespeicherte Punkte: 1", timeout=3)

    p.mark()
    p.click("Verlassen")
    p.expect_sent(cmd=0xA9, param=10017, value=19)  # STOP_PROGRAMMING
    p.wait_screen("LoginView.qml", timeout=5)
