"""Set-up setters outside the big views, and the views without a menu entry.
The quick-start switch writes the set-up switches with only bit 22 changed.
In the card view body size and shoulder width are written at once as the
lounger's own values (10002, 10031), shown as reported, and the next card
write carries them before the credit. The screen view (set into the view
loader) turns the window with bit 16 and back, and switches the colour
theme locally without a telegram; the network view writes a Bluetooth name
typed on its keyboard (raw parameter 326, padded to 21 bytes) and the
Bluetooth switch (bit 11)."""
from driver import Panel, TourError

BASE = (1 << 2) | (1 << 3) | (1 << 10) | (1 << 11) | (1 << 22)
QUICK_START, ROTATE, BLUETOOTH = 1 << 22, 1 << 16, 1 << 11


def toggle(p, name, word, checked):
    """A switch tapped: one write of the whole word, then shown as reported."""
    p.mark()
    p.click(name=name)
    p.expect_sent(cmd=0xA9, param=10028, value=word, count=1)
    p.wait_for("checked", checked, scope=name)


def load_view(p, view):
    """A view no menu entry opens, set into the set-up view loader."""
    p.eval("currentView = '%s'" % view, scope="MainView.qml")
    p.expect_visible(name=view)


with Panel(appliance=1, switches=BASE, sim_args=["--setup-code", "1234"]) as p:
    p.enter_setup()
    switches = BASE

    p.click("Schnellstart-Buttons", within="setupNavigation")
    p.expect_visible(name="QuickstartButtonsView.qml")
    p.wait_for("checked", True, scope="quickStartToggle")
    switches &= ~QUICK_START
    toggle(p, "quickStartToggle", switches, False)
    p.wait_for("deviceController.switchQuickStartOn", False)

    # Card view: 175 cm and 160 (medium) reported.
    p.click("Kundenkarte erstellen", within="setupNavigation")
    p.expect_visible(name="RechargeCreditView.qml")
    p.expect_visible("175 cm", within="bodySizeSpin")
    p.mark()
    p.click(name="spinUp", within="bodySizeSpin")
    p.expect_sent(cmd=0xA9, param=10002, value=176, count=1)
    p.expect_visible("176 cm", within="bodySizeSpin")
    p.wait_for("checked", True, scope="shoulderWidth160")
    p.mark()
    p.click(name="shoulderWidth170")
    p.expect_sent(cmd=0xA9, param=10031, value=170, count=1)
    p.wait_for("checked", True, scope="shoulderWidth170")
    p.wait_for("checked", False, scope="shoulderWidth160")
    # The card written next carries both, then two sessions.
    p.click(name="creditButton")
    p.wait_for_popup("nfcCreditSetCreditPopup")
    p.click(name="creditTypeSessions", within="nfcCreditSetCreditPopup")
    p.click(name="keypadDigit2", within="nfcCreditSetCreditPopup")
    p.click("OK", within="nfcCreditSetCreditPopup")
    p.wait_for_popup("nfcCreditSetCreditPopup", False)
    p.click(name="writeCardButton")
    p.wait_for_popup("nfcCreditRechargePopup")
    p.mark()
    p.sim("nfc sessions 1")
    p.expect_sent(cmd=0xA9, param=10002, value=176)
    p.expect_sent(cmd=0xA9, param=10031, value=170)
    p.expect_sent(cmd=0xA9, param=10049, action="WRITE", value=2, type=10)
    p.wait_for_popup("nfcCreditRechargePopup", False)

    # Screen view: turned and back; the theme is the panel's own choice.
    load_view(p, "ScreenSetupView.qml")
    toggle(p, "rotateToggle", switches | ROTATE, True)
    p.wait_for("rotation", 180, scope="rootContent")
    toggle(p, "rotateToggle", switches, False)
    p.wait_for("rotation", 0, scope="rootContent")
    p.expect_visible("Lounge", within="themeButton")
    for option, theme, text in (("option_1", 1, "Klinik"), ("option_0", 2, "Lounge")):
        p.click(name="themeButton")
        p.expect_visible(name="OptionsSelectView.qml")
        p.mark()
        p.click(name=option)
        p.wait_for("StyleController.theme", theme)
        p.wait_for("checked", True, scope=option)
        p.expect_not_sent(cmd=0xA9, within=0.5)
        p.click(name="headerBackButton")     # steps out of the choice only
        p.expect_hidden(name="OptionsSelectView.qml")
        p.expect_visible(text, within="themeButton")

    # Network view: the Bluetooth name, then Bluetooth off.
    load_view(p, "NetworkSettingsView.qml")
    p.wait_for("bluetoothController.bluetoothDeviceName.length > 0", True)
    old = p.eval("bluetoothController.bluetoothDeviceName")
    p.expect_visible(old, within="NetworkSettingsView.qml")
    p.click("Ändern", within="NetworkSettingsView.qml")
    p.wait_for_popup("keyboardPopup")
    p.click("x")
    p.click("y")
    name = (old + "xy")[:21]
    p.mark()
    p.click("OK", within="keyboardPopup")
    p.wait_for_popup("keyboardPopup", False)
    raw = p.expect_sent(cmd=0xA9, param=326)
    want = "4601" + (name.encode("latin-1") + b"\0" * (21 - len(name))).hex()
    if raw["data"].lower() != want:
        raise TourError("device name written as %s, expected %s" % (raw["data"], want))
    p.wait_for("bluetoothController.bluetoothDeviceName", name)
    p.expect_visible(name, within="NetworkSettingsView.qml")
    toggle(p, "bluetoothToggle", switches & ~BLUETOOTH, False)
