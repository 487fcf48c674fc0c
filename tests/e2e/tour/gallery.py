"""Screenshots of every screen and pop-up, the reduced gallery copies and the
tolerant comparison with them. Used by tools/screenshots and by the gallery
test (tests/e2e/gallery-test.py)."""
import os
import platform
import re
import shutil
import socket
import subprocess
import time

import png
from driver import STATE_SCREENS, TOP, Panel, TourError, make_video

GALLERY_SIZE = (320, 200)
# The update screen is entered by an update notice and never left: last.
UPDATE_NOTICE = "ovXXXGuiNotifyUpdateStarting"
# State that shows a screen without moving on by itself (1: NO_CONSOLE
# shows the reference-run screen and stays there).
SHOW_STATES = [(1, "ReferenceRunView.qml")] + [
    (s, f) for s, f in sorted(STATE_SCREENS.items()) if s != 1 and s != 2 and s != 10]


# The shipped languages (locale, value of the language parameter 10036), in
# the order the gallery lists the ready screen in each.
LANGUAGES = [("de_de", 0), ("en_gb", 1), ("us_en", 24), ("dk_dk", 2), ("nl_nl", 9),
             ("fr_fr", 10), ("it_it", 11), ("es_es", 12), ("pl_pl", 15), ("hu_hu", 17),
             ("lt_lt", 8), ("lv_lv", 7)]
LANGUAGE_SHOT = "ready-%s"


def convert_program():
    # ImageMagick's own program, not whatever else is first on PATH.
    return "/usr/bin/convert" if os.path.exists("/usr/bin/convert") else "convert"


def platform_id(backend="software"):
    """Screenshots differ between systems (fonts, anti-aliasing): goldens are
    kept per platform, e.g. "debian12-software"."""
    ident = "linux"
    try:
        with open("/etc/os-release") as f:
            rows = dict(l.rstrip("\n").split("=", 1) for l in f if "=" in l)
        ident = rows.get("ID", "linux").strip('"') + rows.get("VERSION_ID", "").strip('"')
    except OSError:
        pass
    return "%s-%s" % (ident or platform.system().lower(), backend or "opengl")


def shot_name(appliance, what):
    """1-LoginView, 2-psm-MainView, 3-loginPopup."""
    what = what.replace("../qml-psm/", "psm-").replace(".qml", "")
    return "%d-%s" % (appliance, what)


def settle(p, seconds=0.4):
    # Pop-up transitions and the first image loads.
    time.sleep(seconds)


def _lower_first(word):
    return word[:1].lower() + word[1:]


# Screens no device state shows (the expert path, a chip payment, the clean
# screen outside the US version): set as the state machine sets a screen, so
# the header shows or hides as it would. (screen, appliances)
LOADED_SCREENS = [("FreeProgramSessionView.qml", (1, 2, 3)),
                  ("ChipPayReadyStateView.qml", (1, 2, 3)),
                  ("CleanDeviceView.qml", (1, 2))]
VIDEO_SCREEN = "VideoPlayerView.qml"
# Shown instead of the panel when the control unit reports no known device
# type: a window of its own, without a theme, so the same in every appliance.
RESET_SCREEN = "ResetDeviceView"
RESET_APPLIANCES = (1,)

# Sub-views, reached by the button that opens them: (view, button, sub-view).
SETUP_SUBVIEWS = [("DeviceInfoCustomerServiceView.qml", "openLicensesButton",
                   "SoftwareLicenseInfoView.qml"),
                  ("DeviceInfoView.qml", "openResetsButton", "ResetSettingsView.qml"),
                  ("ScreenSetupView.qml", "themeButton", "OptionsSelectView.qml")]
# Further pages of a view: (view, tab button, suffix of the shot).
SETUP_TABS = [("SpaSetupView.qml", "spaTabLight", "light"),
              ("SystemSetupView.qml", "systemTabSwitches", "switches")]
# A licence text opened from the licence list.
LICENSE_TEXT_SHOT = "psm-SoftwareLicenseInfoView-text"
# Pop-ups of the set-up menus that no view holds: made over this view to be shot.
UNOWNED_SETUP_POPUPS = {"massageTechniqueDefPopup": ("MassageSetupView.qml",
                                                     "MassageTechniqueDefPopup")}
# The version file of the gallery's root.
SW_VERSIONS = "rootfs=7.1\nlinux=4.14\n"
# Licence components of the gallery's root (names of no real product).
LICENSES = {"libalpha": {"COPYING": "Alpha licence: use, copy and change it freely,\n"
                                    "provided this notice stays with every copy.\n"},
            "libbeta": {"LICENSE": "Beta licence text.\n", "NOTICE": "Beta notice.\n"},
            "libgamma": {"LICENSE": "Gamma licence text.\n"}}


def _open_by(*clicks):
    """An opener: the clicks a guest or operator makes (kwargs of Panel.click)."""
    def run(p, _name):
        for c in clicks:
            p.click(**c)
    return run


def _open_with(expr):
    """An opener: a call in the pop-up's own scope (openFor with its arguments)."""
    return lambda p, name: p.eval(expr, scope=name)


# How a pop-up is opened where a bare open() would show it without its
# context (a title, the value being changed). Others open with open().
POPUP_OPENERS = {
    "numpadPopup": _open_by(dict(name="spinValue", index=0)),
    "nfcCreditSetCreditPopup": _open_by(dict(name="creditButton")),
    "setCodesPopup": _open_by(dict(name="setupCodeButton")),
    "quickstartButtonConfigPopup": _open_by(dict(name="quickstartTile0")),
    "nfcCreditRechargePopup": _open_with("openFor(EnumProviderClass.PARAM_TYPE_SESSION, 10, -1, -1)"),
}


def open_one_popup(p, name):
    """Opens the pop-up the way its view does (POPUP_OPENERS), else with open()."""
    opener = POPUP_OPENERS.get(name)
    if opener is not None:
        try:
            opener(p, name)
            p.wait_for_popup(name, True)
            return
        except TourError as e:
            p.log("pop-up %s: its own way failed (%s); open() instead" % (name, e))
            try:
                p.invoke(name, "close")
                p.wait_for_popup(name, False)
            except TourError:
                pass
    p.open_popup(name)


def shoot_popups(p, appliance, out, done, wanted, shot=None):
    for popup in sorted(p.popups(), key=lambda q: q["name"]):
        name = popup["name"]
        if not name:
            p.log("pop-up of type %s has no objectName: not shot" % popup["type"])
            continue
        if name in done or not wanted(name):
            continue
        done.add(name)
        try:
            open_one_popup(p, name)
        except TourError as e:
            p.log("pop-up %s did not open: %s" % (name, e))
            continue
        try:
            settle(p)
            p.screenshot(shot_name(appliance, name), out)
            if shot is not None:
                shot.add(name)
        finally:
            try:
                p.invoke(name, "close")
                p.wait_for_popup(name, False)
            except TourError as e:
                p.log("pop-up %s did not close: %s" % (name, e))


def make_standby_video(p, path):
    """The SD card's standby video: the demo's clip (tools/demo-media), made
    once into <build>/demo-media, else a short test pattern."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    cache = os.path.join(p.build, "demo-media")
    cached = os.path.join(cache, os.path.basename(path))
    if not os.path.exists(cached):
        maker = os.path.join(TOP, "tools", "demo-media", "make-sd-card")
        sd = os.path.join(p.work, "sd_card")
        try:
            subprocess.run([maker, sd, cache], check=True, timeout=300,
                           stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        except (OSError, subprocess.SubprocessError) as e:
            p.log("make-sd-card: %s" % e)
    if os.path.exists(cached):
        shutil.copy(cached, path)
        return
    make_video(path)


def ensure_standby_video(p):
    """The standby video on the SD card. Once there, 30 s on the login screen
    start it: the walk places it only where no login screen follows."""
    path = os.path.join(p.root, p.eval("deviceController.standbyVideoFile()").lstrip("/"))
    if not os.path.exists(path):
        make_standby_video(p, path)


def shoot_video(p, appliance, out):
    """The standby video on the login screen, started by its own timer."""
    ensure_standby_video(p)
    p.show_state(18)
    # 30 s on the login screen have passed, as far as the timer knows.
    p.eval("started = Date.now() - delay - 1000", scope="standbyTimer")
    p.eval("interval = 10", scope="standbyTimer")
    p.eval("restart()", scope="standbyTimer")
    p.wait_screen(VIDEO_SCREEN, timeout=10)
    p.wait_for("playbackState", 1, scope="standbyVideo", timeout=10)  # PlayingState
    settle(p, 1.5)
    p.screenshot(shot_name(appliance, VIDEO_SCREEN), out)
    # A touch ends it.
    p.press_at(640, 500)
    p.wait_screen("LoginView.qml", timeout=5)


def show_loaded_screen(p, screen):
    """A screen no device state shows, set as the state machine sets one; a
    device state afterwards puts the machine's own screen back."""
    # From the ready state, so the next state is a change the machine follows.
    p.show_state(3)
    p.eval("appState.currentScreen = '%s'" % screen)
    p.wait_screen(screen)


def shoot_loaded_screen(p, appliance, out, screen):
    show_loaded_screen(p, screen)
    settle(p, 0.8)
    p.screenshot(shot_name(appliance, screen), out)
    p.show_state(18)


def show_update_screen(p):
    """The update screen, by the notice the update program sends: it is never
    left, the panel's walk ends there."""
    s = socket.socket(socket.AF_UNIX)
    s.connect(os.path.join(os.environ.get("TMPDIR", "/tmp"), UPDATE_NOTICE))
    s.close()
    p.wait_screen("UpdateApplicationView.qml")


def write_root_files(root):
    """What a panel's system holds beside the program: the version file and
    the licence folder (left as they are where present)."""
    versions = os.path.join(root, "etc", "sw_versions")
    if not os.path.exists(versions):
        os.makedirs(os.path.dirname(versions), exist_ok=True)
        with open(versions, "w") as f:
            f.write(SW_VERSIONS)
    folder = os.path.join(root, "usr", "share", "licenses")
    for component, files in LICENSES.items():
        os.makedirs(os.path.join(folder, component), exist_ok=True)
        for name, text in files.items():
            path = os.path.join(folder, component, name)
            if not os.path.exists(path):
                with open(path, "w") as f:
                    f.write(text)


def setup_views(p):
    """The set-up views in the order of the menu, then those no entry opens
    (every *View.qml of app/qml-psm)."""
    menu = [v for v in p.eval("entries.map(function (e) { return e.view })",
                              scope="MainView.qml") if v]
    folder = os.path.join(TOP, "app", "qml-psm")
    others = sorted(f for f in os.listdir(folder)
                    if f.endswith("View.qml") and f != "MainView.qml" and f not in menu)
    return menu, others


# The navigation column's Flickable (it has no name of its own).
NAV_FLICK = ("(function () { for (var i = 0; i < children.length; ++i) "
             "if (children[i].contentHeight !== undefined) return children[i] })()")


def scroll_navigation(p, to_end):
    """The navigation column scrolled to its start or its end (as far as it goes)."""
    p.eval("%s.contentY = %s" % (NAV_FLICK, "Math.max(0, %s.contentHeight - %s.height)"
                                 % (NAV_FLICK, NAV_FLICK) if to_end else "0"),
           scope="setupNavigation")


def show_setup_view(p, view, menu):
    """A menu view by a tap on its entry (the column scrolled so the entry is
    whole); a view without an entry is set into the view loader."""
    shown = False
    if view in menu:
        try:
            # From the start, as the menu opens; to the end if the entry lies below.
            scroll_navigation(p, False)
            nav = p.find(name="setupNavigation")
            entry = [i for i in p.items() if i.get("name") == "menuEntry_" + view[:-4]][0]
            if entry["y"] + entry["h"] > nav["y"] + nav["h"]:
                scroll_navigation(p, True)
            p.click(name="menuEntry_" + view[:-4])
            p.find(name=view, timeout=5)
            shown = True
        except (TourError, IndexError) as e:
            p.log("menu entry of %s: %s; set directly" % (view, e))
    if not shown:
        scroll_navigation(p, False)
        p.eval("currentView = '%s'" % view, scope="MainView.qml")
        p.find(name=view, timeout=5)
    # The values the view asks for on loading.
    settle(p, 0.8)


def open_subview(p, button, sub):
    """A sub-view of the shown set-up view, by a tap on the button that opens it."""
    p.click(name=button)
    p.find(name=sub, timeout=5)


def open_license_text(p):
    """The first licence's text, from the licence list of SoftwareLicenseInfoView."""
    p.click(sorted(LICENSES)[0], within="licenseList")
    p.find(name="licenseText", timeout=5)


def shoot_setup(p, appliance, out, popups_done, wanted, shot, pending, missed):
    """Every view of the set-up menus, their sub-views and further pages, and
    the pop-ups they hold; a view that fails goes to missed."""
    # Entries in the error history, so its list shows lines.
    for line in ("history 0 777 10 1", "history 1 551 3 0"):
        p.sim(line)
    # Listed by the SD card's view.
    ensure_standby_video(p)
    p.show_state(6)
    menu, others = setup_views(p)
    subviews = {v: (button, sub) for v, button, sub in SETUP_SUBVIEWS}
    tabs = {}
    for v, button, suffix in SETUP_TABS:
        tabs.setdefault(v, []).append((button, suffix))
    for view in menu + others:
        if not pending():
            return
        base = shot_name(appliance, "../qml-psm/" + view)[2:]
        try:
            show_setup_view(p, view, menu)
            if wanted(base):
                p.screenshot(shot_name(appliance, "../qml-psm/" + view), out)
                shot.add(base)
            for name, (home, popup_type) in UNOWNED_SETUP_POPUPS.items():
                if home == view and wanted(name) and name not in popups_done and \
                        not any(q["name"] == name for q in p.popups()):
                    p.eval("Qt.createQmlObject('import \"qrc:/qml/pop-ups\"; %s {}', mainView, "
                           "'qrc:/qml-psm/gallery.qml')" % popup_type, scope="MainView.qml")
            shoot_popups(p, appliance, out, popups_done, wanted, shot)
            for button, suffix in tabs.get(view, []):
                name = "%s-%s" % (base, suffix)
                if wanted(name):
                    p.click(name=button)
                    settle(p, 0.6)
                    p.screenshot("%d-%s" % (appliance, name), out)
                    shot.add(name)
                    shoot_popups(p, appliance, out, popups_done, wanted, shot)
            if view in subviews:
                button, sub = subviews[view]
                sub_base = shot_name(appliance, "../qml-psm/" + sub)[2:]
                open_subview(p, button, sub)
                settle(p, 0.6)
                if wanted(sub_base):
                    p.screenshot(shot_name(appliance, "../qml-psm/" + sub), out)
                    shot.add(sub_base)
                shoot_popups(p, appliance, out, popups_done, wanted, shot)
                if sub == "SoftwareLicenseInfoView.qml" and wanted(LICENSE_TEXT_SHOT):
                    open_license_text(p)
                    settle(p)
                    p.screenshot("%d-%s" % (appliance, LICENSE_TEXT_SHOT), out)
                    shot.add(LICENSE_TEXT_SHOT)
        except TourError as e:
            # One view that fails must not cost the others.
            p.log("set-up view %s: %s; going on" % (view, e))
            missed.append(base)
            try:
                for q in p.popups():
                    if q["opened"] and q["name"]:
                        p.invoke(q["name"], "close")
            except TourError:
                pass




def show_reset_screen(p):
    """The reset screen: vanto started again while the control unit reports
    no known device type. It ends the panel."""
    p.sim("param 10040 value=5")
    p.restart_gui(wait_login=False)
    p.find(text="Reset all Parameters", timeout=15)


def shoot_reset_screen(p, appliance, out):
    show_reset_screen(p)
    settle(p)
    p.screenshot("%d-%s" % (appliance, RESET_SCREEN), out)


def shoot_appliance(appliance, out, backend="software", only=None):
    """Every screen of the panel, every set-up view and every pop-up found on
    them: PNGs named <appliance>-<screen or pop-up>.png in out (set-up views
    <appliance>-psm-<view>.png). only: names without the appliance prefix
    ("LoginView", "loginPopup", "psm-MassageTimeView") to limit the walk to.
    Returns the QML faults the GUI logged and the screens that were not shot."""
    wanted = (lambda name: True) if only is None else (lambda name: name in only)
    shot = set()
    # With only=, a part of the walk is made while something asked for is missing.
    pending = (lambda: True) if only is None else (lambda: bool(set(only) - shot))
    missed = []

    def part(what, run):
        """One part of the walk: a failure is logged and the walk goes on."""
        if not pending():
            return
        try:
            run()
        except (TourError, OSError, subprocess.SubprocessError) as e:
            p.log("%s: %s; going on" % (what, e))
            missed.append(what)
            for state in (18, 3):
                try:
                    p.show_state(state)
                    break
                except TourError:
                    pass

    root = os.environ.get("VANTO_ROOT")
    if root:
        write_root_files(root)
    with Panel(appliance=appliance, backend=backend, name="screenshots-%d" % appliance) as p:
        # The first reports (water temperature, Bluetooth, flags) arrive within
        # a keep-alive period: shots taken earlier would differ from run to run.
        settle(p, 1.5)
        popups_done = set()
        # The ready screen first: the root's pop-ups are shot over it.
        order = [(3, "ReadyStateView.qml")] + [x for x in SHOW_STATES if x[0] != 3]
        for state, screen in order:
            if state == 22 and appliance != 3:
                continue
            base = shot_name(appliance, screen)[2:]
            if state != 3 and not wanted(base):
                continue
            try:
                p.show_state(state)
            except TourError as e:
                # One screen that does not come must not cost the others.
                p.log("state %d: %s; once more" % (state, e))
                try:
                    p.show_state(3)
                    p.show_state(state)
                except TourError as e:
                    p.log("state %d: %s; not shot" % (state, e))
                    missed.append(base)
                    continue
            settle(p)
            if wanted(base):
                p.screenshot(shot_name(appliance, screen), out)
                shot.add(base)
            try:
                shoot_popups(p, appliance, out, popups_done, wanted, shot)
            except TourError as e:
                p.log("pop-ups over %s: %s; going on" % (base, e))
            if state == 8:
                try:
                    p.show_state(18)
                except TourError as e:
                    p.log("leaving the error screen: %s" % e)

        for screen, appliances in LOADED_SCREENS:
            base = shot_name(appliance, screen)[2:]
            if appliance in appliances and wanted(base) and base not in shot:
                part(base, lambda: (shoot_loaded_screen(p, appliance, out, screen),
                                    shot.add(base)))
        base = shot_name(appliance, VIDEO_SCREEN)[2:]
        if wanted(base) and not backend:
            part(base, lambda: (shoot_video(p, appliance, out), shot.add(base)))
        part("set-up views", lambda: shoot_setup(p, appliance, out, popups_done, wanted, shot,
                                                 pending, missed))

        if wanted("UpdateApplicationView"):
            def update():
                show_update_screen(p)
                settle(p)
                p.screenshot(shot_name(appliance, "UpdateApplicationView"), out)
                shot.add("UpdateApplicationView")
            part("UpdateApplicationView", update)
        # Last: it ends the panel.
        if appliance in RESET_APPLIANCES and wanted(RESET_SCREEN):
            part(RESET_SCREEN, lambda: (shoot_reset_screen(p, appliance, out),
                                        shot.add(RESET_SCREEN)))
        faults = p.gui_faults()
        # The shots are still worth having; the tours fail on these.
        open(p.gui_log, "w").close()
    base = shot_name(appliance, VIDEO_SCREEN)[2:]
    if wanted(base) and backend:
        # The software back end draws no video frames: the standby video on
        # OpenGL (Mesa), in a panel of its own.
        with Panel(appliance=appliance, backend=None,
                   name="screenshots-video-%d" % appliance) as p:
            settle(p, 1.5)
            part(base, lambda: (shoot_video(p, appliance, out), shot.add(base)))
            faults += p.gui_faults()
            open(p.gui_log, "w").close()
    return faults + ["screen not shown: %s" % m for m in missed]


def shoot_languages(out, backend="software", appliance=1):
    """The ready screen in every shipped language: ready-<locale>.png in out.
    The control unit reports each language, as after a guest's choice.
    Returns the QML faults the GUI logged."""
    with Panel(appliance=appliance, backend=backend, name="screenshots-languages") as p:
        settle(p, 1.5)
        p.show_state(3)
        for locale, value in LANGUAGES:
            before = len(p.shown_screens())
            p.sim("param 10036 value=%d" % value)
            p.wait_for("languageController.language.value", value)
            # A language change reloads the screen: wait for its first frame.
            deadline = time.time() + 5
            while len(p.shown_screens()) <= before and time.time() < deadline:
                time.sleep(0.03)
            p.wait_screen("ReadyStateView.qml")
            settle(p)
            p.screenshot(LANGUAGE_SHOT % locale, out)
        faults = p.gui_faults()
        open(p.gui_log, "w").close()
    return faults


def reduce(src, dst):
    """A gallery copy: GALLERY_SIZE, 8-bit RGB (what png.read takes)."""
    subprocess.run([convert_program(), src, "-resize", "%dx%d!" % GALLERY_SIZE,
                    "-strip", "PNG24:" + dst], check=True, timeout=60)


def difference(a, b):
    """(mean absolute difference per channel, share of pixels that differ by
    more than 48 in some channel) of two images of the same size."""
    if (a.width, a.height) != (b.width, b.height):
        return 255.0, 1.0
    total = 0
    strong = 0
    for ra, rb in zip(a.pixels, b.pixels):
        for pa, pb in zip(ra, rb):
            d = max(abs(pa[0] - pb[0]), abs(pa[1] - pb[1]), abs(pa[2] - pb[2]))
            total += abs(pa[0] - pb[0]) + abs(pa[1] - pb[1]) + abs(pa[2] - pb[2])
            if d > 48:
                strong += 1
    n = a.width * a.height
    return total / (3.0 * n), strong / float(n)


# Anti-aliasing and font hinting move a few edge pixels a little; a missing
# header (9 % of the height), another background or a lost icon moves many a lot.
MEAN_LIMIT = 2.0
STRONG_LIMIT = 0.004


def same_enough(a, b):
    mean, strong = difference(a, b)
    return mean <= MEAN_LIMIT and strong <= STRONG_LIMIT, mean, strong


def setup_popup_names():
    """objectNames of the pop-ups the set-up views hold (a pop-up type's
    objectName is its type name with a small first letter)."""
    names = set(UNOWNED_SETUP_POPUPS)
    folder = os.path.join(TOP, "app", "qml-psm")
    for here, _dirs, files in os.walk(folder):
        for f in files:
            if f.endswith(".qml"):
                with open(os.path.join(here, f), errors="replace") as q:
                    names.update(_lower_first(t) for t in
                                 re.findall(r"^\s*([A-Z]\w*Popup)\s*\{", q.read(), re.M))
    return names


def setup_order():
    """Set-up view names in the order of the menu (MainView.qml), then the
    others; a sub-view follows the view that opens it."""
    with open(os.path.join(TOP, "app", "qml-psm", "MainView.qml"), errors="replace") as f:
        menu = [v[:-4] for v in re.findall(r'view:\s*"(\w+\.qml)"', f.read())]
    order = ["MainView"] + menu
    for view, _button, sub in SETUP_SUBVIEWS:
        if view[:-4] not in order:
            order.append(view[:-4])
    for view, _button, sub in SETUP_SUBVIEWS:
        order.insert(order.index(view[:-4]) + 1, sub[:-4])
    return order


def write_index(gallery, plat, names):
    """docs/gallery/README.md: every shot, by kind, the three themes side by side."""
    themes = {1: "lounge", 2: "clinic", 3: "US version"}
    lines = ["# Gallery", "",
             "Every screen, every set-up view and every pop-up of the panel in the three",
             "themes (`--appliance 1`, `2`, `3`), as `tools/screenshots` takes them on %s"
             % plat,
             "(Xvfb, software Quick back end), reduced to %dx%d. The gallery test" % GALLERY_SIZE,
             "(`e2e_gallery`) compares a few key screens with these files.", "",
             "Screens come from the device states. FreeProgramSessionView, ChipPayReadyStateView",
             "and CleanDeviceView outside the US version are set as the state machine sets a",
             "screen (no device state shows them there); the standby",
             "video plays the demo SD card's clip (`tools/demo-media`) and is shot on OpenGL,",
             "which draws video frames; %s (a window of its own," % RESET_SCREEN,
             "without a theme) is shot once. Set-up views are shown in the menu's view",
             "loader, those without a menu entry included; sub-views and the licence text",
             "are opened by their buttons.", "",
             "Regenerate after an intended visual change (under the ports lock):", "",
             "    flock /tmp/vanto-ports.lock tools/screenshots --update-gallery", ""]
    mine = {}
    for n in names:
        m = re.match(r"^(\d)-(.+)$", n)
        if m and int(m.group(1)) in themes:
            mine.setdefault(m.group(2), set()).add(int(m.group(1)))
    setup_popups = setup_popup_names()
    order = setup_order()

    def setup_key(base):
        view, _, suffix = base[len("psm-"):].partition("-")
        return (order.index(view) if view in order else len(order), view, suffix)
    sections = [
        ("Guest screens", sorted(b for b in mine if not b.startswith("psm-") and
                                 not b.endswith("Popup"))),
        ("Pop-ups", sorted(b for b in mine if b.endswith("Popup") and b not in setup_popups)),
        ("Set-up views", sorted((b for b in mine if b.startswith("psm-")), key=setup_key)),
        ("Set-up pop-ups", sorted(b for b in mine if b.endswith("Popup") and b in setup_popups)),
    ]
    shown_themes = sorted({a for s in mine.values() for a in s})
    for title, bases in sections:
        if not bases:
            continue
        lines += ["## %s" % title, "",
                  "| | " + " | ".join("%d: %s" % (a, themes[a]) for a in shown_themes) + " |",
                  "|---|" + "---|" * len(shown_themes)]
        for b in bases:
            cells = ["![%d-%s](%s/%d-%s.png)" % (a, b, plat, a, b) if a in mine[b] else ""
                     for a in shown_themes]
            lines.append("| %s | %s |" % (b, " | ".join(cells)))
        lines.append("")
    shown = [n for n in names if n.startswith(LANGUAGE_SHOT % "")]
    if shown:
        # In the order of LANGUAGES, not by name.
        order = [LANGUAGE_SHOT % l for l, _v in LANGUAGES]
        shown.sort(key=lambda n: order.index(n) if n in order else len(order))
        lines += ["## Ready screen in every language (1: lounge)", "",
                  "Regenerate these alone with `tools/screenshots --languages --update-gallery`.",
                  "", "| | | |", "|---|---|---|"]
        cells = ["![%s](%s/%s.png)<br>%s" % (n, plat, n, n[len(LANGUAGE_SHOT % ""):])
                 for n in shown]
        for k in range(0, len(cells), 3):
            row = cells[k:k + 3] + [""] * (3 - len(cells[k:k + 3]))
            lines.append("| %s | %s | %s |" % tuple(row))
        lines.append("")
    with open(os.path.join(gallery, "README.md"), "w") as f:
        f.write("\n".join(lines))
