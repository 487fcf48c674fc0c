"""The credit pop-up opens on every card read, also for the same card
again; a card with its own program offers it on the ready screen, and
choosing it writes the NFC program and asks "Eigene Massage starten?"."""
# ctest-timeout: 120
from driver import Panel

with Panel(appliance=1) as p:
    p.show_state(3)
    p.sim("nfc sessions 5")
    p.wait_for_popup("nfcCreditPopup")
    p.expect_visible("Aktuelles Guthaben")
    p.expect_visible("5", name="nfcCreditValue")
    p.expect_visible("Session(s)")
    p.expect_hidden(name="nfcOwnProgram")
    p.click("OK", within="nfcCreditPopup")
    p.wait_for_popup("nfcCreditPopup", False)
    # The same card once more: the same record, still a new read.
    p.sim("nfc sessions 5")
    p.wait_for_popup("nfcCreditPopup")
    p.click("OK", within="nfcCreditPopup")
    p.wait_for_popup("nfcCreditPopup", False)

    # The unit takes the form of the number beside it: Polish has three
    # (1; 2-4, 22-24 …; 0, 5-21 …), none of which reads right after every number.
    p.sim("param 10036 value=15")
    p.wait_for("languageController.language.value", 15)
    for command, unit in (("nfc sessions 1", "sesja"), ("nfc sessions 2", "sesje"),
                          ("nfc sessions 5", "sesji"), ("nfc sessions 22", "sesje"),
                          ("nfc minutes 1", "minuta"), ("nfc minutes 12", "minut")):
        p.sim(command)
        p.wait_for_popup("nfcCreditPopup")
        p.expect_visible(command.split()[-1], name="nfcCreditValue")
        p.expect_visible(unit, name="nfcCreditUnit")
        p.click("OK", within="nfcCreditPopup")
        p.wait_for_popup("nfcCreditPopup", False)
    p.sim("param 10036 value=0")
    p.wait_for("languageController.language.value", 0)

    # Minutes and the guest's own program.
    p.sim("nfc minutes 30 program")
    p.wait_for_popup("nfcCreditPopup")
    p.expect_visible("30", name="nfcCreditValue")
    p.expect_visible("Minute(n)")
    p.expect_visible("Eigenes Programm geladen!")
    p.screenshot("guest-nfc-credit-popup")
    p.click("OK", within="nfcCreditPopup")
    p.wait_for_popup("nfcCreditPopup", False)
    p.expect_visible("Eigenes Programm")
    p.screenshot("guest-ready-own-program")
    p.mark()
    p.click(name="ownProgramButton")
    p.expect_sent(cmd=0xA9, param=10048, value=256)
    p.wait_for_popup("startMassagePopup")
    p.expect_visible("Eigene Massage starten?")
