"""Set-up menu on the clinic and US loungers: the quick-start choice offers
the clinic's therapy programmes instead of the wellness programmes, and a
quick-start edit left through the header's back button is still written."""
# ctest-timeout: 150
from driver import Panel


for appliance, offered, absent in ((2, 106, 50), (3, 50, 106)):
    with Panel(appliance=appliance, sim_args=["--setup-code", "1234"]) as p:
        p.enter_setup()
        p.expect_visible(name="LanguageUnitsView.qml")
        p.wait_for("quickstartButtonInfoModel.rowCount()", 4)
        p.click("Schnellstart-Buttons", within="setupNavigation")
        p.click(name="quickstartTile3")
        p.wait_for_popup("quickstartButtonConfigPopup")
        p.expect_hidden(name="quickstartCode%d" % absent)
        p.click(name="quickstartCode%d" % offered, within="quickstartButtonConfigPopup")
        p.wait_for_popup("quickstartButtonConfigPopup", False)
        # Leaving the whole menu writes the edit too.
        p.mark()
        p.click("Zurück")
        # SESSION_LOGIN is asked for first; the menu goes when it is reported.
        p.expect_sent(cmd=0xA9, param=10017, value=18)
        p.expect_sent(cmd=0xA9, param=10037, value=4 | (50 << 8) | (100 << 16) | (offered << 24))
        p.wait_screen("LoginView.qml")
