"""The tour driver's own checks fail when they should: a missing text, a
wrong click count, a telegram that was (not) sent, a wrong screen, a QML
fault in the log. Without this, a broken driver would pass every tour."""
from driver import Panel, TourError


def must_fail(what, step):
    try:
        step()
    except TourError as e:
        print("tour: failed as it should (%s): %s" % (what, str(e).splitlines()[0][:120]))
        return
    raise TourError("%s did not fail" % what)


with Panel(appliance=1) as p:
    p.show_state(3)
    must_fail("missing text", lambda: p.click("no such text", timeout=0.3))
    must_fail("wrong screen", lambda: p.wait_screen("LoginView.qml", timeout=0.3))
    p.mark()
    p.click(name="readyTitle")
    must_fail("count 2 for one press", lambda: p.expect_sent(cmd=0xA3, count=2, within=0.5))
    p.mark()
    must_fail("nothing pressed", lambda: p.expect_sent(cmd=0xA3, within=0.5))
    p.click(name="readyTitle")
    must_fail("sent after all", lambda: p.expect_not_sent(cmd=0xA3, within=0.5))
    # expect_sent moves past its match: one click is found once only.
    p.mark()
    p.click(name="readyTitle")
    p.expect_sent(cmd=0xA3)
    must_fail("the same click twice", lambda: p.expect_sent(cmd=0xA3, within=0.5))
    must_fail("wrong value", lambda: p.wait_for("appState.currentScreen", "x", timeout=0.3))
    must_fail("script error", lambda: p.eval("noSuchObject.property"))
    # A QML fault in the log fails the tour at its end.
    p.eval("console.warn('qrc:/qml/Fake.qml:12: ReferenceError: fake is not defined')")
    must_fail("QML fault in the log", p.check_gui_log)
    assert p.gui_faults(allow=[r"Fake\.qml"]) == [], "allow= lets a known line pass"
    # Clean up the log so the tour's own end check passes.
    open(p.gui_log, "w").close()
