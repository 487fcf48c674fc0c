"""Clinic header: the water temperature in the display unit with its border
level, refreshed once a minute; the Bluetooth icon per reported state; the
"Expert Modus" button (login screen only) whose correct code asks for the
free programme session."""
# ctest-timeout: 180
import time

from driver import Panel

WATER = 10014  # current water temperature, reported in tenths of a degree

with Panel(appliance=2) as p:
    p.show_state(18)
    # 36.5 °C from the boards, shown in whole degrees; below 39 no warm border.
    p.expect_visible("37 °C", within="headerWaterTemperature")
    assert p.eval("waterTemperatureLevel", scope="header") == 0

    # A new report shows at the next refresh, within a minute: 40.5 °C is
    # shown as 41 and reaches the last of the three borders (39, 40, 41).
    t0 = time.monotonic()
    p.sim("param %d value=405" % WATER)
    p.expect_visible("41 °C", within="headerWaterTemperature", timeout=65)
    p.log("water temperature refreshed after %.1f s" % (time.monotonic() - t0))
    assert p.eval("waterTemperatureLevel", scope="header") == 3

    # Bluetooth: hidden while off, one icon per state.
    p.sim("bluetooth 0")
    p.expect_hidden(name="headerBluetoothIcon")
    for state, icon in ((1, "bluetooth_white.svg"), (2, "bluetooth_paired_white.svg"),
                        (6, "bluetooth_stream_white.svg")):
        p.sim("bluetooth %d" % state)
        p.expect_visible(name="headerBluetoothIcon")
        p.wait_for("String(source)", lambda s, icon=icon: s.endswith("/" + icon),
                   scope="headerBluetoothIcon")
    p.sim("bluetooth 0")
    p.expect_hidden(name="headerBluetoothIcon")

    # Expert mode: only on the login screen; its code asks for state 17.
    p.click("Expert Modus")
    p.wait_for_popup("loginPopup")
    p.mark()
    p.type_digits("1234", within="loginPopup")
    p.click("OK", within="loginPopup")
    p.expect_sent(cmd=0x89, param=10029, action="VERIFY", value=1234)
    p.expect_sent(cmd=0xA9, param=10017, value=17)
    p.expect_sent(cmd=0x89, param=10029, action="NOP")
    p.wait_for_popup("loginPopup", False)
    p.wait_screen("IndividuallyMassageView.qml")

    # Elsewhere the key-lock button stays, the expert button does not.
    p.show_state(3)
    p.expect_visible(name="headerKeyLockButton")
    p.expect_hidden("Expert Modus")
