"""Massage set-up and massage time: the default body area, massage technique,
nozzle speed and shoulder width are written as `def` of their parameters; the longest and
the locked massage time step with UP/DOWN and take a typed number of
minutes only within the parameter's bounds (sent in seconds); the pause
function and the payment mode (bits 0, 5 and 7 of the set-up switches in a
single write) follow what the control unit reports."""
from driver import Panel, TourError

PIN, COIN, NFC = 1 << 0, 1 << 5, 1 << 7
BASE = (1 << 2) | (1 << 3) | (1 << 10) | (1 << 11) | (1 << 22)



def switches_write(p):
    """The one set-up switch write since the mark, as its value."""
    sent = p.expect_sent(cmd=0xA9, param=10028, count=1)
    return sent[0]["param"]["value"]


with Panel(appliance=1, switches=BASE, sim_args=["--setup-code", "1234"]) as p:
    p.enter_setup()
    p.click("Massage-Einstellungen", within="setupNavigation")
    p.expect_visible(name="MassageSetupView.qml")

    # Default body area through its pop-up: only `def` changes.
    p.wait_for("massageController.bodyArea.def", 4)
    p.expect_visible("Ganzkörper-Massage", within="bodyAreaDefButton")
    p.click(name="bodyAreaDefButton")
    p.wait_for_popup("bodyAreaDefPopup")
    p.mark()
    p.click(name="bodyArea5", within="bodyAreaDefPopup")
    p.expect_sent(cmd=0xA9, param=10004, value=4, **{"def": 5})
    p.wait_for("massageController.bodyArea.def", 5)
    p.click("OK", within="bodyAreaDefPopup")
    p.wait_for_popup("bodyAreaDefPopup", False)
    p.expect_visible("Rücken-Massage", within="bodyAreaDefButton")

    # Default massage technique through its pop-up: only `def` changes.
    program = p.eval("massageController.massageProgram")
    p.click(name="massageTechniqueDefButton")
    p.wait_for_popup("massageTechniqueDefPopup")
    p.mark()
    p.click(name="massageTechnique3", within="massageTechniqueDefPopup")
    p.expect_sent(cmd=0xA9, param=10005, value=program["value"], **{"def": 3})
    p.wait_for("massageController.massageProgram.def", 3)
    p.click("OK", within="massageTechniqueDefPopup")
    p.wait_for_popup("massageTechniqueDefPopup", False)
    p.expect_visible("Kreis-Massage", within="massageTechniqueDefButton")

    # Default nozzle speed: one step up, then typed; above max is refused.
    speed = p.eval("massageController.nozzleSpeed")
    p.expect_visible(str(speed["def"]), within="nozzleSpeedDefSpin")
    p.mark()
    p.click(name="spinUp", within="nozzleSpeedDefSpin")
    p.expect_sent(cmd=0xA9, param=10001, **{"def": speed["def"] + speed["step"]})
    p.expect_visible(str(speed["def"] + speed["step"]), within="nozzleSpeedDefSpin")
    p.click(name="spinValue", within="nozzleSpeedDefSpin")
    p.wait_for_popup("numpadPopup")
    p.expect_visible("%d – %d" % (speed["min"], speed["max"]), within="numpadPopup")
    # A digit above max is refused: the field stays empty, OK stays off.
    p.press_keys(str(speed["max"] + 1), "numpadPopup")
    if p.find(name="popupOkButton", within="numpadPopup")["enabled"]:
        raise TourError("numpad accepts %d above the maximum %d" % (speed["max"] + 1, speed["max"]))
    p.press_keys(str(speed["min"]), "numpadPopup")
    p.mark()
    p.click("OK", within="numpadPopup")
    p.expect_sent(cmd=0xA9, param=10001, **{"def": speed["min"]})
    p.wait_for_popup("numpadPopup", False)

    # Default shoulder width: the choices come from the record's bounds.
    p.mark()
    p.click(name="shoulderWidthDef150")
    p.expect_sent(cmd=0xA9, param=10031, value=160, **{"def": 150})
    p.expect_hidden(name="shoulderWidthDef180")

    # Massage times: 30 and 15 minutes reported (1800 s, 900 s).
    p.click("Massagezeit/Gerätezugang", within="setupNavigation")
    p.expect_visible(name="MassageTimeView.qml")
    p.expect_visible("30 min", within="maxMassageTimeSpin")
    p.expect_visible("15 min", within="lockedMassageTimeSpin")
    p.mark()
    p.click(name="spinUp", within="maxMassageTimeSpin")
    p.expect_sent(cmd=0xA9, param=10011, action="UP")
    p.expect_visible("31 min", within="maxMassageTimeSpin")
    p.click(name="spinDown", within="lockedMassageTimeSpin")
    p.expect_sent(cmd=0xA9, param=10012, action="DOWN")
    p.expect_visible("14 min", within="lockedMassageTimeSpin")

    # Typed minutes: 5 … 60 allowed; "70" stops at "7", 45 goes out as 2700 s.
    p.click(name="spinValue", within="maxMassageTimeSpin")
    p.wait_for_popup("numpadPopup")
    p.expect_visible("5 – 60 min", within="numpadPopup")
    p.press_keys("70", "numpadPopup")
    p.expect_visible("7 min", within="numpadPopup")
    p.click(name="keypadDelete", within="numpadPopup")
    p.press_keys("45", "numpadPopup")
    p.mark()
    p.click("OK", within="numpadPopup")
    p.expect_sent(cmd=0xA9, param=10011, value=2700)
    p.expect_visible("45 min", within="maxMassageTimeSpin")

    # Pause function off (reported on).
    p.mark()
    p.click(name="pauseModeToggle")
    p.expect_sent(cmd=0xA9, param=10042, value=0)
    p.wait_for("massageController.pauseMode.value", 0)

    # Guests set the time themselves: switch 6, the others as reported.
    p.mark()
    p.click(name="timeSettingToggle")
    v = switches_write(p)
    if v != BASE | (1 << 6):
        raise TourError("time setting wrote switches %#x" % v)
    p.wait_for("deviceController.switchTimeSetting", True)

    # Payment mode: each choice is one write of all three bits.
    p.mark()
    p.click(name="paymentPin")
    v = switches_write(p)
    if v & (PIN | COIN | NFC) != PIN or v & ~(PIN | COIN | NFC) != BASE | (1 << 6):
        raise TourError("PIN code mode wrote switches %#x" % v)
    p.wait_for("deviceController.switchPinCodeEnabled", True)
    p.mark()
    p.click(name="paymentCoin")
    v = switches_write(p)
    if v & (PIN | COIN | NFC) != COIN or v & ~(PIN | COIN | NFC) != BASE | (1 << 6):
        raise TourError("payment mode wrote switches %#x" % v)
    p.wait_for("deviceController.switchPayment", True)
    p.mark()
    p.click(name="paymentNfc")
    v = switches_write(p)
    if v & (PIN | COIN | NFC) != NFC:
        raise TourError("NFC credit mode wrote switches %#x" % v)
    p.wait_for("deviceController.switchNfcTagCreditFunction", True)
    p.mark()
    p.click(name="paymentFree")
    v = switches_write(p)
    if v & (PIN | COIN | NFC) != 0:
        raise TourError("free mode wrote switches %#x" % v)
