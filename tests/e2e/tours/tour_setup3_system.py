"""System set-up and operating hours. The set-point water temperature and the
pressure limiter's temperature and lowering step with UP/DOWN (the record as
last reported, only the action changed) and show the value the unit reports
back; typed limiter values are written as values. "Wartung erledigt" and the
system reset each act only after their pop-up's "Ja" ("Nein" sends nothing):
the service hours are written as 0, the reset is RESET of the device state,
after which the unit restarts and reports its factory values. The follow-up
times of the cooling valve and the ambient light step by their record's step
and are written as values."""
from driver import Panel



# (spin box, parameter, arrow, action, value in the write, shown after the report)
STEPS = [
    ("setpointTemperatureSpin", 10013, "spinUp", "UP", 370, "37.5 °C"),
    ("setpointTemperatureSpin", 10013, "spinDown", "DOWN", 375, "37.0 °C"),
    ("setpointTemperatureSpin", 10013, "spinUp", "UP", 370, "37.5 °C"),
    ("limiterTemperatureSpin", 10059, "spinUp", "UP", 38, "39 °C"),
    ("limiterTemperatureSpin", 10059, "spinDown", "DOWN", 39, "38 °C"),
    ("limiterLoweringSpin", 10060, "spinUp", "UP", 2, "3"),
    ("limiterLoweringSpin", 10060, "spinDown", "DOWN", 3, "2"),
]
# (spin box, parameter, typed, shown after the report)
TYPED = [
    ("limiterTemperatureSpin", 10059, "42", "42 °C"),
    ("limiterLoweringSpin", 10060, "5", "5"),
]
# Follow-up times, 60 s and 120 s in steps of 10 s: (spin box, parameter, arrow, written, shown)
FOLLOW_UP = [
    ("coolingValveSpin", 10044, "spinUp", 70, "70 s"),
    ("ambientLightSpin", 10045, "spinDown", 110, "110 s"),
]


with Panel(appliance=1, sim_args=["--setup-code", "1234"]) as p:
    p.enter_setup()
    p.click("Systemeinstellungen", within="setupNavigation")
    p.expect_visible(name="SystemSetupView.qml")
    p.expect_visible("37.0 °C", within="setpointTemperatureSpin")
    p.expect_visible("38 °C", within="limiterTemperatureSpin")
    p.expect_visible("2", within="limiterLoweringSpin")

    for spin, param, arrow, action, value, after in STEPS:
        p.mark()
        p.click(name=arrow, within=spin)
        p.expect_sent(cmd=0xA9, param=param, action=action, value=value, count=1)
        p.expect_visible(after, within=spin)

    for spin, param, typed, after in TYPED:
        p.click(name="spinValue", within=spin)
        p.wait_for_popup("numpadPopup")
        p.press_keys(typed, "numpadPopup")
        p.mark()
        p.click("OK", within="numpadPopup")
        p.expect_sent(cmd=0xA9, param=param, action="NOP", value=int(typed), count=1)
        p.wait_for_popup("numpadPopup", False)
        p.expect_visible(after, within=spin)

    # Operating hours: the simulator reports 56 h since the last service.
    p.click("Betriebszeiten", within="setupNavigation")
    p.expect_visible(name="OperatingHoursView.qml")
    p.expect_visible("56 h", within="serviceHoursText")
    p.click(name="serviceDoneButton")
    p.wait_for_popup("resetPopup")
    p.mark()
    p.click("Nein", within="resetPopup")
    p.wait_for_popup("resetPopup", False)
    p.expect_not_sent(cmd=0xA9, param=10008, within=0.5)
    p.expect_visible("56 h", within="serviceHoursText")
    p.click(name="serviceDoneButton")
    p.wait_for_popup("resetPopup")
    p.mark()
    p.click("Ja", within="resetPopup")
    p.expect_sent(cmd=0xA9, param=10008, value=0, count=1)
    p.wait_for_popup("resetPopup", False)
    p.expect_visible("0 h", within="serviceHoursText")

    for spin, param, arrow, value, after in FOLLOW_UP:
        p.mark()
        p.click(name=arrow, within=spin)
        p.expect_sent(cmd=0xA9, param=param, value=value, count=1)
        p.expect_visible(after, within=spin)

    # System reset: "Nein" sends nothing, "Ja" RESET of the device state.
    p.click("Systemeinstellungen", within="setupNavigation")
    p.expect_visible(name="SystemSetupView.qml")
    p.expect_visible("37.5 °C", within="setpointTemperatureSpin")
    p.click(name="resetSystemButton")
    p.wait_for_popup("resetPopup")
    p.mark()
    p.click("Nein", within="resetPopup")
    p.wait_for_popup("resetPopup", False)
    p.expect_not_sent(cmd=0xA9, param=10017, within=0.5)
    p.expect_visible(name="SystemSetupView.qml")
    p.click(name="resetSystemButton")
    p.wait_for_popup("resetPopup")
    p.mark()
    p.click("Ja", within="resetPopup")
    p.expect_sent(cmd=0xA9, param=10017, action="RESET", count=1)
    # The unit restarts: reference run, then the login screen.
    p.wait_screen("LoginView.qml", timeout=10)
    # Back in the menus, the views show the factory values.
    p.enter_setup()
    p.click("Systemeinstellungen", within="setupNavigation")
    p.expect_visible("37.0 °C", within="setpointTemperatureSpin")
    p.expect_visible("38 °C", within="limiterTemperatureSpin")
    p.expect_visible("2", within="limiterLoweringSpin")
    p.click("Betriebszeiten", within="setupNavigation")
    p.expect_visible("56 h", within="serviceHoursText")
    p.expect_visible("60 s", within="coolingValveSpin")
