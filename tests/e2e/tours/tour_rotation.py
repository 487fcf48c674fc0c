"""Window rotation: the rotate switch (bit 16) turns the content and the
pop-up overlay by 180 degrees, presses still find their buttons turned, and
the switch off turns everything back."""
from driver import Panel

ROTATE = 1 << 16
BASE = (1 << 2) | (1 << 3) | (1 << 10) | (1 << 11) | (1 << 22)

with Panel(appliance=1, switches=BASE) as p:
    p.show_state(3)
    upright = p.find("Einstellungen")
    p.sim("param 10028 value=%d" % (BASE | ROTATE))
    p.wait_for("deviceController.switchRotateWindow", True)
    p.wait_for("rotation", 180, scope="rootContent")
    turned = p.find("Einstellungen")
    # Upside down: the button sits at the mirrored place.
    assert abs((turned["x"] + turned["w"] / 2) - (1280 - upright["x"] - upright["w"] / 2)) < 3
    assert abs((turned["y"] + turned["h"] / 2) - (800 - upright["y"] - upright["h"] / 2)) < 3
    # A press at the turned place reaches the button; the pop-up turns too.
    p.click("Einstellungen")
    p.wait_for_popup("loginPopup")
    key1 = p.find("1", within="loginPopup")
    key9 = p.find("9", within="loginPopup")
    assert key1["y"] > key9["y"], "the pop-up's keypad is not upside down"
    p.click("Abbrechen", within="loginPopup")
    p.wait_for_popup("loginPopup", False)

    p.sim("param 10028 value=%d" % BASE)
    p.wait_for("deviceController.switchRotateWindow", False)
    p.wait_for("rotation", 0, scope="rootContent")
    back = p.find("Einstellungen")
    assert abs(back["x"] - upright["x"]) < 3 and abs(back["y"] - upright["y"]) < 3
