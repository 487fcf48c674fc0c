"""Warning sign: hidden while all is well, yellow on a warning or error bit,
red while the control unit has not been heard for 5 s (the line silent), and
gone again once telegrams arrive."""
import time

from driver import Panel

YELLOW = (0xfb, 0xc0, 0x2d)
RED = (0xd3, 0x2f, 0x2f)


def colour_of_sign(p):
    sign = p.find(name="headerWarningSign")
    # Upper edge of the round sign: its colour, clear of the icon.
    return p.pixel(sign["x"] + sign["w"] / 2, sign["y"] + sign["h"] * 0.1)


def near(a, b, tolerance=24):
    return all(abs(x - y) <= tolerance for x, y in zip(a, b))


def sign_colour_becomes(p, colour, seconds=3.0):
    """The colour drawn a frame or two after the sign turned visible: polled,
    since a loaded machine may draw the frame late."""
    end = time.monotonic() + seconds
    c = colour_of_sign(p)
    while not near(c, colour) and time.monotonic() < end:
        time.sleep(0.1)
        c = colour_of_sign(p)
    return c


with Panel(appliance=1) as p:
    p.show_state(3)
    p.expect_hidden(name="headerWarningSign")
    p.sim("warnings 1")
    p.wait_for("level", 1, scope="headerWarningSign")
    p.expect_visible(name="headerWarningSign")
    c = sign_colour_becomes(p, YELLOW)
    assert near(c, YELLOW), "warning sign not yellow: %s" % (c,)
    p.sim("warnings 0")
    p.expect_hidden(name="headerWarningSign")

    # An error bit: the same level (the error screen itself has no header).
    p.sim("errors 1")
    p.wait_for("level", 1, scope="headerWarningSign")
    p.wait_screen("ErrorView.qml")
    p.sim("errors 0")
    p.wait_for("level", 0, scope="headerWarningSign")
    p.wait_screen("LoginView.qml", timeout=10)  # through a reference run

    # The line goes silent: red after the 5 s watchdog, gone when it speaks again.
    p.sim("silence 7000")
    p.wait_for("deviceController.commToControlUnitFailed", True, timeout=6.5)
    p.wait_for("level", 2, scope="headerWarningSign")
    c = sign_colour_becomes(p, RED)
    assert near(c, RED), "warning sign not red without the control unit: %s" % (c,)
    p.wait_for("deviceController.commToControlUnitFailed", False, timeout=5)
    p.expect_hidden(name="headerWarningSign")
