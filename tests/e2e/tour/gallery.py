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
from driver import STATE_SCREENS, Panel, TourError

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


def shoot_popups(p, appliance, out, done, wanted):
    for popup in sorted(p.popups(), key=lambda q: q["name"]):
        name = popup["name"]
        if not name:
            p.log("pop-up of type %s has no objectName: not shot" % popup["type"])
            continue
        if name in done or not wanted(name):
            continue
        done.add(name)
        try:
            p.open_popup(name)
        except TourError as e:
            p.log("pop-up %s did not open: %s" % (name, e))
            continue
        settle(p)
        p.screenshot(shot_name(appliance, name), out)
        p.invoke(name, "close")
        p.wait_for_popup(name, False)


def shoot_appliance(appliance, out, backend="software", only=None):
    """Every screen a device state shows, every pop-up found on them, and the
    update screen: PNGs named <appliance>-<screen or pop-up>.png in out.
    only: names without the appliance prefix ("LoginView", "loginPopup")
    to limit the walk to. Returns the QML faults the GUI logged."""
    wanted = (lambda name: True) if only is None else (lambda name: name in only)
    with Panel(appliance=appliance, backend=backend, name="screenshots-%d" % appliance) as p:
        # The first reports (water temperature, Bluetooth, flags) arrive within
        # a keep-alive period: shots taken earlier would differ from run to run.
        settle(p, 1.5)
        popups_done = set()
        missed = []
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
                p.show_state(3)
                try:
                    p.show_state(state)
                except TourError as e:
                    p.log("state %d: %s; not shot" % (state, e))
                    missed.append(base)
                    continue
            settle(p)
            if wanted(base):
                p.screenshot(shot_name(appliance, screen), out)
            shoot_popups(p, appliance, out, popups_done, wanted)
            if state == 8:
                p.show_state(18)
        if wanted("UpdateApplicationView"):
            s = socket.socket(socket.AF_UNIX)
            s.connect(os.path.join(os.environ.get("TMPDIR", "/tmp"), UPDATE_NOTICE))
            s.close()
            p.wait_screen("UpdateApplicationView.qml")
            settle(p)
            p.screenshot(shot_name(appliance, "UpdateApplicationView"), out)
        faults = p.gui_faults() + ["screen not shown: %s" % m for m in missed]
        # The shots are still worth having; the tours fail on these.
        open(p.gui_log, "w").close()
    return faults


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


def write_index(gallery, plat, names):
    """docs/gallery/README.md: every shot, by appliance."""
    themes = {1: "lounge", 2: "clinic", 3: "US version"}
    lines = ["# Gallery", "",
             "Every screen a device state shows and every pop-up of the panel, in the three",
             "themes (`--appliance 1`, `2`, `3`), as `tools/screenshots` takes them on %s"
             % plat,
             "(Xvfb, software Quick back end), reduced to %dx%d. The gallery test" % GALLERY_SIZE,
             "(`e2e_gallery`) compares a few key screens with these files.", "",
             "Regenerate after an intended visual change (under the ports lock):", "",
             "    flock /tmp/vanto-ports.lock tools/screenshots --update-gallery", ""]
    for appliance in (1, 2, 3):
        mine = [n for n in names if n.startswith("%d-" % appliance)]
        if not mine:
            continue
        lines += ["## %d: %s" % (appliance, themes[appliance]), "",
                  "| | |", "|---|---|"]
        cells = ["![%s](%s/%s.png)<br>%s" % (n, plat, n, n[2:]) for n in mine]
        for k in range(0, len(cells), 2):
            pair = cells[k:k + 2] + [""] * (2 - len(cells[k:k + 2]))
            lines.append("| %s | %s |" % tuple(pair))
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
