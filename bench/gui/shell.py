#!/usr/bin/python3
"""Figures of the panel shell on this machine, per Quick back end (the default
OpenGL through Mesa, and software):

  launch to first screen   vanto's start to the first frame of the login screen
  screen switch            device-state report on the line (simulator log) to the
                           first frame of the new screen ("screen shown:"), per
                           screen, median and maximum of 5
  press to key click       the press sent to the X server to the key-click
                           telegram (0xA3) on the line; 20 presses
  memory                   vanto's PSS after every screen was shown, and its
                           growth over 200 further screen changes

  bench/gui/shell.py [BUILD] [--backend opengl|software]... [--rounds N]
  (both back ends by default; --rounds N: PSS after each of N rounds of 200
  screen changes, to tell a leak from a cache that fills up)
Runs the panel through the click-tour driver (tests/e2e/tour); binds the fixed
ports: run it under the ports lock. Not a test.
"""
import datetime
import os
import re
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.abspath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(TOP, "tests", "e2e", "tour"))

SCREENS = [(1, "ReferenceRunView.qml"), (5, "SessionView.qml"), (6, "../qml-psm/MainView.qml"),
           (8, "ErrorView.qml"), (11, "SetupSessionView.qml"), (12, "SoftwareUpdateView.qml"),
           (13, "AdjustMotorPositionView.qml"), (16, "SaveSessionView.qml"),
           (17, "IndividuallyMassageView.qml"), (18, "LoginView.qml")]
READY = (3, "ReadyStateView.qml")
# vanto logs wall-clock UTC too, so its lines compare with the simulator's.
PATTERN = "%{time process} %{time yyyy-MM-ddThh:mm:ss.zzz} %{category}: %{message}"


def utc(text):
    return datetime.datetime.strptime(text.rstrip("Z")[:23], "%Y-%m-%dT%H:%M:%S.%f").replace(
        tzinfo=datetime.timezone.utc).timestamp()


def pss_mb(pid):
    with open("/proc/%d/smaps_rollup" % pid) as f:
        for line in f:
            if line.startswith("Pss:"):
                return int(line.split()[1]) / 1024.0
    return float("nan")


def shown_times(p, screen, after):
    """Wall-clock times of "screen shown: screen" lines later than after."""
    out = []
    for line in p._gui_lines():
        m = re.match(r"\s*[\d.]+ (\S+) qml: screen shown: (.*)$", line)
        if m and m.group(2).strip() == screen:
            t = utc(m.group(1))
            if t > after:
                out.append(t)
    return out


def report_time(p, state, after):
    """Wall-clock time the simulator sent the device-state report."""
    for e in reversed(p.simlog.refresh()):
        rec = e.get("param") or {}
        if e.get("dir") == "tx" and rec.get("id") == 10017 and rec.get("value") == state \
                and e.get("rcv") == "0x94":
            t = utc(e["time"])
            if t > after:
                return t
    return None


def switch(p, state, screen):
    before = time.time() - 0.001
    p.show_state(state, timeout=5)
    sent = report_time(p, state, before - 0.5)
    shown = shown_times(p, screen, before - 0.5)
    return (shown[-1] - sent) * 1000.0 if sent and shown else None


ROUNDS = 1


def figures(backend):
    from driver import Panel
    out = {}
    env = {"QT_MESSAGE_PATTERN": PATTERN, "TZ": "UTC"}
    with Panel(appliance=1, backend=backend, env=env, name="bench-%s" % (backend or "opengl")) as p:
        first = [l for l in p._gui_lines() if "screen shown: LoginView.qml" in l]
        out["first_screen_s"] = float(first[0].split()[0])
        time.sleep(1.5)
        # Screen switches: ready screen and back, five times per screen.
        out["switch"] = {}
        for state, screen in SCREENS:
            ms = []
            for _ in range(5):
                switch(p, *READY)
                ms.append(switch(p, state, screen))
                if state == 8:
                    p.show_state(18)
            ms = [m for m in ms if m is not None]
            out["switch"][screen] = (statistics.median(ms), max(ms), len(ms))
        # Press to key click on the line.
        p.show_state(*READY[:1])
        clicks = []
        for _ in range(20):
            p.mark()
            t0 = time.time()
            p.press_at(640, 500)
            e = p.expect_sent(cmd=0xA3, within=2.0)
            clicks.append((utc(e["time"]) - t0) * 1000.0)
            time.sleep(0.15)
        out["click"] = (statistics.median(clicks), max(clicks))
        # Memory: every screen shown once, then 200 screen changes.
        for state, screen in SCREENS:
            p.show_state(state)
            if state == 8:
                p.show_state(18)
        p.show_state(3)
        time.sleep(1.0)
        out["pss_all"] = pss_mb(p.gui.pid)
        cycle = [s for s in SCREENS if s[0] != 8] + [READY]
        # PSS after each further 200 changes: a leak keeps growing, a cache
        # that fills up levels off.
        out["pss_rounds"] = []
        for _ in range(ROUNDS):
            for k in range(200):
                p.show_state(cycle[k % len(cycle)][0])
            p.show_state(3)
            time.sleep(1.0)
            out["pss_rounds"].append(pss_mb(p.gui.pid))
        out["pss_after"] = out["pss_rounds"][0]
        open(p.gui_log, "w").close()  # a benchmark, not a tour: no log verdict
    return out


def main(argv):
    args = argv[1:]
    build = None
    backends = []
    while args:
        a = args.pop(0)
        if a == "--backend":
            backends.append(args.pop(0))
        elif a == "--rounds":
            global ROUNDS
            ROUNDS = max(1, int(args.pop(0)))
        else:
            build = os.path.abspath(a)
    if build:
        os.environ["VANTO_BUILD_DIR"] = build
    if not os.environ.get("VANTO_ROOT"):
        iso = os.path.join(TOP, "tests", "run-isolated")
        os.execv(iso, [iso, sys.executable, os.path.abspath(__file__)] + argv[1:])
    backends = backends or ["opengl", "software"]
    print("== panel shell (load average: %s)" % open("/proc/loadavg").read().split()[:3])
    for name in backends:
        f = figures(None if name == "opengl" else name)
        print("-- %s back end" % name)
        print("launch to first screen: %.3f s" % f["first_screen_s"])
        print("screen switch, report to first frame (ms, median / max of 5):")
        for screen, (med, mx, n) in f["switch"].items():
            print("  %-30s %6.1f / %6.1f%s" % (screen, med, mx, "" if n == 5 else " (%d)" % n))
        meds = [v[0] for v in f["switch"].values()]
        maxs = [v[1] for v in f["switch"].values()]
        print("  all screens: median of medians %.1f ms, largest maximum %.1f ms" % (
            statistics.median(meds), max(maxs)))
        print("press to key-click telegram (ms, median / max of 20): %.1f / %.1f" % f["click"])
        print("vanto PSS after every screen: %.1f MB; after 200 more screen changes: %.1f MB "
              "(growth %.1f MB)" % (f["pss_all"], f["pss_after"], f["pss_after"] - f["pss_all"]))
        if len(f["pss_rounds"]) > 1:
            print("vanto PSS after each 200 changes: %s MB" % ", ".join(
                "%.1f" % m for m in f["pss_rounds"]))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
