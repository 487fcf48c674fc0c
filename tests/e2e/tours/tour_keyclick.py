"""Key click: every press makes the control unit click exactly once, on the
screen, on a header button and on an open pop-up (which lives in the
window's overlay, above the content)."""
from driver import Panel

with Panel(appliance=1) as p:
    p.show_state(3)
    # A press on the screen itself, away from any button.
    p.mark()
    p.click(name="readyTitle")
    p.expect_sent(cmd=0xA3, rcv=0x08, count=1)
    # A header button: one click, and it opens the login pop-up.
    p.mark()
    p.click("Einstellungen")
    p.wait_for_popup("loginPopup")
    p.expect_sent(cmd=0xA3, count=1)
    # A key of the pop-up and a plain point of the pop-up.
    p.mark()
    p.click("5", within="loginPopup")
    p.expect_sent(cmd=0xA3, count=1)
    prompt = p.find("Geben Sie Ihren PIN-Code ein:", within="loginPopup")
    p.mark()
    p.press_at(prompt["x"] + prompt["w"] / 2, prompt["y"] + prompt["h"] / 2)
    p.expect_sent(cmd=0xA3, count=1)
    # A press outside the pop-up (it may close it): still one click.
    p.mark()
    p.press_at(30, 780)
    p.expect_sent(cmd=0xA3, count=1)
