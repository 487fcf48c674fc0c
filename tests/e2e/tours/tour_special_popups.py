"""Leaving the individual massage before any point was stored asks first
("Vorzeitig beenden ..."); the software version pop-up shows the panel's
version list and the main control's version."""
import os

from driver import Panel

root = os.environ["VANTO_ROOT"]
os.makedirs(os.path.join(root, "etc"), exist_ok=True)
with open(os.path.join(root, "etc", "sw_versions"), "w") as f:
    f.write("rootfs=7.1\nlinux=4.12\n")

with Panel(appliance=1) as p:
    p.show_state(17)
    p.mark()
    p.click("Verlassen")
    p.wait_for_popup("cancelIndividuallyMassagePopup")
    p.find(text="Vorzeitig beenden ...")
    p.screenshot("special_cancel_individually_popup")
    p.click("Nein", within="cancelIndividuallyMassagePopup")
    p.wait_for_popup("cancelIndividuallyMassagePopup", opened=False)
    p.expect_not_sent(cmd=0xA9, param=10017, within=0.8)
    p.click("Verlassen")
    p.wait_for_popup("cancelIndividuallyMassagePopup")
    p.click("Ja", within="cancelIndividuallyMassagePopup")
    p.expect_sent(cmd=0xA9, param=10017, value=19, count=1)  # STOP_PROGRAMMING
    p.wait_screen("LoginView.qml")

    # The version pop-up opens with a tap on the header logo.
    p.mark()
    p.click(name="headerLogo")
    p.wait_for_popup("softwareVersionPopup")
    p.expect_sent(cmd=0x89, param=10101)
    p.find(text="Softwareversion")
    p.find(text="4.12", within="softwareVersionPopup")
    info = p.eval("deviceController.mainControlInfo")
    p.find(text="%d.%d  (ID %d)" % (info["softwareHighVersion"], info["softwareLowVersion"],
                                     info["softwareID"]), within="softwareVersionPopup")
    p.screenshot("special_software_version_popup")
    p.click("OK", within="softwareVersionPopup")
    p.wait_for_popup("softwareVersionPopup", opened=False)
