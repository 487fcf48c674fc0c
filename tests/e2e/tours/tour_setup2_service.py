"""Warnings, service functions and the checksum: "Warnungen zurücksetzen"
sends RESET of the warning word and the list empties on the report; the
self-update shows nothing without a program on the SD card and the step
reached with one; the checksum pop-up shows the calculated checksum; the
manual session is asked for and its screen shown."""
import os
import time

from driver import Panel, TourError

root = os.environ["VANTO_ROOT"]
# A stand-in for the system's reboot program: the update ends by calling it.
stubs = os.path.join(root, "stub-bin")
os.makedirs(stubs, exist_ok=True)
with open(os.path.join(stubs, "reboot"), "w") as f:
    f.write("#!/bin/sh\ntouch \"$VANTO_ROOT/rebooted\"\n")
os.chmod(os.path.join(stubs, "reboot"), 0o755)
os.makedirs(os.path.join(root, "usr", "bin"), exist_ok=True)


def open_entry(p, text, view):
    """Scrolls the navigation column while the entry lies below it, then taps it."""
    nav = p.find(name="setupNavigation")
    for _ in range(5):
        item = [i for i in p.items() if i.get("name") == "menuEntry_" + view.replace(".qml", "")][0]
        if item["y"] + item["h"] <= nav["y"] + nav["h"]:
            break
        x = nav["x"] + nav["w"] / 2
        p.drag(x, nav["y"] + nav["h"] - 40, x, nav["y"] + 100, steps=12, duration=0.6)
    p.click(text, within="setupNavigation")
    p.expect_visible(name=view)


with Panel(appliance=1, sim_args=["--setup-code", "1234"],
           env={"PATH": stubs + ":" + os.environ.get("PATH", "/usr/bin:/bin")}) as p:
    p.enter_setup()

    p.sim("warnings 3")
    p.click("Aktuelle Warnungen", within="setupNavigation")
    p.expect_visible("IIC bus timeout")
    p.expect_visible("Frequency converter connection")
    p.mark()
    p.click("Warnungen zurücksetzen")
    p.expect_sent(cmd=0xA9, param=10052, action="RESET")
    p.expect_visible(name="noWarningsText")
    p.expect_hidden("IIC bus timeout")

    open_entry(p, "Servicetechnik-Einstellungen", "ServiceEngineeringView.qml")
    status = p.find(name="updateBinaryStateText")
    if status["text"] != "–":
        raise TourError("status line before any update: %r" % status["text"])
    # No program on the SD card: nothing happens, the line stays empty.
    p.click(name="updateBinaryButton")
    p.expect_visible("–")
    if p.eval("deviceController.updateBinaryState.length") != 0:
        raise TourError("update state set without a program on the SD card")
    sd = os.path.join(root, "media", "sd_card")
    os.makedirs(sd, exist_ok=True)
    with open(os.path.join(sd, "vanto"), "wb") as f:
        f.write(b"\x7fELF new panel program")
    p.click(name="updateBinaryButton")
    p.wait_for("deviceController.updateBinaryState", "REMOVE OLD BINARY SUCCESSFULLY ", timeout=10)
    p.expect_visible("REMOVE OLD BINARY SUCCESSFULLY ", within="ServiceEngineeringView.qml")
    with open(os.path.join(root, "usr", "bin", "vanto"), "rb") as f:
        if f.read() != b"\x7fELF new panel program":
            raise TourError("the installed program is not the SD card's")
    # The chain ends with the reboot program (our stand-in).
    for _ in range(50):
        if os.path.exists(os.path.join(root, "rebooted")):
            break
        time.sleep(0.1)
    else:
        raise TourError("the update did not end with a reboot")

    p.click(name="showCrcButton")
    p.wait_for_popup("showCrcPopup")
    p.wait_for("softwareLicenseInfoController.crcHash !== ''", True, timeout=10)
    crc = p.eval("softwareLicenseInfoController.crcHash")
    p.expect_visible(crc, within="showCrcPopup")
    p.click("OK", within="showCrcPopup")
    p.wait_for_popup("showCrcPopup", False)

    p.mark()
    p.click(name="manualSessionButton")
    p.expect_sent(cmd=0xA9, param=10017, value=13)
    p.wait_screen("AdjustMotorPositionView.qml")
