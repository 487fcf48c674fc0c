#!/usr/bin/python3
"""Gallery test: a few key screens, shot as tools/screenshots shoots them, are
compared with the gallery's golden images of this platform
(docs/gallery/<platform>/) within a tolerance. An unintended visual change
(a missing header, another background, a lost icon) fails; anti-aliasing
noise does not. Without goldens for this platform the test is skipped (77).

  gallery-test.py BUILD
After an intended change: flock /tmp/vanto-ports.lock tools/screenshots --update-gallery
"""
import os
import random
import shutil
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.abspath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(HERE, "tour"))
if len(sys.argv) > 1:
    os.environ["VANTO_BUILD_DIR"] = os.path.abspath(sys.argv[1])

import gallery  # noqa: E402
import png  # noqa: E402

# Per theme: the header on a login or ready screen, and the operator pop-ups.
KEY = {1: ["LoginView", "loginPopup"], 2: ["ReadyStateView", "keyLockPopup"],
       3: ["LoginView", "startMassagePopup"]}


def altered(img, change):
    rows = [list(r) for r in img.pixels]
    change(rows)
    return png.Image(img.width, img.height, rows)


def check_tolerance(golden):
    """The tolerance itself: noise passes, a lost header or another background fails."""
    rnd = random.Random(7)

    def noise(rows):
        for r in rows:
            for x in range(len(r)):
                if rnd.random() < 0.05:
                    r[x] = tuple(max(0, min(255, c + rnd.randint(-6, 6))) for c in r[x])

    def no_header(rows):
        for y in range(int(len(rows) * 0.0875)):
            rows[y] = [(255, 255, 255)] * len(rows[y])

    def background(rows):
        # Another tint of the whole screen below the header (the screens have
        # gradients and pictures, few plain white pixels).
        for r in rows[int(len(rows) * 0.0875):]:
            for x in range(len(r)):
                r[x] = tuple(max(0, c - 24) for c in r[x])
    cases = [("anti-aliasing noise", noise, True), ("header gone", no_header, False),
             ("background changed", background, False)]
    for what, change, expect in cases:
        ok, mean, strong = gallery.same_enough(golden, altered(golden, change))
        print("tolerance: %-20s mean %.2f strong %.4f -> %s" % (
            what, mean, strong, "same" if ok else "different"))
        if ok != expect:
            print("FAIL: the comparison takes '%s' for %s" % (
                what, "a change" if expect else "the same picture"))
            return False
    return True


def main():
    plat = gallery.platform_id("software")
    golden_dir = os.path.join(TOP, "docs", "gallery", plat)
    names = ["%d-%s" % (a, n) for a, ns in KEY.items() for n in ns]
    missing = [n for n in names if not os.path.exists(os.path.join(golden_dir, n + ".png"))]
    if missing:
        print("SKIP: no golden images for platform %s (%s); make them with "
              "tools/screenshots --update-gallery" % (plat, ", ".join(missing)))
        return 77
    if not check_tolerance(png.read(os.path.join(golden_dir, names[0] + ".png"))):
        return 1
    shots = tempfile.mkdtemp(prefix="gallery.", dir=os.environ.get("TMPDIR"))
    failures = []
    for appliance, wanted in KEY.items():
        gallery.shoot_appliance(appliance, shots, "software", only=set(wanted))
    out = os.path.join(os.environ.get("VANTO_BUILD_DIR", os.path.join(TOP, "build")),
                       "tour-failures", "gallery")
    for name in names:
        shot = os.path.join(shots, name + ".png")
        if not os.path.exists(shot):
            failures.append("%s: not shot" % name)
            continue
        small = os.path.join(shots, name + ".small.png")
        gallery.reduce(shot, small)
        ok, mean, strong = gallery.same_enough(png.read(small),
                                               png.read(os.path.join(golden_dir, name + ".png")))
        print("%-24s mean %.2f strong %.4f %s" % (name, mean, strong, "ok" if ok else "DIFFERENT"))
        if not ok:
            os.makedirs(out, exist_ok=True)
            shutil.copy(shot, os.path.join(out, name + ".png"))
            failures.append(name)
    if failures:
        print("FAIL: differs from the gallery: %s (shots in %s); after an intended change "
              "run tools/screenshots --update-gallery" % (", ".join(failures), out))
        return 1
    print("all %d key screens match the gallery (%s)" % (len(names), plat))
    return 0


if __name__ == "__main__":
    sys.exit(main())
