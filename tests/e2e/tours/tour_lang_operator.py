"""The operator sets the default language in the set-up menus ("Sprache,
Maßeinheiten"): a tap in the pop-up writes only `def` of the language
parameter, the current language stays, and the button shows the reported
default. When the language changes, the set-up menus show that language."""
from driver import Panel, TourError

ALL = sum(1 << v for v in (0, 1, 2, 7, 8, 9, 10, 11, 12, 15, 17, 24))

with Panel(appliance=1, backend="software", sim_args=["--setup-code", "1234"]) as p:
    p.sim("param 10036 value=0 def=0 min=%d max=%d" % (ALL, ALL))
    p.wait_for("languageController.language.min", ALL)
    p.show_state(3)
    p.click("Einstellungen")
    p.wait_for_popup("loginPopup")
    p.type_digits("1234", within="loginPopup")
    p.click("OK", within="loginPopup")
    p.wait_screen("../qml-psm/MainView.qml")
    p.expect_visible(name="LanguageUnitsView.qml")
    p.expect_visible("Deutsch", within="defaultLanguageButton")

    p.click(name="defaultLanguageButton")
    p.wait_for_popup("setDefaultLanguagePopup")
    p.mark()
    p.click(name="defaultLanguage10")
    # Only def changes: the current language and both masks stay as reported.
    p.expect_sent(cmd=0xA9, param=10036, value=0, min=ALL, max=ALL, **{"def": 10})
    p.wait_for("languageController.defaultLanguage", 10)
    p.click("OK", within="setDefaultLanguagePopup")
    p.wait_for_popup("setDefaultLanguagePopup", False)
    p.expect_visible("Französisch", within="defaultLanguageButton")
    if p.eval("languageController.language.value") != 0:
        raise TourError("setting the default language changed the current language")

    # A language change re-translates the set-up menus at once.
    p.sim("param 10036 value=11")
    p.wait_for("languageController.language.value", 11)
    p.wait_screen("../qml-psm/MainView.qml")
    for text in ("Lingua, unità di misura", "Lingua predefinita", "Francese", "Indietro"):
        p.expect_visible(text)
