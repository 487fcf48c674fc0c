"""Quick-start buttons of the ready screen: a configuration whose second
button is off shows three buttons; wellness (50-54) and point-massage codes
(100-108) write the background program, body areas the body area; clinic
devices ask with their own wording; a US-version device goes straight to
paying without the start pop-up."""
# ctest-timeout: 180
from driver import Panel, TourError


def config(*codes):
    return sum(c << (8 * i) for i, c in enumerate(codes))


def three_buttons(p):
    p.sim("param 10037 value=%d" % config(4, 0, 50, 100))
    p.wait_for("quickstartButtonInfoModel.rowCount()", 4)
    p.show_state(18)
    p.show_state(3)
    p.expect_hidden(name="quickStartButton1")
    shown = [p.find(name="quickStartButton%d" % i) for i in (0, 2, 3)]
    widths = [round(b["w"]) for b in shown]
    if max(widths) - min(widths) > 1 or widths[0] < 200:
        raise TourError("three buttons should share the row: widths %s" % widths)


def tap(p, label, question):
    p.mark()
    p.click(label)
    p.wait_for_popup("startMassagePopup")
    p.expect_visible(question, within="startMassagePopup")


with Panel(appliance=1) as p:
    three_buttons(p)
    for label in ("Ganzkörper-Massage", "Fitte Beine", "Ganzkörper Punktmassage"):
        p.expect_visible(label)

    # A body area: the area is written, no background program.
    tap(p, "Ganzkörper-Massage", "Ganzkörpermassage starten?")
    p.expect_sent(cmd=0xA9, param=10004, value=4)
    p.expect_not_sent(cmd=0xA9, param=10048, within=0.3)
    p.mark()
    p.click("Abbrechen", within="startMassagePopup")
    p.expect_sent(cmd=0xA9, param=10017, value=3)
    p.wait_for_popup("startMassagePopup", False)

    # Wellness code 50 is FIT_LEGS (1).
    tap(p, "Fitte Beine", "Fitte Beine starten?")
    p.expect_sent(cmd=0xA9, param=10048, value=1)
    p.expect_not_sent(cmd=0xA9, param=10004, within=0.3)
    p.click("Abbrechen", within="startMassagePopup")
    p.wait_for_popup("startMassagePopup", False)

    # Point-massage code 100 is TOTAL_BODY_PROGRAM (129).
    tap(p, "Ganzkörper Punktmassage", "Ganzkörper Punktmassage starten?")
    p.expect_sent(cmd=0xA9, param=10048, value=129)
    p.click("Abbrechen", within="startMassagePopup")
    p.wait_for_popup("startMassagePopup", False)

    # The last code of each range: 54 PERK_UP (5), 108 LYMPH_UPPER_THIGH (137).
    p.sim("param 10037 value=%d" % config(54, 108, 0, 0))
    p.show_state(18)
    p.show_state(3)
    tap(p, "Muntermacher", "Muntermacher starten?")
    p.expect_sent(cmd=0xA9, param=10048, value=5)
    p.click("Abbrechen", within="startMassagePopup")
    p.wait_for_popup("startMassagePopup", False)
    tap(p, "Oberschenkel Lymphmassage", "Oberschenkel Lymphmassage starten?")
    p.expect_sent(cmd=0xA9, param=10048, value=137)
    p.click("Abbrechen", within="startMassagePopup")
    p.screenshot("guest-ready-two-buttons")

# Clinic devices name the wellness programs as massage programs.
with Panel(appliance=2) as p:
    p.sim("param 10037 value=%d" % config(50, 51, 52, 53))
    p.wait_for("quickstartButtonInfoModel.rowCount()", 4)
    p.show_state(3)
    tap(p, "Beine Massageprogramm", "Beine Massageprogramm starten?")
    p.expect_sent(cmd=0xA9, param=10048, value=1)
    p.click("Abbrechen", within="startMassagePopup")
    p.wait_for_popup("startMassagePopup", False)
    tap(p, "Schulter Massageprogramm", "Schulter Massageprogramm starten?")
    p.expect_sent(cmd=0xA9, param=10048, value=4)
    p.click("Abbrechen", within="startMassagePopup")
    p.screenshot("guest-ready-clinic")

# US version: the tap itself asks for paying; no start pop-up.
with Panel(appliance=3) as p:
    p.show_state(3)
    p.screenshot("guest-ready-us")
    p.mark()
    p.click("Ganzkörper-Massage")
    p.expect_sent(cmd=0xA9, param=10004, value=4)
    p.expect_sent(cmd=0xA9, param=10017, value=4)
    p.wait_screen("SetupSessionView.qml")
    if any(q["opened"] for q in p.popups()):
        raise TourError("a pop-up opened on the US version: %s" % p.popups())
    if "startMassagePopup" in [q["name"] for q in p.popups() if q["opened"]]:
        raise TourError("start pop-up shown")
