"""Spa set-up: standby and session-start volumes are shown in steps 0-20 and
written in percent, the basic volume in percent by its own step; the
Bluetooth device name is entered on the on-screen keyboard, limited to the
21-byte field, and written raw as parameter 326."""
from driver import Panel, TourError


def shown(p, slider):
    return p.find(name="sliderValue", within=slider)["text"]


with Panel(appliance=1, sim_args=["--setup-code", "1234"]) as p:
    p.enter_setup()
    p.click("Spa-Einstellungen", within="setupNavigation")
    p.expect_visible(name="SpaSetupView.qml")

    # The simulator keeps 30 % standby and 50 % at session start: 6 and 10 steps.
    p.wait_for("deviceController.audioVolumeStandby.value", 6)
    if shown(p, "volumeStandbySlider") != "6":
        raise TourError("standby volume shown as %r" % shown(p, "volumeStandbySlider"))
    p.mark()
    p.click(name="sliderUp", within="volumeStandbySlider")
    p.expect_sent(cmd=0xA9, param=10010, value=35)
    p.wait_for("deviceController.audioVolumeStandby.value", 7)
    p.mark()
    p.click(name="sliderDown", within="volumeSessionStartSlider")
    p.expect_sent(cmd=0xA9, param=10015, value=45)
    p.wait_for("deviceController.audioVolumeSessionStart.value", 9)
    # The basic volume is a percentage moved by its reported step (5).
    p.mark()
    p.click(name="sliderUp", within="basicVolumeSlider")
    p.expect_sent(cmd=0xA9, param=10041, value=55)

    # Bluetooth device name: the reported name, 16 more letters typed, 21 kept.
    p.click("Licht, Duft, Bluetooth")
    p.wait_for("bluetoothController.bluetoothDeviceName.length > 0", True)
    old = p.eval("bluetoothController.bluetoothDeviceName")
    p.click(name="bluetoothNameButton")
    p.wait_for_popup("keyboardPopup")
    p.expect_visible(name="keyboardInputPanel")
    # A character outside Latin-1 is not taken into the field.
    p.click("&123")
    p.click("1/2", index=0)    # second page of symbols
    p.click("€")
    count = p.find(name="keyboardCount")["text"]
    if count != "%d / 21" % len(old):
        raise TourError("a non-Latin-1 character was taken: %r" % count)
    p.click("ABC")
    for _ in range(21 + 2 - len(old)):
        p.click("q")
    count = p.find(name="keyboardCount")["text"]
    if count != "21 / 21":
        raise TourError("the field holds more or less than 21 characters: %r" % count)
    name = (old + "q" * 21)[:21]
    p.wait_for("bluetoothController.bluetoothDeviceName", old)
    p.mark()
    p.click("OK", within="keyboardPopup")
    p.wait_for_popup("keyboardPopup", False)
    raw = p.expect_sent(cmd=0xA9, param=326)
    want = "4601" + name.encode("latin-1").hex()
    got = raw["data"].lower()
    if got != want:
        raise TourError("device name written as %s, expected %s" % (got, want))
    p.wait_for("bluetoothController.bluetoothDeviceName", name)
    p.expect_visible(name)
