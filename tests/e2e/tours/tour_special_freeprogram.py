"""Free program screen (no device state shows it and no screen opens it, so
the tour loads it into the screen loader):
pressure and speed as UP/DOWN actions, mirrored or synchronised nozzles as
the massage program, leaving with READY_IDLE."""
from driver import Panel

with Panel(appliance=1) as p:
    p.show_state(3)
    p.eval("source = 'FreeProgramSessionView.qml'", scope="screenLoader")
    p.find(text="Freies Programm")  # the log names the state's screen, not this one
    p.wait_for("massageController.nozzlePressure.value", 5)
    p.find(text="5", within="pressureSpin")

    cases = [  # (spin box, button, parameter, action)
        ("pressureSpin", "spinUp", 10000, "UP"),
        ("pressureSpin", "spinDown", 10000, "DOWN"),
        ("speedSpin", "spinUp", 10001, "UP"),
        ("speedSpin", "spinDown", 10001, "DOWN"),
    ]
    for spin, button, param, action in cases:
        p.mark()
        p.click(name=button, within=spin)
        p.expect_sent(cmd=0xA9, param=param, action=action, count=1)
    # The unit's step moved the pressure up and down again: shown as reported.
    p.wait_for("massageController.nozzlePressure.value", 5)

    for button, program in (("synchronisedButton", 2), ("mirroredButton", 1)):
        p.mark()
        p.click(name=button)
        p.expect_sent(cmd=0xA9, param=10005, value=program, message2=1)
        p.wait_for("massageController.massageProgram.value", program)
        p.wait_for("checked", True, scope=button)

    p.mark()
    p.click("Verlassen")
    p.expect_sent(cmd=0xA9, param=10017, value=3)
    p.screenshot("special_freeprogram")
