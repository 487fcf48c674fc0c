"""Clinic device: the key-lock button's correct code opens the key-lock
pop-up, not the set-up menus; its toggle writes the key-lock switch, the
intensity limits step while the lock is on, and the DEMO button is hidden
while the lock is on."""
from driver import Panel

KEY_LOCK = 1 << 13
DEMO = 1 << 20
# LED spa, massage settings, audio, Bluetooth, quick start and the demo mode.
SWITCHES = (1 << 2) | (1 << 3) | (1 << 10) | (1 << 11) | (1 << 22) | DEMO

with Panel(appliance=2, switches=SWITCHES) as p:
    p.show_state(3)
    p.expect_visible("DEMO")
    p.click(name="headerKeyLockButton")
    p.wait_for_popup("loginPopup")
    p.mark()
    p.type_digits("1234", within="loginPopup")
    p.click("OK", within="loginPopup")
    p.expect_sent(cmd=0x89, param=10029, action="VERIFY", value=1234)
    p.expect_sent(cmd=0x89, param=10029, action="NOP")
    p.wait_for_popup("keyLockPopup", True)
    p.wait_for_popup("loginPopup", False)
    p.expect_not_sent(cmd=0xA9, param=10017, within=0.5)
    p.wait_screen("ReadyStateView.qml", timeout=0.1)

    # Locking: the toggle writes the set-up switches with the key-lock bit.
    p.mark()
    p.click(name="keyLockToggle")
    written = p.expect_sent(cmd=0xA9, param=10028)
    assert written["param"]["value"] & KEY_LOCK, "key-lock bit not set in %s" % written
    assert written["param"]["value"] & DEMO, "the other switches must stay: %s" % written
    p.wait_for("deviceController.switchKeyLock", True)

    # With the lock on, the intensity limits step with UP and DOWN actions.
    for slider, param, button, action in (("keyLockMaxIntensity", 10057, "sliderDown", "DOWN"),
                                          ("keyLockStartIntensity", 10043, "sliderUp", "UP")):
        p.wait_for("enabled", True, scope=slider)
        p.mark()
        p.click(name=button, within=slider)
        p.expect_sent(cmd=0xA9, param=param, action=action, count=1)
    p.click("OK", within="keyLockPopup")
    p.wait_for_popup("keyLockPopup", False)
    p.expect_hidden("DEMO")

    # Unlocked by the control unit: DEMO comes back.
    p.sim("param 10028 value=%d" % SWITCHES)
    p.wait_for("deviceController.switchKeyLock", False)
    p.expect_visible("DEMO")
