#!/usr/bin/python3
"""Click-tour driver: the whole panel under Xvfb, real clicks, checks on the
screen shown and on what the GUI sent to the simulated boards.

A tour is a small Python file (tests/e2e/tours/tour_<name>.py):

    from driver import Panel

    with Panel(appliance=2) as p:
        p.show_state(3)                        # READY_IDLE, ready screen shown
        p.click("Einstellungen")               # by text, name= or accessible=
        p.type_digits("1234", within="loginPopup")
        p.click("OK", within="loginPopup")
        p.expect_sent(cmd=0x89, param=10029, action="VERIFY", value=1234)

Run one:   tests/e2e/tour/driver.py [--build DIR] tests/e2e/tours/tour_x.py
(through tests/run-isolated when VANTO_ROOT is not set). See README.md.
Debian's /usr/bin/python3 and the standard library only.
"""
import json
import os
import re
import runpy
import select
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.abspath(os.path.join(HERE, "..", "..", ".."))

# The action byte of a parameter record (EnumProviderClass::ACTION).
ACTIONS = {"NOP": 0, "OFF": 128, "ON": 129, "UP": 130, "DOWN": 131, "VERIFY": 132,
           "CORRECT": 133, "WRONG": 134, "READ": 135, "WRITE": 136, "WRITTEN": 137,
           "CORRECT_NFC": 138, "RESET": 140}

# Device state (10017) -> screen file the state machine shows. States missing
# here leave the screen as it is.
STATE_SCREENS = {
    1: "ReferenceRunView.qml", 2: "ReferenceRunView.qml", 3: "ReadyStateView.qml",
    5: "SessionView.qml", 6: "../qml-psm/MainView.qml", 8: "ErrorView.qml",
    10: "SessionView.qml", 11: "SetupSessionView.qml", 12: "SoftwareUpdateView.qml",
    13: "AdjustMotorPositionView.qml", 16: "SaveSessionView.qml",
    17: "IndividuallyMassageView.qml", 18: "LoginView.qml",
    22: "CleanDeviceView.qml",  # US version (appliance 3) only
}

# QML faults in the GUI log: every tour fails on them.
GUI_LOG_FAULTS = [
    r"ReferenceError", r"TypeError", r"Cannot read property", r"[Bb]inding loop",
    r"Unable to assign", r"is not defined", r"No such file", r"Cannot open",
    r"QML Image: ", r"Error decoding", r"failed to load", r"is not a type",
    r"module \"[^\"]+\" is not installed", r"Cannot assign", r"Invalid property",
    r"(?:file|qrc):[^ ]*:\d+",
]


def make_video(path, frames=50):
    """A short H.264 clip (25 frames a second) that Qt Multimedia plays, for the
    standby video screen."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    subprocess.run(["gst-launch-1.0", "-q", "videotestsrc", "num-buffers=%d" % frames,
                    "pattern=ball", "!", "video/x-raw,width=640,height=400,framerate=25/1", "!",
                    "videoconvert", "!", "x264enc", "speed-preset=ultrafast", "!",
                    "video/x-h264,profile=main", "!", "h264parse", "!", "mp4mux", "!",
                    "filesink", "location=" + path], check=True, timeout=60)


class TourError(AssertionError):
    """A tour step failed; the message says what was expected and what was seen."""


def _build_dir():
    return os.path.abspath(os.environ.get("VANTO_BUILD_DIR") or os.path.join(TOP, "build"))


def _wait(pred, timeout, interval=0.03):
    """Polls pred() until it returns something true or timeout seconds pass."""
    end = time.monotonic() + timeout
    while True:
        got = pred()
        if got:
            return got
        if time.monotonic() >= end:
            return got
        time.sleep(interval)


def _wait_text(path, text, timeout):
    def seen():
        try:
            with open(path, errors="replace") as f:
                return text in f.read()
        except FileNotFoundError:
            return False
    return _wait(seen, timeout)


class SimLog:
    """The simulator's JSON-lines event log, read as it grows."""

    def __init__(self, path):
        self.path = path
        self.events = []
        self._pos = 0
        self._rest = b""

    def refresh(self):
        try:
            with open(self.path, "rb") as f:
                f.seek(self._pos)
                data = f.read()
        except FileNotFoundError:
            return self.events
        self._pos += len(data)
        data = self._rest + data
        lines = data.split(b"\n")
        self._rest = lines.pop()
        for line in lines:
            if line.strip():
                try:
                    self.events.append(json.loads(line))
                except ValueError:
                    pass
        return self.events


def _describe(e):
    p = e.get("param") or {}
    s = "%s %s->%s cmd %s" % (e.get("dir"), e.get("snd"), e.get("rcv"), e.get("cmd"))
    if p:
        s += " param %s" % p.get("id")
        for k in ("value", "action"):
            if k in p:
                s += " %s=%s" % (k, p[k])
    return s


class Panel:
    """The panel in the current VANTO_ROOT: private system bus, rimo-bussim,
    the broker, Xvfb and vanto with its tour agent. A context manager: it is
    stopped at the end of the with-block, on failure too; a clean end checks
    the GUI log for QML faults."""

    def __init__(self, appliance=1, switches=None, sim_args=(), backend=None, env=None,
                 boot_ms=100, reference_ms=300, language=None, name=None):
        """appliance: 1 lounge, 2 clinic, 3 US version (the theme follows).
        switches: set-up switches (10028) for the simulator, default its own.
        sim_args: further rimo-bussim options, e.g. ["--setup-code", "4321"].
        backend: "software" for QT_QUICK_BACKEND=software, None for OpenGL (Mesa).
        env: extra environment of vanto. name: used for failure artefacts."""
        self.build = _build_dir()
        self.root = os.environ.get("VANTO_ROOT")
        if not self.root:
            raise TourError("VANTO_ROOT is not set: run tours through tests/run-isolated "
                            "or tests/e2e/tour/driver.py")
        self.appliance = appliance
        self.sim_opts = ["--appliance", str(appliance), "--boot-ms", str(boot_ms),
                         "--reference-ms", str(reference_ms)]
        if switches is not None:
            self.sim_opts += ["--switches", str(switches)]
        self.sim_opts += [str(a) for a in sim_args]
        self.backend = backend
        self.extra_env = dict(env or {})
        self.name = name or os.path.splitext(os.path.basename(sys.argv[0]))[0]
        self.work = tempfile.mkdtemp(prefix="tour.", dir=os.environ.get("TMPDIR"))
        self.gui_log = os.path.join(self.work, "gui.log")
        self.broker_log = os.path.join(self.work, "broker.log")
        self.sim_out = os.path.join(self.work, "sim.out")
        self.agent_path = os.path.join(self.work, "agent.sock")
        self.sim_socket = os.path.join(self.root, "run", "rimo-bussim.sock")
        self.simlog = SimLog(os.path.join(self.root, "run", "rimo-bussim.log"))
        self.procs = []  # (name, Popen), stopped in reverse order
        self.bus_dir = None
        self.display = None
        self.gui = None
        self.broker = None
        self._agent = None
        self._cursor = 0
        self._gui_mark = 0
        self._origin = None
        self.language = language

    # ------------------------------------------------------------ life cycle
    def __enter__(self):
        try:
            self.start()
        except BaseException:
            self._failed(sys.exc_info()[1])
            self.stop()
            raise
        return self

    def __exit__(self, kind, value, tb):
        try:
            if kind is None:
                self.check_gui_log()
        except BaseException as e:
            self._failed(e)
            self.stop()
            raise
        if kind is not None:
            self._failed(value)
        self.stop()
        return False

    def log(self, text):
        print("tour: " + text, flush=True)

    def start(self):
        for d in ("boot", "run"):
            os.makedirs(os.path.join(self.root, d), exist_ok=True)
        self.start_bus()
        self.start_boards()
        self.start_broker()
        self.start_x()
        self.start_gui()

    def start_bus(self):
        self.bus_dir = os.path.join(self.work, "bus")
        out = subprocess.run([os.path.join(TOP, "tests", "support", "private-system-bus"),
                              "start", self.bus_dir], check=True, capture_output=True,
                             text=True, timeout=30).stdout
        m = re.search(r"DBUS_SYSTEM_BUS_ADDRESS=['\"]?([^'\"\n]+)", out)
        if not m:
            raise TourError("private system bus gave no address: " + out)
        os.environ["DBUS_SYSTEM_BUS_ADDRESS"] = m.group(1)
        # The boot partition the broker mounts for the display configuration.
        subprocess.run(["dbus-send", "--system", "--print-reply=literal",
                        "--dest=org.freedesktop.UDisks2", "/org/freedesktop/UDisks2",
                        "org.freedesktop.DBus.Mock.AddFilesystem", "string:mmcblk0p1",
                        "string:/dev/mmcblk0p1", "string:" + os.path.join(self.root, "boot"),
                        "string:0cc66cc0-01", "boolean:false"],
                       check=True, capture_output=True, timeout=10)

    def _spawn(self, name, argv, out, env=None, **kw):
        f = open(out, "ab")
        p = subprocess.Popen(argv, stdout=f, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
                             env=env, **kw)
        f.close()
        self.procs.append((name, p))
        return p

    def start_boards(self):
        self._spawn("rimo-bussim", [os.path.join(self.build, "sim", "rimo-bussim")] +
                    self.sim_opts, self.sim_out)
        if not _wait_text(self.sim_out, "rimo-bussim: ready", 10):
            raise TourError("the simulator did not start: " + self._tail(self.sim_out))

    def start_broker(self):
        self.broker = self._spawn("broker", [os.path.join(self.build, "telegrambroker",
                                                          "rimo-telegrambroker")],
                                  self.broker_log)
        # Until the broker has given its temporary address up, a GUI
        # registering as 0x94 would be refused.
        if not _wait_text(self.broker_log, "released temporary address", 15):
            raise TourError("the broker did not configure the displays: " +
                            self._tail(self.broker_log))

    def start_x(self):
        r, w = os.pipe()
        self._spawn("Xvfb", ["Xvfb", "-displayfd", str(w), "-screen", "0", "1280x800x24",
                             "-nolisten", "tcp"], os.path.join(self.work, "xvfb.log"),
                    pass_fds=(w,))
        os.close(w)
        # Xvfb writes the display number and a newline once it accepts clients.
        data = b""
        end = time.monotonic() + 10
        while not data.endswith(b"\n") and time.monotonic() < end:
            ready, _, _ = select.select([r], [], [], max(0.0, end - time.monotonic()))
            chunk = os.read(r, 64) if ready else b""
            if not chunk:
                break
            data += chunk
        os.close(r)
        number = data.decode().strip() if data.endswith(b"\n") else ""
        if not number:
            raise TourError("Xvfb gave no display number")
        self.display = ":" + number
        os.environ["DISPLAY"] = self.display

    def start_gui(self, wait_login=True):
        env = dict(os.environ)
        # Test machines have no sound server: the video player's sound goes nowhere.
        env.setdefault("QT_GSTREAMER_PLAYBIN_AUDIOSINK", "fakesink")
        env.update({"QT_QPA_PLATFORM": "xcb", "DISPLAY": self.display,
                    "VANTO_TOUR_AGENT": self.agent_path,
                    "QT_MESSAGE_PATTERN": "%{time process} %{category}: %{message}"})
        if self.backend:
            env["QT_QUICK_BACKEND"] = self.backend
        else:
            env.pop("QT_QUICK_BACKEND", None)
        env.update(self.extra_env)
        self.gui = self._spawn("vanto", [os.path.join(self.build, "app", "vanto")],
                               self.gui_log, env=env)
        self._connect_agent()
        self._origin = None
        if not wait_login:
            return
        # The first device-state report has moved the screen on from the
        # machine's initial state: the panel is where a guest would find it.
        self.wait_for("deviceController.currentDeviceState.value", 18, timeout=20)
        self.wait_screen("LoginView.qml", timeout=10)
        self.log("panel up (appliance %d, display %s%s)" % (
            self.appliance, self.display, ", software back end" if self.backend else ""))

    def _connect_agent(self):
        def connect():
            if self.gui.poll() is not None:
                raise TourError("vanto exited with %s: %s" % (self.gui.returncode,
                                                              self._tail(self.gui_log)))
            try:
                s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
                s.connect(self.agent_path)
                return s
            except OSError:
                return None
        s = _wait(connect, 20, 0.05)
        if not s:
            raise TourError("the tour agent of vanto did not answer: " + self._tail(self.gui_log))
        s.settimeout(15)
        self._agent = (s, s.makefile("rb"))
        _wait(lambda: self._try("window"), 20, 0.05)

    def stop(self):
        if self._agent:
            try:
                self._agent[1].close()
                self._agent[0].close()
            except OSError:
                pass
            self._agent = None
        for name, p in reversed(self.procs):
            if p.poll() is None:
                p.send_signal(signal.SIGTERM)
        for name, p in reversed(self.procs):
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()
                p.wait()
        self.procs = []
        if self.bus_dir:
            subprocess.run([os.path.join(TOP, "tests", "support", "private-system-bus"), "stop",
                            self.bus_dir], capture_output=True, timeout=30)
            self.bus_dir = None

    def restart_gui(self, env=None, wait_login=True):
        """Ends vanto and starts it again (e.g. after changing files it reads at
        start); wait_login=False waits only for its window (an unknown device
        type shows the reset screen, no login screen)."""
        if env is not None:
            self.extra_env.update(env)
        self.gui.terminate()
        self.gui.wait(10)
        self.procs = [(n, p) for n, p in self.procs if p is not self.gui]
        time.sleep(1.2)  # the broker notices the closed registration link
        with open(self.gui_log, "a") as f:
            f.write("---- vanto restarted\n")
        self.start_gui(wait_login)

    def _tail(self, path, n=40):
        try:
            with open(path, errors="replace") as f:
                return "\n" + "".join(f.readlines()[-n:])
        except FileNotFoundError:
            return "(no %s)" % path

    def _failed(self, error):
        """Keeps what shows the failure: screenshot, logs and the visible texts."""
        out = os.path.join(self.build, "tour-failures", self.name)
        shutil.rmtree(out, ignore_errors=True)
        os.makedirs(out, exist_ok=True)
        print("tour: FAILED: %s" % error, flush=True)
        try:
            if self._agent:
                self.request("grab", file=os.path.join(out, "screen.png"))
                print("tour: visible texts: %s" % self.texts(), flush=True)
        except Exception as e:  # the GUI may be the thing that failed
            print("tour: (no screenshot: %s)" % e, flush=True)
        for src in (self.gui_log, self.broker_log, self.sim_out, self.simlog.path):
            if os.path.exists(src):
                shutil.copy(src, out)
        try:
            for line in self.gui_faults():
                print("tour: QML fault: " + line.strip(), flush=True)
        except OSError:
            pass
        print("---- gui log (tail)" + self._tail(self.gui_log, 30), flush=True)
        print("tour: logs and screenshot kept in " + out, flush=True)

    # ------------------------------------------------------------ agent
    def request(self, op, **args):
        """One request to the tour agent; raises TourError on an error answer."""
        answer = self._try(op, **args)
        if not answer.get("ok"):
            raise TourError("agent %s %s: %s" % (op, args, answer.get("error")))
        return answer

    def _try(self, op, **args):
        if not self._agent:
            raise TourError("no tour agent connection")
        s, f = self._agent
        args["op"] = op
        try:
            s.sendall(json.dumps(args).encode() + b"\n")
            line = f.readline()
        except OSError as e:
            line = b""
        if not line:
            self._agent = None
            if self.gui is not None:
                try:
                    self.gui.wait(2)
                except subprocess.TimeoutExpired:
                    pass
            raise TourError("the tour agent closed the connection (vanto ended?)" +
                            self._tail(self.gui_log, 15))
        return json.loads(line)

    def eval(self, expr, scope=None):
        """Value of a JavaScript expression in the root context (controllers,
        appState, …), e.g. p.eval("deviceController.switchKeyLock"); with
        scope=objectName in that object's scope: p.eval("level",
        scope="headerWarningSign")."""
        return self.request("eval", expr=expr, scope=scope or "")["value"]

    def wait_for(self, expr, value, timeout=5.0, scope=None):
        """Waits until eval(expr, scope) equals value (or value(result) is true
        when value is a function); fails with the last value seen."""
        seen = []

        def ok():
            answer = self._try("eval", expr=expr, scope=scope or "")
            seen[:] = [answer.get("value", answer.get("error"))]
            return answer.get("ok") and (value(seen[0]) if callable(value)
                                         else seen[0] == value)
        if not _wait(ok, timeout, 0.05):
            raise TourError("%s: expected %r within %.1f s, last %r" % (expr, value, timeout,
                                                                         seen[0] if seen else None))
        return seen[0]

    def items(self):
        """Every effectively visible item of the window, pop-ups included."""
        return self.request("items")["items"]

    def popups(self):
        """Every pop-up object the window holds: name, type, opened."""
        return self.request("popups")["popups"]

    def invoke(self, name, method, *args):
        """Calls method(args) on the one object named name (pop-ups included)."""
        return self.request("invoke", name=name, method=method, args=list(args))["value"]

    def open_popup(self, name, timeout=3.0):
        self.invoke(name, "open")
        self.wait_for_popup(name, True, timeout)

    def wait_for_popup(self, name, opened=True, timeout=3.0):
        def state():
            return [q["opened"] for q in self.popups() if q["name"] == name]
        got = _wait(lambda: state() == [opened] and [True], timeout, 0.05)
        if not got:
            raise TourError("pop-up %s: expected opened=%s, popups are %s" % (
                name, opened, [(q["name"], q["opened"]) for q in self.popups()]))

    def texts(self):
        """The texts of the visible items, in tree order."""
        return [i["text"] for i in self.items() if i.get("text") and i["opacity"] > 0]

    def window(self):
        return self.request("window")

    # ------------------------------------------------------------ finding
    @staticmethod
    def _inside(item, by_index, within):
        """True when item lies in the pop-up or item named within."""
        if item.get("popup") == within:
            return True
        i = item
        while i is not None:
            if i.get("name") == within:
                return True
            i = by_index.get(i["parent"])
        return False

    def _candidates(self, text=None, name=None, accessible=None, within=None):
        items = self.items()
        by_index = {i["i"]: i for i in items}
        w = self.window()

        def onscreen(i):
            return (i["w"] > 0 and i["h"] > 0 and i["opacity"] > 0.01 and
                    i["x"] + i["w"] > 0 and i["y"] + i["h"] > 0 and
                    i["x"] < w["width"] and i["y"] < w["height"])
        found = [i for i in items if onscreen(i) and
                 (text is None or i.get("text") == text) and
                 (name is None or i.get("name") == name) and
                 (accessible is None or i.get("accessibleName") == accessible) and
                 (within is None or self._inside(i, by_index, within))]
        # A button and its label both carry the text, and so may a view that
        # holds what was typed: keep the innermost match of each nest (a
        # label's centre lies on its button), so one control counts once.
        ancestors_found = set()
        ids = {i["i"] for i in found}
        for i in found:
            q = by_index.get(i["parent"])
            while q is not None:
                if q["i"] in ids:
                    ancestors_found.add(q["i"])
                q = by_index.get(q["parent"])
        return [i for i in found if i["i"] not in ancestors_found], items

    def find(self, text=None, name=None, accessible=None, within=None, timeout=3.0,
             index=None):
        """The one visible item with that text (or objectName, or accessible
        name), waiting up to timeout for it to appear. A bare text also
        matches an accessible name. index picks one of several matches
        (in tree order) when a screen shows the same text more than once."""
        if text is None and name is None and accessible is None:
            raise TourError("find needs a text, name= or accessible=")
        what = " ".join("%s=%r" % kv for kv in (("text", text), ("name", name),
                                                 ("accessible", accessible),
                                                 ("within", within)) if kv[1] is not None)
        last = [[], []]

        def look():
            try:
                found, items = self._candidates(text, name, accessible, within)
            except TourError as error:
                # A window still being made (a restarted program) shows nothing yet.
                if "no visible window" not in str(error):
                    raise
                return False
            if not found and text is not None and name is None and accessible is None:
                found, items = self._candidates(None, None, text, within)
            last[:] = [found, items]
            if index is not None:
                return len(found) > index and [found[index]]
            return len(found) == 1 and found
        got = _wait(look, timeout, 0.05)
        if got:
            return got[0]
        found, items = last
        visible = [i["text"] for i in items if i.get("text")]
        if found:
            raise TourError("%s is ambiguous: %d matches at %s; visible texts: %s" % (
                what, len(found), [(i["type"], i["name"], round(i["x"]), round(i["y"]))
                                   for i in found], visible))
        raise TourError("%s not found; visible texts: %s; named items: %s" % (
            what, visible, sorted({i["name"] for i in items if i["name"]})))

    def expect_visible(self, text=None, name=None, accessible=None, within=None, timeout=3.0):
        return self.find(text, name, accessible, within, timeout)

    def expect_hidden(self, text=None, name=None, accessible=None, within=None, timeout=3.0):
        """Waits until no visible item matches (an opacity of 0 counts as hidden)."""
        def gone():
            found, _ = self._candidates(text, name, accessible, within)
            return not found
        if not _wait(gone, timeout, 0.05):
            found, _ = self._candidates(text, name, accessible, within)
            raise TourError("expected %s hidden, still visible at %s" % (
                text or name or accessible,
                [(i["type"], round(i["x"]), round(i["y"])) for i in found]))

    # ------------------------------------------------------------ input
    def _xdotool(self, *args):
        subprocess.run(["xdotool"] + [str(a) for a in args], check=True, timeout=10,
                       env=dict(os.environ, DISPLAY=self.display))

    def _screen(self, x, y):
        if self._origin is None:
            w = self.window()
            self._origin = (w["x"], w["y"])
        return int(round(self._origin[0] + x)), int(round(self._origin[1] + y))

    def press_at(self, x, y):
        """A press and release at window coordinates, through the X server."""
        sx, sy = self._screen(x, y)
        self._xdotool("mousemove", sx, sy, "click", "1")

    def mousedown(self, x, y):
        sx, sy = self._screen(x, y)
        self._xdotool("mousemove", sx, sy, "mousedown", "1")

    def mousemove(self, x, y):
        sx, sy = self._screen(x, y)
        self._xdotool("mousemove", sx, sy)

    def mouseup(self, x=None, y=None):
        if x is not None:
            self.mousemove(x, y)
        self._xdotool("mouseup", "1")

    def drag(self, x0, y0, x1, y1, steps=10, duration=0.5):
        """Press at (x0, y0), move in steps to (x1, y1), release: sliders,
        nozzle markers."""
        self.mousedown(x0, y0)
        for k in range(1, steps + 1):
            time.sleep(duration / steps)
            self.mousemove(x0 + (x1 - x0) * k / steps, y0 + (y1 - y0) * k / steps)
        self.mouseup()

    def click(self, text=None, name=None, accessible=None, within=None, timeout=3.0,
              index=None):
        """Finds the item (see find) and presses its centre through the X server."""
        item = self.find(text, name, accessible, within, timeout, index)
        x, y = item["x"] + item["w"] / 2, item["y"] + item["h"] / 2
        self.log("click %s at (%d, %d)" % (text or name or accessible, x, y))
        self.press_at(x, y)
        return item

    def press_keys(self, digits, within):
        """Presses keypad keys by name ("keypadDigit3"): unlike type_digits it
        never takes an entry field that shows the same digits for a key."""
        for d in str(digits):
            self.click(name="keypadDigit" + d, within=within)

    def type_digits(self, digits, within=None):
        """Presses the keypad keys whose texts are the digits, one by one."""
        for d in str(digits):
            item = self.find(d, within=within)
            self.press_at(item["x"] + item["w"] / 2, item["y"] + item["h"] / 2)
            time.sleep(0.05)
        self.log("typed %s" % digits)

    # ------------------------------------------------------------ simulator
    def sim(self, line):
        """One control command to rimo-bussim (e.g. "state 3", "errors 1"); fails
        unless it answers ok."""
        s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        s.settimeout(10)
        try:
            s.connect(self.sim_socket)
            s.sendall(line.encode() + b"\n")
            answer = s.makefile("rb").readline().decode().strip()
        finally:
            s.close()
        if not answer.startswith("ok"):
            raise TourError("simulator refused %r: %s" % (line, answer))
        return answer

    def _gui_lines(self):
        with open(self.gui_log, errors="replace") as f:
            return f.read().splitlines()

    def shown_screens(self):
        """Every screen the root window announced (first frame after a load)."""
        return [l.split("screen shown: ", 1)[1].strip() for l in self._gui_lines()
                if "screen shown: " in l]

    def wait_screen(self, screen, timeout=5.0):
        """Waits until the last screen the window announced is screen."""
        got = _wait(lambda: (self.shown_screens() or [None])[-1] == screen, timeout)
        if not got:
            raise TourError("screen %s not shown within %.1f s; last shown %s; visible texts %s"
                            % (screen, timeout, (self.shown_screens() or [None])[-1],
                               self.texts()))

    def show_state(self, state, timeout=5.0):
        """Reports device state N from the simulated control unit and waits until
        the GUI has taken it and, for a state with a screen, shows that screen."""
        self.sim("state %d" % state)
        screen = STATE_SCREENS.get(state)
        if state == 22 and self.appliance != 3:
            screen = None
        self.wait_for("deviceController.currentDeviceState.value", state, timeout)
        if screen:
            self.wait_for("appState.currentScreen", screen, timeout)
            self.wait_screen(screen, timeout)
        self.log("state %d%s" % (state, " -> " + screen if screen else ""))

    def enter_setup(self, code="1234"):
        """The operator's way into the set-up menus: ready screen, "Einstellungen",
        the code on the login pop-up's keypad, OK; waits for the menus."""
        self.show_state(3)
        self.click("Einstellungen")
        self.wait_for_popup("loginPopup")
        self.type_digits(code, within="loginPopup")
        self.click("OK", within="loginPopup")
        self.wait_screen("../qml-psm/MainView.qml")

    # ------------------------------------------------------------ telegrams
    def mark(self):
        """Later expect_sent / expect_not_sent look only at telegrams from now on."""
        self._cursor = len(self.simlog.refresh())
        with open(self.gui_log, errors="replace") as f:
            self._gui_mark = len(f.read().splitlines())

    def sent(self, cmd=None, param=None, action=None, value=None, rcv=None, since=None,
             **fields):
        """Telegrams the GUI (0x94) sent since the cursor that match; fields
        compare further record fields (min=, step=, message=, ...)."""
        if isinstance(action, str):
            action = ACTIONS[action]
        events = self.simlog.refresh()
        start = self._cursor if since is None else since
        out = []
        for n in range(start, len(events)):
            e = events[n]
            if e.get("ev") != "telegram" or e.get("dir") != "rx" or e.get("snd") != "0x94":
                continue
            if cmd is not None and int(e["cmd"], 16) != cmd:
                continue
            if rcv is not None and int(e["rcv"], 16) != rcv:
                continue
            rec = e.get("param") or {}
            if param is not None and rec.get("id") != param:
                continue
            if action is not None and rec.get("action") != action:
                continue
            if value is not None and rec.get("value") != value:
                continue
            if any(rec.get(k) != v for k, v in fields.items()):
                continue
            out.append((n, e))
        return out

    def _what(self, **kw):
        return ", ".join("%s=%s" % (k, hex(v) if k in ("cmd", "rcv") else v)
                         for k, v in kw.items() if v is not None)

    def expect_sent(self, cmd=None, param=None, action=None, value=None, rcv=None,
                    count=None, within=2.0, **fields):
        """Waits up to within seconds for a matching telegram after the cursor
        and moves the cursor past it, so consecutive calls check the order.
        count=N: exactly N matches (waits a little longer for extra ones);
        the cursor then moves to the end."""
        what = self._what(cmd=cmd, param=param, action=action, value=value, rcv=rcv, **fields)
        match = lambda: self.sent(cmd, param, action, value, rcv, **fields)
        if count is None:
            got = _wait(match, within)
            if not got:
                raise TourError("no telegram with %s sent within %.1f s; sent since the mark: %s"
                                % (what, within, self._recent()))
            self._cursor = got[0][0] + 1
            self.log("sent %s" % what)
            return got[0][1]
        _wait(lambda: len(match()) >= count, within)
        time.sleep(0.3)  # a second click would come within this
        got = match()
        if len(got) != count:
            raise TourError("expected %d telegram(s) with %s, got %d: %s" % (
                count, what, len(got), [_describe(e) for _, e in got]))
        self._cursor = len(self.simlog.refresh())
        self.log("sent %s exactly %d time(s)" % (what, count))
        return [e for _, e in got]

    def expect_not_sent(self, cmd=None, param=None, action=None, value=None, rcv=None,
                        within=1.0, **fields):
        """Watches for within seconds that no matching telegram comes."""
        what = self._what(cmd=cmd, param=param, action=action, value=value, rcv=rcv, **fields)
        time.sleep(within)
        got = self.sent(cmd, param, action, value, rcv, **fields)
        if got:
            raise TourError("unexpected telegram with %s: %s" % (what, _describe(got[0][1])))
        self.log("not sent: %s" % what)

    def _recent(self, n=12):
        events = self.simlog.refresh()
        return [_describe(e) for e in events[self._cursor:]
                if e.get("ev") == "telegram" and e.get("dir") == "rx"][-n:]

    # ------------------------------------------------------------ output
    def screenshot(self, name, directory=None):
        """Grabs the window to DIR/name.png (VANTO_TOUR_SCREENSHOTS, default
        <build>/tour-screenshots) and returns the path."""
        directory = directory or os.environ.get("VANTO_TOUR_SCREENSHOTS") or \
            os.path.join(self.build, "tour-screenshots")
        os.makedirs(directory, exist_ok=True)
        path = os.path.join(os.path.abspath(directory), name + ".png")
        self.request("grab", file=path)
        return path

    def pixel(self, x, y):
        """The colour (r, g, b) drawn at window coordinates (x, y) right now."""
        import png
        path = os.path.join(self.work, "pixel.png")
        self.request("grab", file=path)
        return png.read(path).pixel(x, y)

    def gui_faults(self, allow=()):
        """GUI log lines that show a QML fault."""
        faults = re.compile("|".join(GUI_LOG_FAULTS))
        allowed = [re.compile(a) for a in allow]
        return [l for l in self._gui_lines() if faults.search(l) and
                not any(a.search(l) for a in allowed)]

    def check_gui_log(self, allow=()):
        """Fails on any QML error or warning in the GUI log, and when vanto has
        ended. allow: regular expressions of lines to let pass."""
        if self.gui is not None and self.gui.poll() is not None:
            raise TourError("vanto ended with %s" % self.gui.returncode)
        bad = self.gui_faults(allow)
        if bad:
            raise TourError("QML faults in the GUI log:\n  " + "\n  ".join(bad[:20]))
        self.log("GUI log clean")


def main(argv):
    """driver.py [--build DIR] TOUR.py: runs one tour file in a fresh root."""
    args = argv[1:]
    if len(args) >= 2 and args[0] == "--build":
        os.environ["VANTO_BUILD_DIR"] = os.path.abspath(args[1])
        args = args[2:]
    if len(args) != 1:
        print(main.__doc__)
        return 2
    tour = os.path.abspath(args[0])
    if not os.environ.get("VANTO_ROOT"):
        iso = os.path.join(TOP, "tests", "run-isolated")
        os.execv(iso, [iso, sys.executable, os.path.abspath(__file__)] + argv[1:])
    sys.modules.setdefault("driver", sys.modules[__name__])
    sys.argv = [tour]
    started = time.monotonic()
    try:
        runpy.run_path(tour, run_name="__main__")
    except TourError as e:
        print("tour: FAIL %s: %s" % (os.path.basename(tour), e), flush=True)
        return 1
    print("tour: PASS %s (%.1f s)" % (os.path.basename(tour), time.monotonic() - started))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
