"""Service screens: the error screen's lines for a set of error bits,
recomputed on a change, and "Reset errors"; the program update screen's
three status lines from the update notices; the reset screen of an unknown
device type and its button."""
# ctest-timeout: 150
import os
import socket

from driver import Panel, TourError

ERRORS = [
    "CHASSIS SWITCH ERROR (E503)", "TEMPERATURE SWITCH ERROR (E550)",
    "WATER TEMPERATURE ERROR (E551)", "MOTOR 1 IMPULSE ERROR (E564)",
    "MOTOR 1 END SWITCH HEAD ERROR (E565)", "MOTOR 1 END SWITCH FOOT ERROR (E566)",
    "MOTOR 2 IMPULSE ERROR (E664)", "MOTOR 2 SWITCH CENTER ERROR (E665)",
    "MOTOR 2 SWITCH OUTSIDE (E666)", "MOTOR 3 IMPULSE ERROR (E764)",
    "MOTOR 3 SWITCH CENTER ERROR (E765)", "MOTOR 3 SWITCH OUTSIDE (E766)",
]


def error_lines(p):
    return sorted(i["text"] for i in p.items() if i.get("name") == "errorLine" and i["opacity"] > 0)


def expect_lines(p, bits):
    want = sorted(t for n, t in enumerate(ERRORS) if bits & (1 << n))
    p.wait_for("true", lambda _: error_lines(p) == want, timeout=3)


def notify(name):
    s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    s.connect(os.path.join(os.environ["TMPDIR"], name))
    s.close()




with Panel(appliance=1) as p:
    # --- error screen -----------------------------------------------------------
    cases = [0x0E09, 0x0001, 0x0FFF, 0x0180]  # every set of bits replaces the lines
    p.sim("errors %d" % cases[0])
    p.wait_screen("ErrorView.qml")
    p.expect_hidden(name="headerLogo")
    for bits in cases:
        p.sim("errors %d" % bits)
        expect_lines(p, bits)
        if bits == 0x0FFF:
            p.screenshot("special_error_all_bits")
    shown = len(p.shown_screens())
    p.mark()
    p.click("Reset errors")
    p.expect_sent(cmd=0xA9, param=10051, action="RESET", count=1)
    # The unit clears the word and runs the nozzles home.
    p.wait_for("true", lambda _: p.shown_screens()[shown:] == ["ReferenceRunView.qml", "LoginView.qml"],
               timeout=8)

    # --- program update screen ----------------------------------------------------
    statuses = [
        ("ovXXXGuiNotifyUpdateStarting", "Please wait while the update is running!"),
        ("ovXXXGuiNotifyUpdateSucceeded",
         "Update procedure ended. Please remove the update medium and reset the device!"),
        ("ovXXXGuiNotifyUpdateFailed",
         "There was an error installing the update. Please reset the device!"),
    ]
    for socket_name, text in statuses:
        notify(socket_name)
        if socket_name.endswith("Starting"):
            p.wait_screen("UpdateApplicationView.qml")
            p.find(text="UPDATE")
        p.wait_for("text", text, scope="updateStatus", timeout=3)
    p.expect_hidden(name="headerLogo")

    # --- reset screen of an unknown device type -------------------------------------
    p.sim("param 10040 value=5")
    p.restart_gui(wait_login=False)
    p.find(text="Reset all Parameters", timeout=15)
    p.screenshot("special_reset_device")
    p.mark()
    p.click("Reset all Parameters")
    p.expect_sent(cmd=0xA9, param=10017, action="RESET", count=1)
