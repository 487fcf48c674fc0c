"""Language, units and codes: the guests' languages go out as one mask in
`min` of the language parameter (other fields as reported, nothing before
OK, cancel restores the reported ticks), the default language as `def`;
imperial units turn the body size of the card view into inches and the
set-point water temperature into degrees Fahrenheit; both codes
are shown and typed as four digits."""
from driver import Panel, TourError

GUESTS = (1 << 0) | (1 << 1) | (1 << 2) | (1 << 9) | (1 << 10)
OPERATOR = (1 << 25) - 1



with Panel(appliance=1, sim_args=["--setup-code", "1234", "--session-code", "7"]) as p:
    p.wait_for("languageController.language.min", GUESTS)
    p.enter_setup()
    p.expect_visible(name="LanguageUnitsView.qml")
    p.expect_visible("Deutsch, Englisch, Dänisch, Niederländisch, Französisch", within="guestLanguagesText")

    # Ticks are collected: nothing is sent before OK, cancel brings back the report.
    p.click(name="guestLanguagesButton")
    p.wait_for_popup("setLanguagePopup")
    p.mark()
    p.click(name="guestLanguage11", within="setLanguagePopup")   # Italian on
    p.click(name="guestLanguage2", within="setLanguagePopup")    # Danish off
    p.expect_not_sent(cmd=0xA9, param=10036, within=0.5)
    p.click("Abbrechen", within="setLanguagePopup")
    p.wait_for_popup("setLanguagePopup", False)
    p.expect_visible("Deutsch, Englisch, Dänisch, Niederländisch, Französisch", within="guestLanguagesText")

    p.click(name="guestLanguagesButton")
    p.wait_for_popup("setLanguagePopup")
    p.click(name="guestLanguage11", within="setLanguagePopup")
    p.click(name="guestLanguage2", within="setLanguagePopup")
    p.mark()
    p.click("OK", within="setLanguagePopup")
    mask = (GUESTS | (1 << 11)) & ~(1 << 2)
    p.expect_sent(cmd=0xA9, param=10036, value=0, min=mask, max=OPERATOR, **{"def": 0})
    p.wait_for("languageController.language.min", mask)
    p.expect_visible("Deutsch, Englisch, Niederländisch, Französisch, Italienisch", within="guestLanguagesText")

    # The default language is chosen among the guests' languages.
    p.click(name="defaultLanguageButton")
    p.wait_for_popup("setDefaultLanguagePopup")
    p.expect_hidden(name="defaultLanguage2")
    p.mark()
    p.click(name="defaultLanguage11", within="setDefaultLanguagePopup")
    p.expect_sent(cmd=0xA9, param=10036, value=0, min=mask, **{"def": 11})
    p.wait_for("languageController.defaultLanguage", 11)
    p.click("OK", within="setDefaultLanguagePopup")
    p.expect_visible("Italienisch", within="defaultLanguageButton")

    # Units: the card view shows 175 cm, and int(175.5 / 2.54) = 69 inch once imperial is reported.
    p.click("Kundenkarte erstellen", within="setupNavigation")
    p.expect_visible("175 cm", within="bodySizeSpin")
    # The set-point water temperature is reported as 370 with divider 10.
    p.click("Systemeinstellungen", within="setupNavigation")
    p.expect_visible("37.0 °C", within="setpointTemperatureSpin")
    p.click("Sprache, Maßeinheiten", within="setupNavigation")
    p.click(name="unitSystemButton")
    p.wait_for_popup("unitSystemPopup")
    p.mark()
    p.click(name="unitImperial", within="unitSystemPopup")
    sent = p.expect_sent(cmd=0xA9, param=10028)
    if not sent["param"]["value"] & (1 << 12):
        raise TourError("imperial units did not set switch 12: %#x" % sent["param"]["value"])
    p.wait_for("deviceController.switchUnitSystem", True)
    p.click("OK", within="unitSystemPopup")
    p.expect_visible("Imperial (inch, °F)", within="unitSystemButton")
    p.click("Kundenkarte erstellen", within="setupNavigation")
    p.expect_visible("69 inch", within="bodySizeSpin")
    # 37.0 °C shown in whole degrees Fahrenheit: int((37 + 0.5) * 9 / 5 + 32) = 99.
    p.click("Systemeinstellungen", within="setupNavigation")
    p.expect_visible("99 °F", within="setpointTemperatureSpin")

    # Codes: four digits shown, a typed "0042" is sent as 42 and shown again padded.
    p.click("Berechtigungen im Betrieb", within="setupNavigation")
    p.expect_visible("1234", within="setupCodeText")
    p.expect_visible("0007", within="sessionCodeText")
    p.click(name="sessionCodeButton")
    p.wait_for_popup("setCodesPopup")
    p.press_keys("004", "setCodesPopup")
    if p.find(name="popupOkButton", within="setCodesPopup")["enabled"]:
        raise TourError("a three-digit code is accepted")
    p.press_keys("2", "setCodesPopup")
    p.mark()
    p.click("OK", within="setCodesPopup")
    p.expect_sent(cmd=0xA9, param=10027, value=42)
    p.expect_visible("0042", within="sessionCodeText")
    p.click(name="setupCodeButton")
    p.wait_for_popup("setCodesPopup")
    p.press_keys("0815", "setCodesPopup")
    p.mark()
    p.click("OK", within="setCodesPopup")
    p.expect_sent(cmd=0xA9, param=10029, value=815)
    p.expect_visible("0815", within="setupCodeText")
