"""Error history, device information and licences. Only history entries
holding an error are listed, as "E" and the number with the device state
and "Aktiv" or "-"; a board that never reported (address 255) has no line;
the licence list comes from the licence folder and a tap opens the text of
that component, the back button steps out of the text, the list and the
menu in turn."""
import os

from driver import Panel, TourError

root = os.environ["VANTO_ROOT"]
licenses = os.path.join(root, "usr", "share", "licenses")
for component, files in {"libalpha": {"COPYING": "Alpha licence: use it freely.\nSecond line.\n"},
                         "libbeta": {"LICENSE": "Beta licence text.\n", "NOTICE": "Beta notice.\n"}}.items():
    os.makedirs(os.path.join(licenses, component), exist_ok=True)
    for name, text in files.items():
        with open(os.path.join(licenses, component, name), "w") as f:
            f.write(text)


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


with Panel(appliance=1, sim_args=["--setup-code", "1234"]) as p:
    # The EVA board leaves the bus before the panel starts asking.
    p.sim("board 0x9C offline")
    p.restart_gui()
    p.sim("history 0 777 10 1")    # active, in a time session
    p.sim("history 1 0 3 0")       # empty slot
    p.sim("history 2 551 3 0")     # over, in ready/idle
    p.enter_setup()

    open_entry(p, "Fehlerhistorie", "ErrorHistoryView.qml")
    p.expect_visible("E777", within="historyEntry1")
    p.expect_visible("TIME SESSION", within="historyEntry1")
    p.expect_visible("Aktiv", within="historyEntry1")
    p.expect_hidden(name="historyEntry2")
    p.expect_visible("E551", within="historyEntry3")
    p.expect_visible("READY / IDLE", within="historyEntry3")
    p.expect_visible("-", within="historyEntry3")
    p.expect_hidden("E0")

    open_entry(p, "Geräte-Info", "DeviceInfoCustomerServiceView.qml")
    p.expect_visible("MAIN CONTROL (0x08)")
    p.expect_visible("2.14", within="boardLine_mainControlInfo")
    p.expect_visible("4711", within="boardLine_mainControlInfo")
    p.expect_hidden(name="boardLine_evaControllerInfo")
    p.expect_hidden("EVA (0x9C)")
    if p.eval("deviceController.evaControllerInfo.iicAddress") != 255:
        raise TourError("the EVA board reported after all")

    p.click("Softwarelizenzen", within="DeviceInfoCustomerServiceView.qml")
    p.expect_visible(name="SoftwareLicenseInfoView.qml")
    p.expect_visible("libalpha", within="licenseList")
    p.expect_visible("libbeta", within="licenseList")
    p.click("libbeta", within="licenseList")
    p.expect_visible(name="licenseText")
    text = p.find(name="licenseText")["text"]
    for part in ("Module: libbeta", "File: LICENSE", "Beta licence text.", "File: NOTICE"):
        if part not in text:
            raise TourError("licence text lacks %r: %r" % (part, text[:300]))
    if "Alpha" in text:
        raise TourError("licence text of another component shown")

    # Back: out of the text, out of the list, then out of the menu.
    p.mark()
    p.click(name="headerBackButton")
    p.expect_visible("libalpha", within="licenseList")
    p.click(name="headerBackButton")
    p.expect_visible(name="boardList")
    p.expect_not_sent(cmd=0xA9, param=10017, within=0.5)
    p.click(name="headerBackButton")
    p.expect_sent(cmd=0xA9, param=10017, value=18)
