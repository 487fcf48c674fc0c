"""Login screen quick-start button: shown only while the quick-start switch
is on and neither the PIN code, the NFC credit nor the payment switch is;
a tap asks for the quick-start session (state 23) and marks that it starts
with the individual massage view."""
from driver import Panel

QUICK = 1 << 22
PIN, PAYMENT, NFC = 1 << 0, 1 << 5, 1 << 7

with Panel(appliance=1, switches=QUICK) as p:
    p.show_state(18)
    for switches, shown in ((QUICK, True), (QUICK | PIN, False), (QUICK | NFC, False),
                            (QUICK | PAYMENT, False), (0, False), (QUICK, True)):
        p.sim("param 10028 value=%d" % switches)
        p.wait_for("deviceController.switchQuickStartOn", bool(switches & QUICK))
        if shown:
            p.expect_visible("Schnellstart", within="loginQuickStartButton")
        else:
            p.expect_hidden(name="loginQuickStartButton")

    assert p.eval("massageController.startWithIndividualMassageView()") is False
    p.mark()
    p.click("Schnellstart", within="loginQuickStartButton")
    p.expect_sent(cmd=0xA9, param=10017, value=23, count=1)
    assert p.eval("massageController.startWithIndividualMassageView()") is True
