"""Quick-start buttons and card recharge. The quick-start view asks for its
parameters on opening; a drag from place 1 onto place 4 and a programme
choice are kept until the view is left, then written once in their new
order. A card is written only after the reader reported it (READ): body
size, shoulder width and the credit (WRITE) go out, WRITTEN closes the
pop-up, and the guest's credit pop-up stays shut in the set-up menus."""
from driver import Panel, TourError



def centre(item):
    return item["x"] + item["w"] / 2, item["y"] + item["h"] / 2


def pack(codes):
    return sum(c << (8 * i) for i, c in enumerate(codes))


with Panel(appliance=1, sim_args=["--setup-code", "1234"]) as p:
    p.enter_setup()
    codes = [4, 50, 100, 1]          # the simulator's configuration, place 1 to 4
    p.wait_for("quickstartButtonInfoModel.rowCount()", 4)

    p.mark()
    p.click("Schnellstart-Buttons", within="setupNavigation")
    p.expect_visible(name="QuickstartButtonsView.qml")
    if not p.sent(cmd=0x89, param=10004):
        p.expect_sent(cmd=0x89, param=10004)
    p.expect_sent(cmd=0x89, param=10037)
    p.expect_visible("Ganzkörper-Massage", within="quickstartTile0")
    p.expect_visible("Fitte Beine", within="quickstartTile1")

    # Place 1 onto place 4: the others move up one place.
    p.mark()
    x0, y0 = centre(p.find(name="quickstartTile0"))
    x1, y1 = centre(p.find(name="quickstartTile3"))
    p.drag(x0, y0, x1, y1, steps=16, duration=0.8)
    codes = codes[1:] + codes[:1]
    p.expect_visible("Fitte Beine", within="quickstartTile0")
    p.expect_visible("Ganzkörper-Massage", within="quickstartTile3")
    p.expect_not_sent(cmd=0xA9, param=10037, within=0.5)

    # A programme for place 2.
    p.click(name="quickstartTile1")
    p.wait_for_popup("quickstartButtonConfigPopup")
    p.click(name="quickstartCode52", within="quickstartButtonConfigPopup")
    p.wait_for_popup("quickstartButtonConfigPopup", False)
    codes[1] = 52
    p.expect_visible("Pure Entspannung", within="quickstartTile1")
    p.expect_not_sent(cmd=0xA9, param=10037, within=0.5)

    # Leaving the view writes the whole configuration once.
    p.mark()
    p.click("Kundenkarte erstellen", within="setupNavigation")
    p.expect_visible(name="RechargeCreditView.qml")
    p.expect_sent(cmd=0xA9, param=10037, value=pack(codes), count=1)

    # Card recharge: nothing to write before a credit is chosen.
    if p.find(name="writeCardButton")["enabled"]:
        raise TourError("a card can be written without a credit")
    p.click(name="creditButton")
    p.wait_for_popup("nfcCreditSetCreditPopup")
    p.click(name="creditTypeMinutes", within="nfcCreditSetCreditPopup")
    p.press_keys("30", "nfcCreditSetCreditPopup")
    p.click("OK", within="nfcCreditSetCreditPopup")
    p.wait_for_popup("nfcCreditSetCreditPopup", False)
    p.expect_visible("30 Minute(n)", within="creditText")

    p.click(name="writeCardButton")
    p.wait_for_popup("nfcCreditRechargePopup")
    p.mark()
    p.expect_not_sent(cmd=0xA9, param=10049, within=0.5)
    p.sim("nfc sessions 2")
    p.expect_sent(cmd=0xA9, param=10002, value=175)
    p.expect_sent(cmd=0xA9, param=10031, value=160)
    p.expect_sent(cmd=0xA9, param=10049, action="WRITE", value=30, type=11)
    p.wait_for_popup("nfcCreditRechargePopup", False)
    p.expect_visible("Karte beschrieben: 30 Minute(n)", within="cardWrittenText")
    p.wait_for_popup("nfcCreditPopup", False, timeout=0.5)
    # One write per card read.
    p.mark()
    p.expect_not_sent(cmd=0xA9, param=10049, within=0.5)
