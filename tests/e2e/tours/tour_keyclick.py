"""Key click: every press makes the control unit click, exactly once."""
from driver import Panel

with Panel(appliance=1) as p:
    p.show_state(3)
    # A press on the screen itself, away from any button.
    p.mark()
    p.click("ReadyStateView.qml")
    p.expect_sent(cmd=0xA3, rcv=0x08, count=1)
    # A press at a plain point of the login screen as well.
    p.show_state(18)
    p.mark()
    p.press_at(640, 700)
    p.expect_sent(cmd=0xA3, count=1)
