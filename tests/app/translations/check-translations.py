#!/usr/bin/python3
"""Checks one translation file against the texts of the code.

  check-translations.py LUPDATE APP_DIR TS_FILE    the file of one locale
  check-translations.py LUPDATE --self-test        the checker on small fixtures

Fails (exit 1, one line per fault) on a message that is unfinished, empty,
vanished or obsolete; on a source text of the C++ or QML (a fresh lupdate
run over APP_DIR/src, qml, qml-psm) that the file lacks; on a message the
code no longer has; on a numerus message (qsTr(text, "", n)) that does not
have exactly the forms of the language's plural rule (lrelease silently
drops a message with too few: every number shows the source), or the other
way round; and on a translation (each numerus form) that does not keep the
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


def ts_language(path):
    return ET.parse(path).getroot().get("language") or ""


def code_texts(lupdate, app_dir, language):
    """{(context, source): number of numerus forms} of every translatable text
    of the code, 0 for a plain text; the forms are those lupdate gives a
    numerus message in LANGUAGE (Qt's plural rule)."""
    inputs = [d for d in ("src", "qml", "qml-psm") if os.path.isdir(os.path.join(app_dir, d))]
    with tempfile.TemporaryDirectory() as tmp:
        ts = os.path.join(tmp, "code.ts")
        result = subprocess.run([lupdate, "-locations", "none", "-source-language", "de_DE",
                                 "-target-language", language] + inputs + ["-ts", ts], cwd=app_dir,
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if result.returncode != 0 or not os.path.exists(ts):
            raise SystemExit("lupdate failed:\n" + result.stdout)
        return {(c, s): len(t.findall("numerusform")) if t is not None else 0
                for c, s, t in read_ts(ts)}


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
        given, takes = len(translation.findall("numerusform")), code.get((context, source), 0)
        if given != takes:
            found.append("%d numerus form(s), the text takes %d: %s" % (given, takes, where))
        wanted = collections.Counter(PLACEHOLDER_RE.findall(source))
        for text in forms(translation):
            if not text.strip():
                found.append("empty translation: " + where)
            elif collections.Counter(PLACEHOLDER_RE.findall(text)) != wanted:
                found.append("placeholders %s not kept in %r: %s"
                             % (sorted(wanted.elements()), text, where))
    for context, source in sorted(set(code) - seen):
        found.append("source text missing: %s / %r" % (context, source))
    return found


FIXTURE_CODE = """import QtQuick 2.15
Item {
    property int n: 5
    property string a: languageController.emptyString + qsTr("Starten")
    property string b: languageController.emptyString + qsTr("Noch %1 Minuten")
    property string c: languageController.emptyString + qsTr("%1 von %2")
    property string d: languageController.emptyString + qsTr("%n Session(s)", "", n)
    property string e: languageController.emptyString + qsTr("Minute(n)", "", n)
}
"""


def fixture_ts(messages, language="fr_FR"):
    body = "".join("<message%s><source>%s</source>%s</message>"
                   % (' numerus="yes"' if "numerusform" in m[1] else "", m[0], m[1]) for m in messages)
    return ('<?xml version="1.0" encoding="utf-8"?><!DOCTYPE TS><TS version="2.1" language="%s">'
            "<context><name>Screen</name>%s</context></TS>" % (language, body))


def numerus(*forms):
    return "<translation>%s</translation>" % "".join("<numerusform>%s</numerusform>" % f for f in forms)


GOOD = [("Starten", "<translation>Démarrer</translation>"),
        ("Noch %1 Minuten", "<translation>Encore %1 minutes</translation>"),
        ("%1 von %2", "<translation>%2 : %1</translation>"),
        ("%n Session(s)", numerus("%n séance", "%n séances")),
        ("Minute(n)", numerus("minute", "minutes"))]
# Polish: three forms (1, 2-4, 5…).
GOOD_PL = [("Starten", "<translation>Start</translation>"),
           ("Noch %1 Minuten", "<translation>Jeszcze %1 min</translation>"),
           ("%1 von %2", "<translation>%1 z %2</translation>"),
           ("%n Session(s)", numerus("%n sesja", "%n sesje", "%n sesji")),
           ("Minute(n)", numerus("minuta", "minuty", "minut"))]


def replaced(messages, source, translation):
    return [(s, translation if s == source else t) for s, t in messages]

# Each case: language, messages of the file, the fault the checker must
# report (None: clean).
SELF_TEST_CASES = [
    ("complete file, placeholders reordered", "fr_FR", GOOD, None),
    ("complete file, three numerus forms", "pl_PL", GOOD_PL, None),
    ("unfinished", "fr_FR",
     replaced(GOOD, "%1 von %2", '<translation type="unfinished">%1 de %2</translation>'),
     "unfinished: Screen / '%1 von %2'"),
    ("empty", "fr_FR", replaced(GOOD, "Starten", "<translation></translation>"),
     "empty translation: Screen / 'Starten'"),
    ("blank", "fr_FR", replaced(GOOD, "Starten", "<translation>  </translation>"),
     "empty translation: Screen / 'Starten'"),
    ("vanished", "fr_FR", GOOD + [("Alt", '<translation type="vanished">Vieux</translation>')],
     "obsolete message: Screen / 'Alt'"),
    ("obsolete", "fr_FR", GOOD + [("Alt", '<translation type="obsolete">Vieux</translation>')],
     "obsolete message: Screen / 'Alt'"),
    ("finished but gone from the code", "fr_FR", GOOD + [("Alt", "<translation>Vieux</translation>")],
     "not in the code any more: Screen / 'Alt'"),
    ("source text missing", "fr_FR", [m for m in GOOD if m[0] != "%1 von %2"],
     "source text missing: Screen / '%1 von %2'"),
    ("placeholder dropped", "fr_FR",
     replaced(GOOD, "Noch %1 Minuten", "<translation>Encore minutes</translation>"),
     "placeholders ['%1'] not kept in 'Encore minutes': Screen / 'Noch %1 Minuten'"),
    ("placeholder doubled", "fr_FR", replaced(GOOD, "%1 von %2", "<translation>%1 de %1</translation>"),
     "placeholders ['%1', '%2'] not kept in '%1 de %1': Screen / '%1 von %2'"),
    ("placeholder renumbered", "fr_FR",
     replaced(GOOD, "Noch %1 Minuten", "<translation>Encore %2 minutes</translation>"),
     "placeholders ['%1'] not kept in 'Encore %2 minutes': Screen / 'Noch %1 Minuten'"),
    ("numerus form empty", "pl_PL", replaced(GOOD_PL, "Minute(n)", numerus("minuta", "minuty", "")),
     "empty translation: Screen / 'Minute(n)'"),
    ("two forms where Polish has three", "pl_PL",
     replaced(GOOD_PL, "%n Session(s)", numerus("%n sesja", "%n sesje")),
     "2 numerus form(s), the text takes 3: Screen / '%n Session(s)'"),
    ("numerus text translated as one plain text", "pl_PL",
     replaced(GOOD_PL, "Minute(n)", "<translation>minut(y)</translation>"),
     "0 numerus form(s), the text takes 3: Screen / 'Minute(n)'"),
    ("%n dropped in one form", "pl_PL",
     replaced(GOOD_PL, "%n Session(s)", numerus("%n sesja", "%n sesje", "sesji")),
     "placeholders ['%n'] not kept in 'sesji': Screen / '%n Session(s)'"),
]


def self_test(lupdate):
    failed = 0
    with tempfile.TemporaryDirectory() as tmp:
        os.makedirs(os.path.join(tmp, "qml"))
        with open(os.path.join(tmp, "qml", "Screen.qml"), "w", encoding="utf-8") as f:
            f.write(FIXTURE_CODE)
        codes = {language: code_texts(lupdate, tmp, language) for language in ("fr_FR", "pl_PL")}
        # A numerus text without %n is numerus too (Qt picks the form by n).
        expected_code = {("Screen", "Starten"): 0, ("Screen", "Noch %1 Minuten"): 0, ("Screen", "%1 von %2"): 0,
                         ("Screen", "%n Session(s)"): 2, ("Screen", "Minute(n)"): 2}
        if codes["fr_FR"] != expected_code:
            print("FAIL lupdate found %s, expected %s" % (sorted(codes["fr_FR"].items()),
                                                          sorted(expected_code.items())))
            failed += 1
        for name, language, msgs, fault in SELF_TEST_CASES:
            path = os.path.join(tmp, "case.ts")
            with open(path, "w", encoding="utf-8") as f:
                f.write(fixture_ts(msgs, language))
            got = faults(path, codes[language])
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
    found = faults(ts_path, code_texts(lupdate, app_dir, ts_language(ts_path)))
    for line in found:
        print(line)
    total = len(read_ts(ts_path))
    print("%s: %d messages, %d fault(s)" % (os.path.basename(ts_path), total, len(found)))
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
