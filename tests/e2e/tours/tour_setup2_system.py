"""System set-up: a login time-out moves by its step up to its maximum and no
further (the up arrow stops there and a typed value above it is refused),
and a set-up switch toggled on and off writes exactly its bit each time."""
from driver import Panel

DEFAULT_SWITCHES = (1 << 2) | (1 << 3) | (1 << 10) | (1 << 11) | (1 << 22)
DEMO = 1 << 20


with Panel(appliance=1, sim_args=["--setup-code", "1234"]) as p:
    p.enter_setup()
    p.click("Systemeinstellungen", within="setupNavigation")
    p.expect_visible(name="SystemSetupView.qml")

    # Guest login time-out (10030): one step below its maximum, then up.
    p.sim("param 10030 value=590")
    p.wait_for("deviceController.loginTimeout.value", 590)
    top = p.eval("deviceController.loginTimeout.max")
    p.mark()
    p.click(name="spinUp", within="loginTimeoutSpin")
    p.expect_sent(cmd=0xA9, param=10030, value=top)
    p.wait_for("deviceController.loginTimeout.value", top)
    # At the maximum the arrow sends nothing ...
    p.mark()
    p.click(name="spinUp", within="loginTimeoutSpin")
    p.expect_not_sent(cmd=0xA9, param=10030, within=1.0)
    # ... and the numpad takes no number above it.
    p.click(name="spinValue", within="loginTimeoutSpin")
    p.wait_for_popup("numpadPopup")
    p.press_keys(str(top + 10), "numpadPopup")
    p.click("OK", within="numpadPopup")
    p.expect_not_sent(cmd=0xA9, param=10030, within=1.0)
    p.click("Abbrechen", within="numpadPopup")
    p.wait_for_popup("numpadPopup", False)
    # A typed number within the limits is written as typed.
    p.click(name="spinValue", within="loginTimeoutSpin")
    p.wait_for_popup("numpadPopup")
    p.press_keys("120", "numpadPopup")
    p.mark()
    p.click("OK", within="numpadPopup")
    p.expect_sent(cmd=0xA9, param=10030, value=120)
    p.wait_for("deviceController.loginTimeout.value", 120)

    # A set-up switch on and off: the whole word with only that bit changed.
    p.click("Einstellschalter")
    p.expect_visible(name="switch_switchDemoModeOn")
    p.mark()
    p.click(name="switch_switchDemoModeOn")
    p.expect_sent(cmd=0xA9, param=10028, value=DEFAULT_SWITCHES | DEMO)
    p.expect_not_sent(cmd=0xA9, param=10028, within=0.5)
    p.wait_for("deviceController.switchDemoModeOn", True)
    p.mark()
    p.click(name="switch_switchDemoModeOn")
    p.expect_sent(cmd=0xA9, param=10028, value=DEFAULT_SWITCHES)
    p.expect_not_sent(cmd=0xA9, param=10028, within=0.5)
    p.wait_for("deviceController.switchDemoModeOn", False)
