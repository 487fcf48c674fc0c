"""Session settings, aroma: the switch asks for level 1 (code 257) and off
(0); the level slider dragged to its end sends level 3 (259) once."""
from driver import Panel

AROMA = 10038

with Panel(appliance=1) as p:
    p.sim("param %d value=0" % AROMA)
    p.show_state(10)
    p.click(name="accordionHeader3")
    p.click(name="aromaTab")
    p.expect_visible(name="aromaTabView")
    p.wait_for("spaController.aromaProgramValue", 0)

    p.mark()
    p.click(name="aromaToggle")
    p.expect_sent(cmd=0xA9, param=AROMA, value=257, count=1)
    p.wait_for("spaController.aromaProgramValue", 1)

    s = p.find(name="aromaLevelSlider")
    y = s["y"] + s["h"] - 32
    p.mark()
    # From the handle (level 1, at the left end) past the right end.
    p.drag(s["x"] + 64 + 10 + 30, y, s["x"] + s["w"] - 20, y, steps=20, duration=0.8)
    p.expect_sent(cmd=0xA9, param=AROMA, value=259, count=1)
    p.wait_for("spaController.aromaProgramValue", 3)

    p.mark()
    p.click(name="aromaToggle")
    p.expect_sent(cmd=0xA9, param=AROMA, value=0, count=1)
    p.wait_for("spaController.aromaProgramValue", 0)
    p.wait_for("enabled", False, scope="aromaLevelSlider")
