"""Session settings, beauty light and effect illumination: the beauty light
is switched on as its own colour program and its intensity written in the
record's divider; the effect illumination takes a program and an individual
colour (through "Individuell ...", sent once on OK)."""
from driver import Panel

COLOR, EFFECT = 10039, 10046

with Panel(appliance=1) as p:
    p.sim("param %d value=0 divider=2" % COLOR)
    p.show_state(10)
    p.click(name="accordionHeader3")

    # Beauty light on: program 5, colours cleared.
    p.click(name="beautyLightTab")
    p.expect_visible(name="beautyLightTabView")
    p.wait_for("spaController.beautyLightIntensity", 2)
    p.mark()
    p.click(name="beautyLightToggle")
    p.expect_sent(cmd=0xA9, param=COLOR, value=5, count=1)
    p.wait_for("checked", True, scope="beautyLightToggle")
    # Intensity up: 3 in the divider, the program kept.
    p.mark()
    p.click(name="sliderUp", within="beautyLightTabView")
    p.expect_sent(cmd=0xA9, param=COLOR, value=5, divider=3, count=1)
    p.wait_for("spaController.beautyLightIntensity", 3)
    # Off again.
    p.mark()
    p.click(name="beautyLightToggle")
    p.expect_sent(cmd=0xA9, param=COLOR, value=0, count=1)
    p.wait_for("checked", False, scope="beautyLightToggle")

    # Effect illumination: program "Rainbow" (4), then an individual blue.
    p.click(name="colorLightTab")
    p.click(name="effectIlluminationRow")
    p.wait_for_popup("effectIlluminationPopup")
    p.mark()
    p.click("Rainbow", within="effectIlluminationPopup")
    p.expect_sent(cmd=0xA9, param=EFFECT, value=4, count=1)
    p.wait_for("spaController.effectIlluminationMode", 4)
    p.click(name="effectIlluminationIndividual")
    p.wait_for_popup("effectIlluminationRgbPopup")
    p.wait_for_popup("effectIlluminationPopup", False)
    blue = p.find(name="blueSlider", within="effectIlluminationRgbPopup")
    y = blue["y"] + blue["h"] - 32
    p.mark()
    p.drag(blue["x"] + 30, y, blue["x"] + blue["w"] + 40, y, steps=15)
    p.wait_for("blue", 255, scope="effectIlluminationRgbPopup")
    p.expect_not_sent(cmd=0xA9, param=EFFECT, within=0.5)
    p.click("OK", within="effectIlluminationRgbPopup")
    p.expect_sent(cmd=0xA9, param=EFFECT, value=(4 | (255 << 24)) - (1 << 32), count=1)  # a signed 32-bit field
    p.wait_for("spaController.individualEffectIllumination", True)
    p.expect_visible("Individuell", within="effectIlluminationRow")
    # Cancel sends nothing.
    p.click(name="colorLightRgbRow")
    p.wait_for_popup("colorLightRgbPopup")
    red = p.find(name="redSlider", within="colorLightRgbPopup")
    p.mark()
    p.drag(red["x"] + 30, red["y"] + red["h"] - 32, red["x"] + red["w"] / 2, red["y"] + red["h"] - 32)
    p.click("Abbrechen", within="colorLightRgbPopup")
    p.wait_for_popup("colorLightRgbPopup", False)
    p.expect_not_sent(cmd=0xA9, param=COLOR, within=0.5)
