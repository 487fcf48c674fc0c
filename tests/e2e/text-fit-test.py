#!/usr/bin/python3
"""Every text fits, in every shipped language.

  text-fit-test.py [--appliance N ...] [--locale L ...] [BUILD_DIR]
  text-fit-test.py --self-test      the item checks on small fixtures

One panel per theme (appliance 1 lounge, 2 clinic, 3 US version). In each
screen a device state shows and in those no state shows (set as the state
machine sets a screen, as the gallery does), the panel is switched through
every shipped language (the control unit reports the language parameter),
every pop-up the window holds is opened (those that take a title or a value
from their opener the way their view opens them), in the set-up menu every
view is shown, those without a menu entry too, with their further pages,
sub-views, the licence text and their pop-ups, and every visible text item
is checked. The update screens and the reset screen (an unknown device type;
appliance 1 only, it has no theme) show fixed English only: they are checked
in one language, at the end (the application's update screen is never left,
the reset screen needs vanto started again).
- it must fit its box: contentWidth may exceed the width by at most 1 px
  unless the item wraps anywhere or elides (word wrapping cannot break a
  word longer than the line), and a text of our own (a source text or a
  translation) must not be elided;
- it must not run more than 1 px past the left or right edge of the nearest
  control around it (a button, check box, radio button, drop-down or tab)
  or of the nearest item that clips: a text whose width is never set is as
  wide as its content and passes the first check however long it is. Text
  in content that scrolls sideways, and text scrolled wholly out of a
  clipped box, is left out;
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
import gallery  # noqa: E402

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


# Item types that scroll their content (the content item is their child).
FLICKABLES = ("Flickable", "ListView", "GridView", "PathView", "TableView")
# Accessible roles of the controls a finger presses: a tile with its label.
CONTROL_ROLES = ("Button", "CheckBox", "RadioButton", "ComboBox", "PageTab")


def enclosing_box(item, by_index):
    """The nearest ancestor that bounds a text: a control, or an item that
    clips. None where there is none, or where the text lies in content that
    scrolls sideways on its way there (it is meant to pass the edges)."""
    child, box = item, by_index.get(item.get("parent"))
    while box is not None:
        if box.get("type") in FLICKABLES and child["w"] > box["w"] + 1:
            return None
        if box.get("accessibleRole") in CONTROL_ROLES or box.get("clip"):
            return box
        child, box = box, by_index.get(box.get("parent"))
    return None


def check_items(items, locale, german, where):
    faults = []
    sources, shown = german
    by_index = {i["i"]: i for i in items if "i" in i}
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
        # A text whose width is never set is as wide as it is long and passes
        # the check above: it runs out of the button or the clipped box around it.
        box = enclosing_box(item, by_index)
        if box is not None:
            left = box["x"] - item["x"]
            right = item["x"] + item["w"] - (box["x"] + box["w"])
            # Wholly outside a clipped box is scrolled away, not shown.
            inside = item["x"] < box["x"] + box["w"] and item["x"] + item["w"] > box["x"]
            if inside and max(left, right) > 1:
                faults.append("%s: runs %.0f px out of its %s of %.0f px (%s, objectName %r,"
                              " in %s %r)"
                              % (label, max(left, right),
                                 "clipped box" if box.get("clip") else "control", box["w"],
                                 item["type"], item["name"], box["type"], box["name"]))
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
    """Opens every pop-up the window holds but those in skip and those opened
    in context (gallery.POPUP_OPENERS); they are checked together: the
    overlay shows them all at once. Returns their names."""
    names = sorted({q["name"] for q in p.popups()
                    if q["name"] and not q["opened"] and q["name"] not in skip
                    and q["name"] not in gallery.POPUP_OPENERS})
    for name in names:
        try:
            p.invoke(name, "open")
        except TourError as e:
            p.log("pop-up %s did not open: %s" % (name, e))
    if names:
        time.sleep(0.3)  # enter transitions; contents load on the first open
    return names


def close_all(p, names):
    for name in names:
        try:
            p.invoke(name, "close")
        except TourError:
            pass


def check_popups(p, locale, german, where, done):
    """The pop-ups the window holds that are not in done yet, each once per
    language on the first screen or view that holds it: most all at once,
    those that take their title and value from the opener one by one, opened
    the way their view opens them."""
    opened = open_all(p, done)
    done.update(opened)
    faults = check_items([i for i in p.items() if i.get("popup") in opened],
                         locale, german, where)
    close_all(p, opened)
    held = {q["name"] for q in p.popups()}
    for name in sorted(held & set(gallery.POPUP_OPENERS) - done):
        done.add(name)
        try:
            gallery.open_one_popup(p, name)
            time.sleep(0.3)
            faults += check_items([i for i in p.items() if i.get("popup") == name],
                                  locale, german, where)
            p.invoke(name, "close")
            p.wait_for_popup(name, False)
        except TourError as e:
            faults.append("%s [%s]: pop-up %s: %s" % (where, locale, name, e))
    return faults


def check_view(p, locale, german, where, popups_done, settle=0.2):
    time.sleep(settle)  # the view's requests are answered, its lists fill
    return (check_items(p.items(), locale, german, where) +
            check_popups(p, locale, german, where, popups_done))


def check_setup_views(p, locale, german, appliance, popups_done):
    """The set-up menu's views one after another (each entry the menu shows,
    then the views no entry opens), their further pages and sub-views, with
    the pop-ups they bring."""
    faults = []
    views = p.eval("entries.filter(function (e) { return e.shown && e.view !== \"\" })"
                   ".map(function (e) { return e.view })", scope="MainView.qml")
    views += gallery.setup_views(p)[1]
    tabs = {}
    for view, button, suffix in gallery.SETUP_TABS:
        tabs.setdefault(view, []).append((button, suffix))
    subviews = {view: (button, sub) for view, button, sub in gallery.SETUP_SUBVIEWS}
    for view in views:
        where = "appliance %d psm/%s" % (appliance, view)
        try:
            p.invoke("MainView.qml", "showView", view)
            p.expect_visible(name=view)
            faults += check_view(p, locale, german, where, popups_done)
            for button, suffix in tabs.get(view, []):
                p.click(name=button)
                faults += check_view(p, locale, german, "%s-%s" % (where, suffix), popups_done)
            if view in subviews:
                button, sub = subviews[view]
                where = "appliance %d psm/%s" % (appliance, sub)
                gallery.open_subview(p, button, sub)
                faults += check_view(p, locale, german, where, popups_done)
                if sub == "SoftwareLicenseInfoView.qml":
                    gallery.open_license_text(p)
                    faults += check_view(p, locale, german, where + " (text)", popups_done)
        except TourError as e:
            faults.append("%s [%s]: %s" % (where, locale, e))
    return faults


def walk(appliance, locales):
    faults = []
    german = {l: translations(l) for l, _v in locales}
    # The version file and the licences the licence view lists.
    gallery.write_root_files(os.environ["VANTO_ROOT"])
    with Panel(appliance=appliance, backend="software", name="text-fit-%d" % appliance) as p:
        time.sleep(1.0)
        popups_done = {l: set() for l, _v in locales}
        # Device states, then the screens no state shows (set as the state
        # machine sets a screen).
        screens = [(state, STATE_SCREENS[state]) for state in WALK_STATES
                   if state != 22 or appliance == 3]
        screens += [(None, screen) for screen, appliances in gallery.LOADED_SCREENS
                    if appliance in appliances]
        for state, screen in screens:
            try:
                if state is None:
                    gallery.show_loaded_screen(p, screen)
                else:
                    p.show_state(state)
            except TourError as e:
                faults.append("appliance %d: %s: %s" % (appliance, screen, e))
                continue
            for locale, value in locales:
                switch_language(p, value)
                if state is None:
                    # A language change reloads the screen the machine set.
                    p.wait_screen(screen)
                where = "appliance %d %s" % (appliance, screen)
                faults += check_view(p, locale, german[locale], where, popups_done[locale],
                                     settle=0)
                if state == 6:
                    faults += check_setup_views(p, locale, german[locale], appliance,
                                                popups_done[locale])
            if state == 8 or state is None:
                p.show_state(18)
        # The update screens and the reset screen show fixed English only,
        # with no header: one language is enough. The application's update
        # screen is never left; the reset screen ends the panel (a window of
        # its own, without a theme: once).
        locale = locales[-1][0]
        last = [(STATE_SCREENS[12], lambda: p.show_state(12)),
                ("UpdateApplicationView.qml", lambda: gallery.show_update_screen(p))]
        if appliance in gallery.RESET_APPLIANCES:
            last.append((gallery.RESET_SCREEN, lambda: gallery.show_reset_screen(p)))
        for screen, show in last:
            try:
                show()
                faults += check_view(p, locale, german[locale],
                                     "appliance %d %s" % (appliance, screen), popups_done[locale])
            except (TourError, OSError) as e:
                faults.append("appliance %d: %s: %s" % (appliance, screen, e))
        faults += ["appliance %d: GUI log: %s" % (appliance, f) for f in p.gui_faults()]
        open(p.gui_log, "w").close()
    return faults


def self_test():
    """check_items on fixture items: (what, items, locale, faults expected);
    a lone item or a chain from the outermost item to the text."""
    german = ({"Rot", "h", "Ganzkörper-Massage"}, {"Rød", "t", "Helkropsmassage"})

    def item(text, cw, w=100, wrap=0, elide=ELIDE_NONE, truncated=False):
        return {"text": text, "contentWidth": cw, "w": w, "wrapMode": wrap, "elide": elide,
                "truncated": truncated, "type": "Text", "name": "", "opacity": 1}

    def box(x, w, role=None, clip=False, kind="Rectangle"):
        b = {"type": kind, "name": "", "x": x, "w": w, "clip": clip, "opacity": 1}
        if role:
            b["accessibleRole"] = role
        return b

    def label(x, w):
        # Width never set: as wide as the text.
        return dict(item("Rød", w, w=w), x=x)

    def chain(*items):
        return [dict(it, i=n, parent=n - 1) for n, it in enumerate(items)]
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
        ("label within its button", chain(box(0, 100, "Button"), label(10, 80)), "dk_dk", 0),
        ("label 1 px past the button's edge is rounding",
         chain(box(0, 100, "Button"), label(1, 100)), "dk_dk", 0),
        ("label out of a header button on the right",
         chain(box(0, 100, "Button"), box(10, 110), label(10, 110)), "dk_dk", 1),
        ("centred label out on both sides", chain(box(0, 100, "Button"), label(-15, 130)),
         "dk_dk", 1),
        ("label out of a check box", chain(box(0, 100, "CheckBox"), label(10, 110)),
         "dk_dk", 1),
        ("text out of a box that clips", chain(box(0, 100, clip=True), label(10, 110)),
         "dk_dk", 1),
        ("the nearest box counts", chain(box(0, 1000, clip=True), box(100, 100, "Button"),
                                         label(110, 110)), "dk_dk", 1),
        ("no control and no clip around it", chain(box(0, 100), label(10, 110)), "dk_dk", 0),
        ("row of a list scrolled up and down", chain(
            box(0, 100, clip=True, kind="ListView"), box(0, 100, kind="Item"), box(0, 100),
            label(10, 110)), "dk_dk", 1),
        ("line of content that scrolls sideways", chain(
            box(0, 100, clip=True, kind="Flickable"), box(-50, 400, kind="Item"),
            label(-40, 380)), "dk_dk", 0),
        ("scrolled wholly out of the clipped box", chain(box(0, 100, clip=True),
                                                         label(150, 60)), "dk_dk", 0),
    ]
    bad = 0
    for what, it, locale, expected in cases:
        got = check_items(it if isinstance(it, list) else [it], locale, german, "fixture")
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
