"""The body-size pop-up steps the size in the unit shown: one inch with
imperial units (the unit's centimetres converted back), the unit's step in
centimetres otherwise; what it shows is what the unit reported."""
from driver import Panel

DEFAULT_SWITCHES = (1 << 2) | (1 << 3) | (1 << 10) | (1 << 11) | (1 << 22)
IMPERIAL = 1 << 12


def size(p):
    return p.eval("massageController.bodySize.value")


with Panel(appliance=1, switches=DEFAULT_SWITCHES | IMPERIAL) as p:
    p.show_state(3)
    p.wait_for("deviceController.switchUnitSystem", True)
    p.open_popup("bodySizePopup")
    cm = size(p)
    inch = p.eval("deviceController.convertUnitOfLengthFromController(%d)" % cm)
    p.expect_visible("%d inch" % inch, name="spinValue", within="bodySizePopup")
    p.mark()
    p.click(name="spinUp", within="bodySizePopup")
    # inch + 1 converted back: int((inch + 1 + 0.5) * 2.54)
    p.expect_sent(cmd=0xA9, param=10002, value=int((inch + 1 + 0.5) * 2.54))
    p.expect_visible("%d inch" % (inch + 1), name="spinValue", within="bodySizePopup")
    p.mark()
    p.click(name="spinDown", within="bodySizePopup")
    p.expect_sent(cmd=0xA9, param=10002, value=int((inch + 0.5) * 2.54))

with Panel(appliance=1, switches=DEFAULT_SWITCHES) as p:
    p.show_state(3)
    p.open_popup("bodySizePopup")
    cm = size(p)
    step = p.eval("massageController.bodySize.step")
    step = step if 0 < step < 65535 else 1
    p.expect_visible("%d cm" % cm, name="spinValue", within="bodySizePopup")
    p.mark()
    p.click(name="spinUp", within="bodySizePopup")
    p.expect_sent(cmd=0xA9, param=10002, value=cm + step)
    p.expect_visible("%d cm" % (cm + step), name="spinValue", within="bodySizePopup")
