"""Spa set-up, the setters not driven elsewhere. Page "Audio": bass and treble
step with UP/DOWN (the record as last reported, only the action changed) and
show the reported level; the voice guide writes the set-up switches with only
bit 19 changed; the voice volume moves by its step and is written in
percent. Page "Licht, Duft, Bluetooth": the aroma default goes out as `def`
(level 2 as code 258, the value as reported), the colour-light and the
beauty-light intensity as `step` and `divider` of the colour program, each
shown checked once the unit reports it."""
from driver import Panel

BASE = (1 << 2) | (1 << 3) | (1 << 10) | (1 << 11) | (1 << 22)
VOICE_GUIDE = 1 << 19

# Bass and treble, reported 0 (-10 … 10): (spin box, parameter, arrow, action,
# value in the write, shown after the report)
TONE = [
    ("bassSpinBox", 10055, "spinUp", "UP", 0, "1"),
    ("bassSpinBox", 10055, "spinDown", "DOWN", 1, "0"),
    ("trebleSpinBox", 10056, "spinUp", "UP", 0, "1"),
    ("trebleSpinBox", 10056, "spinDown", "DOWN", 1, "0"),
]
# Light page, the colour program reported with intensities 2 and 2:
# (button, parameter, fields of the write, what the controller then holds, value)
LEVELS = [
    ("aromaDef2", 10038, {"value": 0, "def": 258}, "spaController.aromaProgramDef", 2),
    ("colorIntensity3", 10039, {"value": 0, "step": 3, "divider": 2},
     "spaController.colorLightModeIntensity", 3),
    ("beautyIntensity1", 10039, {"value": 0, "step": 3, "divider": 1},
     "spaController.beautyLightIntensity", 1),
]


with Panel(appliance=1, switches=BASE, sim_args=["--setup-code", "1234"]) as p:
    p.enter_setup()
    p.click("Spa-Einstellungen", within="setupNavigation")
    p.expect_visible(name="spaAudioPage")

    for spin, param, arrow, action, value, after in TONE:
        p.expect_visible(str(value), within=spin)
        p.mark()
        p.click(name=arrow, within=spin)
        p.expect_sent(cmd=0xA9, param=param, action=action, value=value, count=1)
        p.expect_visible(after, within=spin)

    # Voice guide on and off: the whole word with only bit 19 changed.
    for on, word in ((True, BASE | VOICE_GUIDE), (False, BASE)):
        p.mark()
        p.click(name="voiceGuideToggle")
        p.expect_sent(cmd=0xA9, param=10028, value=word, count=1)
        p.wait_for("checked", on, scope="voiceGuideToggle")

    # Voice volume: 40 % reported, step 5.
    p.wait_for("deviceController.voiceVolume.value", 40)
    p.expect_visible("40 %", within="voiceVolumeSlider")
    p.mark()
    p.click(name="sliderUp", within="voiceVolumeSlider")
    p.expect_sent(cmd=0xA9, param=10047, value=45, count=1)
    p.wait_for("deviceController.voiceVolume.value", 45)
    p.expect_visible("45 %", within="voiceVolumeSlider")

    p.click(name="spaTabLight")
    p.expect_visible(name="spaLightPage")
    p.wait_for("checked", True, scope="aromaDef0")
    p.wait_for("checked", True, scope="colorIntensity2")
    p.wait_for("checked", True, scope="beautyIntensity2")
    for button, param, fields, holds, level in LEVELS:
        p.mark()
        p.click(name=button)
        p.expect_sent(cmd=0xA9, param=param, count=1, **fields)
        p.wait_for(holds, level)
        p.wait_for("checked", True, scope=button)
