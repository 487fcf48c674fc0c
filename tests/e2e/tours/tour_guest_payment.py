"""Paying for a session: with the PIN switch a wrong code keeps the PIN
pop-up open with the field cleared and the right one starts; with the NFC
switch the card pop-up waits for a card, its cancel returns to the ready
screen, a card with credit pays."""
# ctest-timeout: 180
from driver import Panel, TourError

LOUNGE = (1 << 2) | (1 << 3) | (1 << 10) | (1 << 11) | (1 << 22)
PIN = 1 << 0
NFC = 1 << 7


def choose(p):
    p.show_state(3)
    p.click("Ganzkörper-Massage")
    p.wait_for_popup("startMassagePopup")
    p.mark()
    p.click("Starten", within="startMassagePopup")
    p.expect_sent(cmd=0xA9, param=10017, value=4)


with Panel(appliance=1, switches=LOUNGE | PIN, sim_args=["--session-code", "4711"]) as p:
    choose(p)
    p.wait_for_popup("startMassagePinPopup")
    p.expect_visible("Starte Massage mit PIN-Code")
    p.screenshot("guest-pin-popup")
    p.mark()
    p.type_digits("1111", within="startMassagePinPopup")
    p.click("OK", within="startMassagePinPopup")
    p.expect_sent(cmd=0x89, param=10027, action="VERIFY", value=1111)
    p.expect_visible(name="pinWrongCode")
    p.wait_for_popup("startMassagePinPopup", True)
    if p.eval("deviceController.currentDeviceState.value") != 4:
        raise TourError("a wrong code left PAY_SESSION")
    p.mark()
    p.type_digits("4711", within="startMassagePinPopup")
    p.click("OK", within="startMassagePinPopup")
    # The field was cleared: exactly the four new digits are sent.
    p.expect_sent(cmd=0x89, param=10027, action="VERIFY", value=4711)
    p.wait_screen("SetupSessionView.qml")
    p.wait_for_popup("startMassagePinPopup", False)

    # Cancel on the PIN pop-up goes back to the ready state.
    choose(p)
    p.wait_for_popup("startMassagePinPopup")
    p.mark()
    p.click("Abbrechen", within="startMassagePinPopup")
    p.expect_sent(cmd=0xA9, param=10017, value=3)
    p.wait_for_popup("startMassagePinPopup", False)

with Panel(appliance=1, switches=LOUNGE | NFC) as p:
    choose(p)
    p.wait_for_popup("nfcPayPopup")
    p.expect_visible("NFC-Karte vor den Kartenleser...")
    p.screenshot("guest-nfc-pay-popup")
    p.mark()
    p.click("Abbrechen", within="nfcPayPopup")
    p.expect_sent(cmd=0xA9, param=10017, value=3)
    p.wait_for_popup("nfcPayPopup", False)
    p.wait_for("deviceController.currentDeviceState.value", 3)

    # Again, and this time a card with three sessions pays.
    choose(p)
    p.wait_for_popup("nfcPayPopup")
    p.mark()
    p.sim("nfc sessions 3")
    p.wait_screen("SetupSessionView.qml")
    p.wait_for_popup("nfcPayPopup", False)
    p.expect_not_sent(cmd=0xA9, param=10017, value=3, within=0.3)
