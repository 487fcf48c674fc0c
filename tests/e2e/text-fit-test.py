#!/usr/bin/python3
"""Every text fits, in every shipped language.

  text-fit-test.py [--appliance N ...] [--locale L ...] [BUILD_DIR]
  text-fit-test.py --self-test      the item checks on small fixtures

One panel per theme (appliance 1 lounge, 2 clinic, 3 US version). In each
screen a device state shows, the panel is switched through every shipped
language (the control unit reports the language parameter), every pop-up
the window holds is opened, in the set-up menu every view it offers is
shown with its pop-ups, and every visible text item is checked:
- it must fit its box: contentWidth may exceed the width by at most 1 px
  unless the item wraps anywhere or elides (word wrapping cannot break a
  word longer than the line), and a text of our own (a source text or a
  translation) must not be elided;
- outside German, it must not show a German source text that has a
  translation of its own in that language (the names of the languages and
  texts that stay the same in every language, such as "OK" or the fixed
  English error lines, aside).
Prints every fault found and fails if there is one.
"""
import os
import sys
import time
import xml.etree.ElementTree as ET

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "tour"))
from driver import STATE_SCREENS, Panel, TourError  # noqa: E402

TOP = os.path.abspath(os.path.join(here, "..", ".."))
TS_DIR = os.path.join(TOP, "app", "translations")

# Locale code -> value of the language parameter (10036).
LOCALES = [("de_de", 0), ("en_gb", 1), ("dk_dk", 2), ("lv_lv", 7), ("lt_lt", 8),
           ("nl_nl", 9), ("fr_fr", 10), ("it_it", 11), ("es_es", 12), ("pl_pl", 15),
           ("hu_hu", 17), ("us_en", 24)]
# Display names of the languages (context QObject): a language list may show
# each language in its own name.
LANGUAGE_NAMES = {"Deutsch", "Englisch", "Dänisch", "Schwedisch", "Norwegisch", "Finnisch",
                  "Estnisch", "Lettisch", "Litauisch", "Niederländisch", "Französisch",
                  "Italienisch", "Spanisch", "Portugiesisch", "Russisch", "Polnisch",
                  "Tschechisch", "Ungarisch"}
# Text.elide: ElideLeft is 0, ElideNone 3.
ELIDE_NONE = 3
# States whose screen stays until another state is reported (the walk order);
# 22 (clean device) exists on the US version only.
WALK_STATES = [3, 18, 5, 11, 13, 16, 17, 1, 6, 8, 22]


def translations(locale):
    """(source texts with a translation of their own, every translation)."""
    sources, shown = set(), set()
    for message in ET.parse(os.path.join(TS_DIR, locale + ".ts")).getroot().iter("message"):
        source = message.findtext("source") or ""
        element = message.find("translation")
        text = element.text if element is not None and element.text else ""
        if element is not None and element.get("type") in ("unfinished", "vanished", "obsolete"):
            text = ""
        shown.add(text)
        if text != source:
            sources.add(source)
    return sources, shown


def check_items(items, locale, german, where):
    faults = []
    sources, shown = german
    for item in items:
        text = item.get("text")
        if not text or item.get("opacity", 1) <= 0 or "contentWidth" not in item:
            continue
        label = "%s [%s]%s %r" % (where, locale, " in " + item["popup"] if item.get("popup") else "",
                                  text)
        # Word wrapping cannot break a word longer than the line: it runs over.
        # Only wrapping anywhere (3, 4) keeps every line inside the box.
        if (item["contentWidth"] > item["w"] + 1 and item.get("wrapMode") not in (3, 4)
                and item.get("elide", ELIDE_NONE) == ELIDE_NONE):
            faults.append("%s: %.0f px wide in a box of %.0f px (%s, objectName %r)"
                          % (label, item["contentWidth"], item["w"], item["type"], item["name"]))
        elif item.get("truncated") and (text in shown or text in sources):
            # Eliding is for data (folder and file names); a text of our own
            # that had to be shortened is cut off.
            faults.append("%s: cut off (elided) in a box of %.0f px (%s, objectName %r)"
                          % (label, item["w"], item["type"], item["name"]))
        # One character is a key cap or a symbol (the keyboard's "h" is no
        # hour unit left in German).
        if (locale != "de_de" and text in sources and text not in shown
                and text not in LANGUAGE_NAMES and len(text) > 1):
            faults.append("%s: German source text shown" % label)
    return faults


def switch_language(p, value, timeout=5.0):
    """Reports the language from the control unit and waits for the screen
    the language change reloads."""
    before = len(p.shown_screens())
    p.sim("param 10036 value=%d" % value)
    p.wait_for("languageController.language.value", value, timeout)
    deadline = time.time() + timeout
    while len(p.shown_screens()) <= before and time.time() < deadline:
        time.sleep(0.03)


def open_all(p, skip):
    """Opens every pop-up the window holds but those in skip (they are checked
    together: the overlay shows them all at once); returns their names."""
    names = sorted({q["name"] for q in p.popups()
                    if q["name"] and not q["opened"] and q["name"] not in skip})
    for name in names:
        try:
            p.invoke(name, "open")
        except TourError as e:
            p.log("pop-up %s did not open: %s" % (name, e))
    time.sleep(0.3)  # enter transitions; contents load on the first open
    return names


def close_all(p, names):
    for name in names:
        try:
            p.invoke(name, "close")
        except TourError:
            pass


def check_setup_views(p, locale, german, appliance, popups_done):
    """The set-up menu's views one after another (each entry the menu shows),
    with the pop-ups they bring."""
    faults = []
    views = p.eval("entries.filter(function (e) { return e.shown && e.view !== \"\" })"
                   ".map(function (e) { return e.view })", scope="MainView.qml")
    for view in views:
        try:
            p.invoke("MainView.qml", "showView", view)
            p.expect_visible(name=view)
        except TourError as e:
            faults.append("appliance %d: set-up view %s did not show: %s" % (appliance, view, e))
            continue
        time.sleep(0.2)  # the view's requests are answered, its lists fill
        where = "appliance %d psm/%s" % (appliance, view)
        faults += check_items(p.items(), locale, german, where)
        opened = open_all(p, popups_done)
        popups_done.update(opened)
        faults += check_items([i for i in p.items() if i.get("popup") in opened],
                              locale, german, where)
        close_all(p, opened)
    return faults


def walk(appliance, locales):
    faults = []
    german = {l: translations(l) for l, _v in locales}
    with Panel(appliance=appliance, backend="software", name="text-fit-%d" % appliance) as p:
        time.sleep(1.0)
        popups_done = {l: set() for l, _v in locales}
        for state in WALK_STATES:
            if state == 22 and appliance != 3:
                continue
            screen = STATE_SCREENS[state]
            try:
                p.show_state(state)
            except TourError as e:
                faults.append("appliance %d: state %d: %s" % (appliance, state, e))
                continue
            for locale, value in locales:
                switch_language(p, value)
                faults += check_items(p.items(), locale, german[locale],
                                      "appliance %d %s" % (appliance, screen))
                # Each pop-up once per language, on the first screen that holds it.
                opened = open_all(p, popups_done[locale])
                popups_done[locale].update(opened)
                faults += check_items([i for i in p.items() if i.get("popup") in opened],
                                      locale, german[locale], "appliance %d" % appliance)
                close_all(p, opened)
                if state == 6:
                    faults += check_setup_views(p, locale, german[locale], appliance,
                                                popups_done[locale])
            if state == 8:
                p.show_state(18)
        faults += ["appliance %d: GUI log: %s" % (appliance, f) for f in p.gui_faults()]
        open(p.gui_log, "w").close()
    return faults


def self_test():
    """check_items on fixture items: (what, item, locale, faults expected)."""
    german = ({"Rot", "h", "Ganzkörper-Massage"}, {"Rød", "t", "Helkropsmassage"})

    def item(text, cw, w=100, wrap=0, elide=ELIDE_NONE, truncated=False):
        return {"text": text, "contentWidth": cw, "w": w, "wrapMode": wrap, "elide": elide,
                "truncated": truncated, "type": "Text", "name": "", "opacity": 1}
    cases = [
        ("fits", item("Rød", 90), "dk_dk", 0),
        ("1 px over is rounding", item("Rød", 101), "dk_dk", 0),
        ("runs over, no wrap", item("Rød", 120), "dk_dk", 1),
        ("runs over, ElideNone (3) is no eliding", item("Rød", 120, elide=3), "dk_dk", 1),
        ("one word longer than a word-wrapped line", item("Rød", 120, wrap=1), "dk_dk", 1),
        ("wraps anywhere", item("Rød", 120, wrap=3), "dk_dk", 0),
        ("own text elided", item("Helkropsmassage", 120, elide=1, truncated=True), "dk_dk", 1),
        ("ElideLeft (0) elides too", item("Helkropsmassage", 120, elide=0, truncated=True),
         "dk_dk", 1),
        ("data elided by design", item("/media/a very long folder", 120, elide=1,
                                       truncated=True), "dk_dk", 0),
        ("German left in Danish", item("Rot", 50), "dk_dk", 1),
        ("German in German", item("Rot", 50), "de_de", 0),
        ("a language name", item("Deutsch", 50), "dk_dk", 0),
        ("a key cap, not the hour unit", item("h", 10), "dk_dk", 0),
        ("invisible", dict(item("Rot", 500), opacity=0), "dk_dk", 0),
    ]
    bad = 0
    for what, it, locale, expected in cases:
        got = check_items([it], locale, german, "fixture")
        if len(got) != expected:
            bad += 1
            print("self-test FAIL %s: %d fault(s) expected, got %s" % (what, expected, got))
    print("self-test: %d case(s), %d failed" % (len(cases), bad))
    return 1 if bad else 0


def main(argv):
    args = argv[1:]
    if args == ["--self-test"]:
        return self_test()
    appliances, wanted = [], []
    while args and args[0].startswith("--"):
        option = args.pop(0)
        if option == "--appliance":
            appliances.append(int(args.pop(0)))
        elif option == "--locale":
            wanted.append(args.pop(0))
        else:
            print(__doc__.strip(), file=sys.stderr)
            return 2
    if args:
        os.environ["VANTO_BUILD_DIR"] = os.path.abspath(args.pop(0))
    locales = [(l, v) for l, v in LOCALES if not wanted or l in wanted]
    faults = []
    started = time.time()
    for appliance in appliances or [1, 2, 3]:
        faults += walk(appliance, locales)
    # One fault per text and place is enough (the same pop-up is seen on
    # every screen).
    unique = list(dict.fromkeys(faults))
    for fault in unique:
        print("FAIL " + fault)
    print("%d fault(s), %.0f s" % (len(unique), time.time() - started))
    return 1 if unique else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
