"""Set-up menu: after the operator login every entry of the navigation
column opens its view (one at a time, the first one the language view); the
spa entry is there only while the LED spa or the audio switch is on; the
back button steps out of a sub-view first and then asks for SESSION_LOGIN."""
from driver import Panel, TourError

ENTRIES = [
    ("Kundenkarte erstellen", "RechargeCreditView.qml"),
    ("Sprache, Maßeinheiten", "LanguageUnitsView.qml"),
    ("Massage-Einstellungen", "MassageSetupView.qml"),
    ("Massagezeit/Gerätezugang", "MassageTimeView.qml"),
    ("Schnellstart-Buttons", "QuickstartButtonsView.qml"),
    ("Berechtigungen im Betrieb", "AuthorizationsInOperationView.qml"),
    ("Spa-Einstellungen", "SpaSetupView.qml"),
    ("Systemeinstellungen", "SystemSetupView.qml"),
    ("Betriebszeiten", "OperatingHoursView.qml"),
    ("Aktuelle Warnungen", "CurrentWarningsView.qml"),
    ("Fehlerhistorie", "ErrorHistoryView.qml"),
    ("Geräte-Info", "DeviceInfoCustomerServiceView.qml"),
    ("Servicetechnik-Einstellungen", "ServiceEngineeringView.qml"),
]
VIEWS = [v for _, v in ENTRIES]
LED_SPA, AUDIO = 1 << 2, 1 << 10
# Massage settings, Bluetooth and quick start on; LED spa and audio off.
NO_SPA = (1 << 3) | (1 << 11) | (1 << 22)


def entry(p, view):
    return p.find(name="menuEntry_" + view.replace(".qml", ""))


def open_entry(p, text, view):
    """Scrolls the navigation column if the entry lies below it, then taps it."""
    nav = p.find(name="setupNavigation")
    item = entry(p, view)
    tries = 0
    while item["y"] + item["h"] > nav["y"] + nav["h"] and tries < 5:
        x = nav["x"] + nav["w"] / 2
        p.drag(x, nav["y"] + nav["h"] - 40, x, nav["y"] + 100, steps=12, duration=0.6)
        item = entry(p, view)
        tries += 1
    p.click(text, within="setupNavigation")
    p.expect_visible(name=view)
    names = visible_names(p)
    shown = [v for v in VIEWS if v != view and v in names]
    if shown:
        raise TourError("%s shown together with %s" % (view, shown))


def visible_names(p):
    return {i["name"] for i in p.items() if i.get("name")}


with Panel(appliance=1, switches=NO_SPA, sim_args=["--setup-code", "1234"]) as p:
    p.enter_setup()
    p.expect_visible(name="LanguageUnitsView.qml")
    # Every entry is at least a fingertip high.
    for text, view in ENTRIES:
        if view == "SpaSetupView.qml":
            continue
        if entry(p, view)["h"] < 60:
            raise TourError("menu entry %r is lower than 60 px" % text)

    # Both switches off: no spa entry; either one on brings it back.
    p.expect_hidden(name="menuEntry_SpaSetupView")
    p.sim("param 10028 value=%d" % (NO_SPA | AUDIO))
    p.wait_for("deviceController.switchAudioActive", True)
    p.expect_visible(name="menuEntry_SpaSetupView")
    p.sim("param 10028 value=%d" % NO_SPA)
    p.wait_for("deviceController.switchAudioActive", False)
    p.expect_hidden(name="menuEntry_SpaSetupView")
    p.sim("param 10028 value=%d" % (NO_SPA | LED_SPA))
    p.wait_for("deviceController.switchLedSpaActivated", True)
    p.expect_visible(name="menuEntry_SpaSetupView")

    for text, view in ENTRIES:
        open_entry(p, text, view)
    # "Massageprogramme" is no entry.
    p.expect_hidden("Massageprogramme")

    # The spa view closes when its entry goes away.
    open_entry(p, "Spa-Einstellungen", "SpaSetupView.qml")
    p.sim("param 10028 value=%d" % NO_SPA)
    p.expect_visible(name="LanguageUnitsView.qml")
    p.expect_hidden(name="SpaSetupView.qml")

    # Back: out of the licence viewer first, then the set-up menu is left.
    open_entry(p, "Geräte-Info", "DeviceInfoCustomerServiceView.qml")
    p.click(name="openLicensesButton")
    p.expect_visible(name="SoftwareLicenseInfoView.qml")
    p.mark()
    p.click("Zurück")
    p.expect_hidden(name="SoftwareLicenseInfoView.qml")
    p.expect_visible(name="DeviceInfoCustomerServiceView.qml")
    p.expect_not_sent(cmd=0xA9, param=10017, within=0.5)
    p.click("Zurück")
    p.expect_sent(cmd=0xA9, param=10017, value=18)   # SESSION_LOGIN
    p.wait_screen("LoginView.qml")
