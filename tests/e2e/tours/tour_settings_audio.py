"""Session settings, audio: the source chosen in its pop-up, a folder chosen
from the list (row n is folder n + 1, the folder playing is marked), the
volume slider sending percent once per settled value; the track playing and
the transport buttons; the Bluetooth switch."""
from driver import Panel

AUDIO = 0xF2

with Panel(appliance=1) as p:
    p.sim("audio source off")
    p.sim("audio volume 25")
    p.show_state(10)
    p.click(name="accordionHeader3")
    p.click(name="audioTab")
    p.expect_visible(name="audioTabView")
    p.wait_for("mediaController.audioSource", 0)

    # Source: the SD card ("Intern"): stop, then source 0x91.
    p.click(name="audioSourceRow")
    p.wait_for_popup("audioSourcePopup")
    p.mark()
    p.click("Intern", within="audioSourcePopup")
    p.expect_sent(cmd=0xB5, rcv=AUDIO)
    e = p.expect_sent(cmd=0xB0, rcv=AUDIO)
    assert e["data"].lower() == "91", "source byte: %s" % e
    p.wait_for("mediaController.audioSource", 1)
    p.click("OK", within="audioSourcePopup")
    p.wait_for_popup("audioSourcePopup", False)

    # Folders: the one playing is marked; the third row is folder 3.
    p.sim("audio folder 1")
    p.click(name="audioFolderRow")
    p.wait_for_popup("audioFolderPopup")
    p.wait_for("count >= 3", True, scope="audioFolderList")
    playing = p.eval("mediaController.audioDir")
    names = p.eval("[0,1,2].map(function(i){ return audioListModel.data(audioListModel.index(i,0), 257) })")
    assert playing == names[0], "folder 1 is playing, the board says %r of %s" % (playing, names)
    p.wait_for("checked", True, scope="audioFolder1")
    target = 2
    p.mark()
    p.click(name="audioFolder%d" % (target + 1), within="audioFolderPopup")
    e = p.expect_sent(cmd=0xB1, rcv=AUDIO)
    assert int(e["data"], 16) == target + 1, "folder number: %s" % e
    p.wait_for("mediaController.audioDir", names[target])
    p.wait_for("checked", True, scope="audioFolder%d" % (target + 1))
    p.click("OK", within="audioFolderPopup")
    p.wait_for_popup("audioFolderPopup", False)

    # Volume: 25 % is 5 steps; dragged to the end, one write of 100 %.
    p.wait_for("mediaController.audioVolume", 5)
    s = p.find(name="audioVolumeSlider")
    y = s["y"] + s["h"] - 32
    x0 = s["x"] + 74 + (s["w"] - 148) * 5 / 20
    p.mark()
    p.drag(x0, y, s["x"] + s["w"] - 20, y, steps=20, duration=0.8)
    e = p.expect_sent(cmd=0xB3, rcv=AUDIO, count=1)[0]
    assert e["data"].lower() == "640000", "volume bytes: %s" % e
    p.wait_for("mediaController.audioVolume", 20)
    p.expect_visible("100 %")

    # Now playing: the track text as interpreter and title; the transport
    # buttons take the player's attention (0xB5), then send their code.
    p.sim("audio play")
    p.sim("audio track Quartet}Evening Waves")
    p.expect_visible("Evening Waves", within="audioTitle")
    p.expect_visible("Quartet", within="audioInterpreter")
    for button, code in (("audioNext", "82"), ("audioPrevious", "83"), ("audioPlayPause", "86")):
        p.mark()
        p.click(name=button)
        p.expect_sent(cmd=0xB5, rcv=AUDIO)
        e = p.expect_sent(cmd=0xB0, rcv=AUDIO)
        assert e["data"].lower() == code, "%s sent %s" % (button, e)
    p.sim("audio pause")
    p.wait_for("mediaController.audioPaused", True)
    p.mark()
    p.click(name="audioPlayPause")
    e = p.expect_sent(cmd=0xB0, rcv=AUDIO)
    assert e["data"].lower() == "85", "play sent %s" % e

    # Bluetooth, below in the list: scrolled to by a swipe up, then switched
    # off and on again as the module reports it.
    v = p.find(name="audioTabView")
    x = v["x"] + 100
    p.drag(x, v["y"] + v["h"] - 20, x, v["y"] + 20, steps=12, duration=0.6)
    p.expect_visible(name="bluetoothToggle")
    p.wait_for("bluetoothController.bluetoothState.value", 1)
    p.mark()
    p.click(name="bluetoothToggle")
    p.expect_sent(cmd=0xA9, param=10016, value=0, count=1)
    p.sim("bluetooth 0")
    p.wait_for("checked", False, scope="bluetoothToggle")
    p.expect_visible("Aus", within="bluetoothItem")
    p.mark()
    p.click(name="bluetoothToggle")
    p.expect_sent(cmd=0xA9, param=10016, value=1, count=1)
