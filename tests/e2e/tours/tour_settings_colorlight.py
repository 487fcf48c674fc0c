"""Session settings, colour light: a program chosen in its pop-up, an
individual colour sent once on OK (not while the sliders move), the program
intensity one step down, a preset colour; each shown as the control unit
reports it."""
from driver import Panel

COLOR = 10039

with Panel(appliance=1) as p:
    p.show_state(10)
    p.click(name="accordionHeader3")
    p.expect_visible(name="colorLightTabView")

    # Program: "Relax" (2), individual colour bytes cleared.
    p.click(name="colorLightProgramRow")
    p.wait_for_popup("colorLightPopup")
    p.mark()
    p.click("Relax", within="colorLightPopup")
    p.expect_sent(cmd=0xA9, param=COLOR, value=2, count=1)
    p.wait_for("spaController.colorLightMode", 2)
    p.click("OK", within="colorLightPopup")
    p.wait_for_popup("colorLightPopup", False)
    p.expect_visible("Relax", within="colorLightProgramRow")

    # Individual colour: full red, nothing sent while dragging, one write on OK.
    p.click(name="colorLightRgbRow")
    p.wait_for_popup("colorLightRgbPopup")
    red = p.find(name="redSlider", within="colorLightRgbPopup")
    y = red["y"] + red["h"] / 2
    p.mark()
    p.drag(red["x"] + 30, y, red["x"] + red["w"] + 40, y, steps=15)
    p.wait_for("red", 255, scope="colorLightRgbPopup")
    p.expect_not_sent(cmd=0xA9, param=COLOR, within=0.5)
    p.click("OK", within="colorLightRgbPopup")
    p.expect_sent(cmd=0xA9, param=COLOR, value=2 | (255 << 8), count=1)
    p.wait_for_popup("colorLightRgbPopup", False)
    p.wait_for("spaController.individualColorLight", True)
    p.expect_visible("Individuell", within="colorLightProgramRow")

    # Choosing the shown program again clears only the individual colour.
    p.click(name="colorLightProgramRow")
    p.wait_for_popup("colorLightPopup")
    p.mark()
    p.click("Relax", within="colorLightPopup")
    p.expect_sent(cmd=0xA9, param=COLOR, value=2, count=1)
    p.wait_for("spaController.individualColorLight", False)
    p.click("OK", within="colorLightPopup")
    p.wait_for_popup("colorLightPopup", False)

    # Intensity: one step down from the reported one, in the record's step field.
    before = p.eval("spaController.colorLightModeIntensity")
    assert before in (2, 3), "intensity reported: %s" % before
    p.click(name="colorLightIntensityRow")
    p.wait_for_popup("colorLightIntensityPopup")
    p.mark()
    p.click(name="sliderDown", within="colorLightIntensityPopup")
    p.expect_sent(cmd=0xA9, param=COLOR, step=before - 1, value=2, count=1)
    p.wait_for("spaController.colorLightModeIntensity", before - 1)
    p.expect_visible(str(before - 1), within="colorLightIntensityRow")
    p.click("OK", within="colorLightIntensityPopup")
    p.wait_for_popup("colorLightIntensityPopup", False)

    # A preset patch fills the draft; OK sends it as one colour.
    p.click(name="colorLightRgbRow")
    p.wait_for_popup("colorLightRgbPopup")
    p.mark()
    p.click(accessible="RGB 0 60 255", within="colorLightRgbPopup")
    p.wait_for("[red, green, blue]", [0, 60, 255], scope="colorLightRgbPopup")
    p.click("OK", within="colorLightRgbPopup")
    p.expect_sent(cmd=0xA9, param=COLOR, value=(2 | (60 << 16) | (255 << 24)) - (1 << 32), count=1)
    p.wait_for("spaController.colorLightBlue", 255)
