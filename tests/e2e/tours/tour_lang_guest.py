"""The guest picks every shipped language with the header's language button:
the pop-up offers exactly the languages of the guest mask, a tap writes the
language, and the login, ready and session screens then show that
language's texts (no German source text that has a translation of its own).
At the end the guest goes back to German."""
# ctest-timeout: 240
import os
import xml.etree.ElementTree as ET

from driver import TOP, Panel, TourError

# (locale, language value, index among equal names in the pop-up: English
# and American English are both called "English").
SHIPPED = [("en_gb", 1, 0), ("us_en", 24, 1), ("dk_dk", 2, 0), ("nl_nl", 9, 0),
           ("fr_fr", 10, 0), ("it_it", 11, 0), ("es_es", 12, 0), ("pl_pl", 15, 0),
           ("hu_hu", 17, 0), ("lt_lt", 8, 0), ("lv_lv", 7, 0), ("de_de", 0, 0)]
NAMES = {0: "Deutsch", 1: "Englisch", 2: "Dänisch", 7: "Lettisch", 8: "Litauisch",
         9: "Niederländisch", 10: "Französisch", 11: "Italienisch", 12: "Spanisch",
         15: "Polnisch", 17: "Ungarisch", 24: "Englisch"}
GUEST_MASK = sum(1 << value for _l, value, _i in SHIPPED)
SCREENS = [(18, "LoginView.qml"), (3, "ReadyStateView.qml"), (5, "SessionView.qml")]


def translations(locale):
    """{(context, source): translation} of a locale's file; an unfinished or
    empty message maps to None (the German source would show)."""
    out = {}
    path = os.path.join(TOP, "app", "translations", locale + ".ts")
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for m in context.iter("message"):
            t = m.find("translation")
            done = t is not None and t.get("type") is None and t.text
            out[(name, m.findtext("source"))] = t.text if done else None
    return out


def tr(table, source, context="QObject"):
    return table.get((context, source)) or source


def check_screen(p, locale, table, screen):
    texts = set(p.texts())
    settings = tr(table, "Einstellungen", "main")
    if settings not in texts:
        raise TourError("%s in %s: the header's %r is missing; texts %s"
                        % (screen, locale, settings, sorted(texts)))
    # The screen's own texts in that language, not only the header's.
    context = screen[:-len(".qml")]
    own = {tr(table, s, context) for (c, s) in table if c == context}
    if not texts & own:
        raise TourError("%s in %s shows none of its own texts %s; texts %s"
                        % (screen, locale, sorted(own), sorted(texts)))
    if locale == "de_de":
        return
    translated = {t for t in table.values() if t}
    german = {s for (_c, s), t in table.items() if t != s}
    left = sorted(t for t in texts if t in german and t not in translated)
    if left:
        raise TourError("%s in %s still shows German: %s" % (screen, locale, left))


with Panel(appliance=1, backend="software") as p:
    p.sim("param 10036 value=0 min=%d max=%d" % (GUEST_MASK, GUEST_MASK))
    p.wait_for("languageController.language.min", GUEST_MASK)
    p.show_state(18)
    current = "de_de"
    for locale, value, index in SHIPPED:
        table = translations(current)
        p.click(name="headerLanguageButton")
        p.wait_for_popup("languagePopup")
        offered = sorted(i["text"] for i in p.items()
                         if i.get("popup") == "languagePopup" and i.get("accessibleRole") == "Button"
                         and i.get("text") and i["text"] not in (tr(table, "Abbrechen", "LanguagePopup"),))
        expected = sorted(tr(table, NAMES[v]) for _l, v, _i in SHIPPED)
        if offered != expected:
            raise TourError("language pop-up in %s offers %s, expected %s" % (current, offered, expected))
        p.mark()
        p.click(tr(table, NAMES[value]), within="languagePopup", index=index)
        p.expect_sent(cmd=0xA9, param=10036, value=value)
        p.wait_for("languageController.language.value", value)
        p.wait_for_popup("languagePopup", False)
        p.wait_for("languageController.abbreviation", locale[:2].upper())
        current = locale
        table = translations(locale)
        for state, screen in SCREENS:
            p.show_state(state)
            check_screen(p, locale, table, screen)
        p.show_state(18)
