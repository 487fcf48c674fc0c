"""Session settings, massage: the nozzle pressure dragged across its slider
writes once (the settled value, not one per pixel); the body area changed
through its pop-up, held with "Position halten" and given back; the body
size pop-up and a shoulder width from the user section; an area chosen
while a background program runs ends the program first."""
from driver import Panel

PRESSURE, AREA = 10000, 10004

with Panel(appliance=1) as p:
    p.sim("param %d value=3" % PRESSURE)
    p.sim("param %d value=4" % AREA)
    p.show_state(10)

    # Nozzle pressure: 3 of 1..10, dragged to the right end.
    p.click(name="accordionHeader1")
    p.wait_for("massageController.nozzlePressure.value", 3)
    s = p.find(name="nozzlePressureSlider")
    y = s["y"] + s["h"] - 32
    track = s["w"] - 2 * 74
    x0 = s["x"] + 74 + 28 + (track - 56) * 2 / 9
    p.mark()
    p.drag(x0, y, s["x"] + s["w"] - 80, y, steps=25, duration=1.0)
    p.expect_sent(cmd=0xA9, param=PRESSURE, value=10, message2=1, count=1)
    p.wait_for("massageController.nozzlePressure.value", 10)
    p.expect_visible("10", within="nozzlePressureItem")
    # The arrow asks for one step down (the unit applies it).
    p.mark()
    p.click(name="sliderDown", within="nozzlePressureItem")
    p.expect_sent(cmd=0xA9, param=PRESSURE, action="DOWN", count=1)
    p.wait_for("massageController.nozzlePressure.value", 9)

    # Body area through its pop-up.
    p.click(name="accordionHeader0")
    p.expect_visible("Ganzkörper-Massage", within="bodyAreaRow")
    p.click(name="bodyAreaRow")
    p.wait_for_popup("bodyAreaPopup")
    p.mark()
    p.click("Rücken-Massage", within="bodyAreaPopup")
    p.expect_sent(cmd=0xA9, param=AREA, value=5, message2=1, count=1)
    p.wait_for("checked", True, scope="bodyArea5")
    # Holding the position, then back to the area held before.
    p.mark()
    p.click("Position halten", within="bodyAreaPopup")
    p.expect_sent(cmd=0xA9, param=AREA, value=6, count=1)
    p.wait_for("massageController.holdPositionActive", True)
    p.mark()
    p.click("Position halten", within="bodyAreaPopup")
    p.expect_sent(cmd=0xA9, param=AREA, value=5, count=1)
    p.wait_for("massageController.holdPositionActive", False)
    p.click("OK", within="bodyAreaPopup")
    p.wait_for_popup("bodyAreaPopup", False)
    p.expect_visible("Rücken-Massage", within="bodyAreaRow")

    # The guest's body: the size row opens the root's body-size pop-up, a
    # shoulder width is written as its enumeration value.
    p.click(name="accordionHeader2")
    p.click(name="bodySizeItem")
    p.wait_for_popup("bodySizePopup")
    p.click("OK", within="bodySizePopup")
    p.wait_for_popup("bodySizePopup", False)
    p.mark()
    p.click(name="shoulderWidthL")
    p.expect_sent(cmd=0xA9, param=10031, value=170, count=1)
    p.wait_for("checked", True, scope="shoulderWidthL")

    # While a background program runs, no area is marked; choosing one ends
    # the program first, then writes the area.
    p.sim("param 10048 value=1")
    p.wait_for("massageController.backgroundProgram.value", 1)
    p.click(name="accordionHeader0")
    p.expect_visible("Fitte Beine", within="bodyAreaRow")
    p.click(name="bodyAreaRow")
    p.wait_for_popup("bodyAreaPopup")
    p.wait_for("checked", False, scope="bodyArea5")
    p.mark()
    p.click("Bein-Massage", within="bodyAreaPopup")
    p.expect_sent(cmd=0xA9, param=10048, value=0)
    p.expect_sent(cmd=0xA9, param=AREA, value=3, message2=1)
    p.wait_for("checked", True, scope="bodyArea3")
    p.click("OK", within="bodyAreaPopup")
    p.expect_visible("Bein-Massage", within="bodyAreaRow")
