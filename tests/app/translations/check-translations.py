#!/usr/bin/python3
"""Checks one translation file against the texts of the code.

  check-translations.py LUPDATE APP_DIR TS_FILE    the file of one locale
  check-translations.py LUPDATE --self-test        the checker on small fixtures

Fails (exit 1, one line per fault) on a message that is unfinished, empty,
vanished or obsolete; on a source text of the C++ or QML (a fresh lupdate
run over APP_DIR/src, qml, qml-psm) that the file lacks; on a message the
code no longer has; and on a translation that does not keep the
placeholders (%1, %L2, %n …) of its source.
"""
import collections
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER_RE = re.compile(r"%L?(?:n|[1-9][0-9]?)")


def read_ts(path):
    """[(context, source, translation element)] of a .ts file."""
    out = []
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            out.append((name, message.findtext("source") or "", message.find("translation")))
    return out


def code_texts(lupdate, app_dir):
    """(context, source) of every translatable text of the code."""
    inputs = [d for d in ("src", "qml", "qml-psm") if os.path.isdir(os.path.join(app_dir, d))]
    with tempfile.TemporaryDirectory() as tmp:
        ts = os.path.join(tmp, "code.ts")
        result = subprocess.run([lupdate, "-locations", "none", "-source-language", "de_DE"]
                                + inputs + ["-ts", ts], cwd=app_dir,
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if result.returncode != 0 or not os.path.exists(ts):
            raise SystemExit("lupdate failed:\n" + result.stdout)
        return {(c, s) for c, s, _t in read_ts(ts)}


def forms(translation):
    numerus = translation.findall("numerusform")
    return [f.text or "" for f in numerus] if numerus else [translation.text or ""]


def faults(ts_path, code):
    found = []
    seen = set()
    for context, source, translation in read_ts(ts_path):
        where = "%s / %r" % (context, source)
        seen.add((context, source))
        if translation is None:
            found.append("no translation: " + where)
            continue
        kind = translation.get("type")
        if kind in ("vanished", "obsolete"):
            found.append("obsolete message: " + where)
            continue
        if (context, source) not in code:
            found.append("not in the code any more: " + where)
        if kind == "unfinished":
            found.append("unfinished: " + where)
            continue
        wanted = collections.Counter(PLACEHOLDER_RE.findall(source))
        for text in forms(translation):
            if not text.strip():
                found.append("empty translation: " + where)
            elif collections.Counter(PLACEHOLDER_RE.findall(text)) != wanted:
                found.append("placeholders %s not kept in %r: %s"
                             % (sorted(wanted.elements()), text, where))
    for context, source in sorted(code - seen):
        found.append("source text missing: %s / %r" % (context, source))
    return found


FIXTURE_CODE = """import QtQuick 2.15
Item {
    property string a: languageController.emptyString + qsTr("Starten")
    property string b: languageController.emptyString + qsTr("Noch %1 Minuten")
    property string c: languageController.emptyString + qsTr("%1 von %2")
}
"""


def fixture_ts(messages):
    body = "".join("<message><source>%s</source>%s</message>" % m for m in messages)
    return ('<?xml version="1.0" encoding="utf-8"?><!DOCTYPE TS><TS version="2.1" language="fr_FR">'
            "<context><name>Screen</name>%s</context></TS>" % body)


GOOD = [("Starten", "<translation>Démarrer</translation>"),
        ("Noch %1 Minuten", "<translation>Encore %1 minutes</translation>"),
        ("%1 von %2", "<translation>%2 : %1</translation>")]

# Each case: messages of the file, the fault the checker must report (None: clean).
SELF_TEST_CASES = [
    ("complete file, placeholders reordered", GOOD, None),
    ("unfinished", [GOOD[0], GOOD[1], ("%1 von %2", '<translation type="unfinished">%1 de %2</translation>')],
     "unfinished: Screen / '%1 von %2'"),
    ("empty", [("Starten", "<translation></translation>"), GOOD[1], GOOD[2]], "empty translation: Screen / 'Starten'"),
    ("blank", [("Starten", "<translation>  </translation>"), GOOD[1], GOOD[2]], "empty translation: Screen / 'Starten'"),
    ("vanished", GOOD + [("Alt", '<translation type="vanished">Vieux</translation>')], "obsolete message: Screen / 'Alt'"),
    ("obsolete", GOOD + [("Alt", '<translation type="obsolete">Vieux</translation>')], "obsolete message: Screen / 'Alt'"),
    ("finished but gone from the code", GOOD + [("Alt", "<translation>Vieux</translation>")],
     "not in the code any more: Screen / 'Alt'"),
    ("source text missing", GOOD[:2], "source text missing: Screen / '%1 von %2'"),
    ("placeholder dropped", [GOOD[0], ("Noch %1 Minuten", "<translation>Encore minutes</translation>"), GOOD[2]],
     "placeholders ['%1'] not kept in 'Encore minutes': Screen / 'Noch %1 Minuten'"),
    ("placeholder doubled", [GOOD[0], GOOD[1], ("%1 von %2", "<translation>%1 de %1</translation>")],
     "placeholders ['%1', '%2'] not kept in '%1 de %1': Screen / '%1 von %2'"),
    ("placeholder renumbered", [GOOD[0], ("Noch %1 Minuten", "<translation>Encore %2 minutes</translation>"), GOOD[2]],
     "placeholders ['%1'] not kept in 'Encore %2 minutes': Screen / 'Noch %1 Minuten'"),
]


def self_test(lupdate):
    failed = 0
    with tempfile.TemporaryDirectory() as tmp:
        os.makedirs(os.path.join(tmp, "qml"))
        with open(os.path.join(tmp, "qml", "Screen.qml"), "w", encoding="utf-8") as f:
            f.write(FIXTURE_CODE)
        code = code_texts(lupdate, tmp)
        expected_code = {("Screen", "Starten"), ("Screen", "Noch %1 Minuten"), ("Screen", "%1 von %2")}
        if code != expected_code:
            print("FAIL lupdate found %s, expected %s" % (sorted(code), sorted(expected_code)))
            failed += 1
        for name, msgs, fault in SELF_TEST_CASES:
            path = os.path.join(tmp, "case.ts")
            with open(path, "w", encoding="utf-8") as f:
                f.write(fixture_ts(msgs))
            got = faults(path, code)
            want = [fault] if fault else []
            if got != want:
                print("FAIL %s: got %s, expected %s" % (name, got, want))
                failed += 1
            else:
                print("ok   %s" % name)
    return 1 if failed else 0


def main(argv):
    if len(argv) == 3 and argv[2] == "--self-test":
        return self_test(argv[1])
    if len(argv) != 4:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    lupdate, app_dir, ts_path = argv[1:]
    found = faults(ts_path, code_texts(lupdate, app_dir))
    for line in found:
        print(line)
    total = len(read_ts(ts_path))
    print("%s: %d messages, %d fault(s)" % (os.path.basename(ts_path), total, len(found)))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
