"""Operator login through "Einstellungen": a wrong code is asked for, the
pop-up stays open with a notice; the right code asks for SETUP_MANAGER,
clears the verdict (NOP) and the set-up menus appear."""
from driver import Panel

with Panel(appliance=1, sim_args=["--setup-code", "1234"]) as p:
    p.show_state(3)
    p.click("Einstellungen")
    p.wait_for_popup("loginPopup")
    p.mark()
    p.type_digits("1111", within="loginPopup")
    p.click("OK", within="loginPopup")
    p.expect_sent(cmd=0x89, param=10029, action="VERIFY", value=1111)
    p.expect_visible(name="loginWrongCode")
    p.wait_for_popup("loginPopup", True)
    p.expect_not_sent(cmd=0xA9, param=10017, within=0.5)
    p.wait_screen("ReadyStateView.qml", timeout=0.1)

    p.mark()
    p.type_digits("1234", within="loginPopup")
    p.click("OK", within="loginPopup")
    p.expect_sent(cmd=0x89, param=10029, action="VERIFY", value=1234)
    p.expect_sent(cmd=0xA9, param=10017, value=6)       # SETUP_MANAGER asked
    p.expect_sent(cmd=0x89, param=10029, action="NOP")  # verdict cleared after it
    p.wait_for_popup("loginPopup", False)
    p.wait_screen("../qml-psm/MainView.qml")
    p.wait_for("appState.currentScreen", "../qml-psm/MainView.qml")
