/*
 * Turns one text line from the control connection into an action on the simulated main control
 * unit or audio board and gives back a one-line answer that starts with "ok" or "error". execute
 * splits the line on whitespace and picks the command by its lowercased first word. It checks the
 * argument count and every number's range through parseNumber, then calls the unit, the audio
 * board or an optional hook. param and audio handle their own subfields and subcommands. Each
 * failure answer passes through fail.
 */
#include "commandinterpreter.h"

#include "audioboard.h"
#include "maincontrolunit.h"
#include "simoptions.h"

#include <QRegularExpression>

namespace bussim {

namespace {
// Gives plain "ok" when there is no text, otherwise "ok " followed by the text, so the answer
// always starts with "ok".
QString ok(const QString& text = QString())
{
    return text.isEmpty() ? QStringLiteral("ok") : QStringLiteral("ok ") + text;
}
QString fail(const QString& reason)
{
    // Echoed input may hold anything; the answer stays one printable line.
    QString clean = reason;
    // Any character that is not printable, such as a newline or tab, becomes '?', so "a\nb" is
    // answered as "error a?b" and a client reading lines never sees a second line.
    for (QChar& c : clean)
        if (!c.isPrint())
            c = QLatin1Char('?');
    return QStringLiteral("error ") + clean;
}
} // namespace

// Holds references to the unit and the audio board, so both must outlive the interpreter; the
// hooks are moved in, and any of them may be empty.
CommandInterpreter::CommandInterpreter(MainControlUnit& unit, AudioBoard& audio, Hooks hooks)
    : m_unit(unit), m_audio(audio), m_hooks(std::move(hooks))
{}

// Accepts an optional leading '-' followed by either "0x"/"0X" and hex digits or a string that
// starts with a decimal digit; "-0x10" parses as 16, is negated to -16 and is then checked against
// lo..hi. out is written only on success, so callers keep their old value when this fails.
bool CommandInterpreter::parseNumber(const QString& text, qint64 lo, qint64 hi, qint64* out)
{
    bool okay = false;
    qint64 v = 0;
    QString t = text;
    bool negative = false;
    if (t.startsWith(QLatin1Char('-'))) {
        negative = true;
        t = t.mid(1);
    }
    if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        v = t.mid(2).toLongLong(&okay, 16);
    else if (!t.isEmpty() && t.at(0).isDigit())
        v = t.toLongLong(&okay, 10);
    // okay stays false when neither branch ran, for example on "", "-" or "+5", and also when
    // toLongLong rejects trailing characters such as "12a".
    if (!okay)
        return false;
    if (negative)
        v = -v;
    // The range is checked after negation, so a bound like lo = 0 rejects "-1" but accepts "-0".
    if (v < lo || v > hi)
        return false;
    *out = v;
    return true;
}

QString CommandInterpreter::execute(const QString& line)
{
    // The length is tested before trimming, so leading and trailing blanks count toward
    // MaxLineLength.
    if (line.size() > MaxLineLength)
        return fail(QStringLiteral("line too long"));
    const QString trimmed = line.trimmed();
    // Runs of whitespace separate arguments and empty parts are dropped, so "  STATE   3 " gives
    // ["STATE", "3"]. Only the command word is lowercased below; arguments keep their case, so
    // "board 1 ONLINE" is rejected.
    const QStringList args =
        trimmed.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (args.isEmpty())
        return fail(QStringLiteral("empty command"));
    const QString cmd = args.at(0).toLower();
    QString error;
    qint64 a = 0, b = 0, c = 0, d = 0;

    if (cmd == QLatin1String("help"))
        return ok(QStringLiteral("state param report errors warnings history board nfc coin silence "
                                 "fault audio bluetooth status help quit"));
    if (cmd == QLatin1String("status")) {
        if (args.size() != 1)
            return fail(QStringLiteral("usage: status"));
        return ok(m_unit.statusLine() + QStringLiteral(" audio=%1/%2/%3")
                                            .arg(m_audio.source())
                                            .arg(m_audio.folderNumber())
                                            .arg(m_audio.volume()));
    }
    // The answer is "ok bye" whether or not a quit hook is set.
    if (cmd == QLatin1String("quit")) {
        if (m_hooks.quit)
            m_hooks.quit();
        return ok(QStringLiteral("bye"));
    }
    if (cmd == QLatin1String("state")) {
        if (args.size() != 2 || !parseNumber(args.at(1), 0, 24, &a))
            return fail(QStringLiteral("usage: state N (0..24)"));
        if (!m_unit.forceState(int(a), &error))
            return fail(error);
        return ok(QStringLiteral("state %1").arg(a));
    }
    if (cmd == QLatin1String("param"))
        return param(args);
    if (cmd == QLatin1String("report")) {
        if (args.size() != 2 || !parseNumber(args.at(1), 0, 65535, &a))
            return fail(QStringLiteral("usage: report ID"));
        if (!m_unit.reportNow(quint16(a), &error))
            return fail(error);
        return ok(QStringLiteral("reported %1").arg(a));
    }
    if (cmd == QLatin1String("errors") || cmd == QLatin1String("warnings")) {
        // The full 32-bit unsigned range is accepted and reinterpreted as qint32, so 0xFFFFFFFF is
        // stored as -1 and echoed back as "0xffffffff".
        if (args.size() != 2 || !parseNumber(args.at(1), 0, 0xFFFFFFFFLL, &a))
            return fail(QStringLiteral("usage: %1 BITS").arg(cmd));
        if (cmd == QLatin1String("errors"))
            m_unit.setErrors(qint32(quint32(a)));
        else
            m_unit.setWarnings(qint32(quint32(a)));
        return ok(QStringLiteral("%1 0x%2").arg(cmd).arg(quint32(a), 0, 16));
    }
    if (cmd == QLatin1String("history")) {
        // Every argument must parse within its own range before setHistory runs; the error code
        // takes the full signed 32-bit range.
        if (args.size() != 5 || !parseNumber(args.at(1), 0, 31, &a) ||
            !parseNumber(args.at(2), -2147483648LL, 2147483647LL, &b) ||
            !parseNumber(args.at(3), 0, 255, &c) || !parseNumber(args.at(4), 0, 255, &d))
            return fail(QStringLiteral("usage: history INDEX(0..31) ERROR STATE ACTIVE"));
        if (!m_unit.setHistory(int(a), qint32(b), int(c), int(d), &error))
            return fail(error);
        return ok(QStringLiteral("history %1").arg(a));
    }
    if (cmd == QLatin1String("board")) {
        // known is false unless there are exactly three arguments, and the || short-circuit then
        // keeps args.at(1) from being read on a line that is too short.
        const bool known = args.size() == 3 && (args.at(2) == QLatin1String("online") ||
                                                args.at(2) == QLatin1String("offline"));
        if (!known || !parseNumber(args.at(1), 0, 255, &a))
            return fail(QStringLiteral("usage: board ADDRESS online|offline"));
        if (!m_unit.setBoardOnline(int(a), args.at(2) == QLatin1String("online"), &error))
            return fail(error);
        return ok(QStringLiteral("board 0x%1 %2").arg(quint32(a), 0, 16).arg(args.at(2)));
    }
    if (cmd == QLatin1String("nfc")) {
        // The size test comes before args.at(1) in the &&, so "nfc" alone fails without indexing
        // past the list; a fourth argument is allowed only as the word "program", which becomes
        // the last flag to presentCard.
        const bool shapeOk =
            (args.size() == 3 || (args.size() == 4 && args.at(3) == QLatin1String("program"))) &&
            (args.at(1) == QLatin1String("sessions") || args.at(1) == QLatin1String("minutes"));
        if (!shapeOk || !parseNumber(args.at(2), 0, 65534, &a))
            return fail(QStringLiteral("usage: nfc sessions|minutes N [program]"));
        if (!m_unit.presentCard(args.at(1) == QLatin1String("minutes"), qint32(a), args.size() == 4,
                                &error))
            return fail(error);
        return ok(QStringLiteral("card %1 %2").arg(args.at(1)).arg(a));
    }
    if (cmd == QLatin1String("coin")) {
        if (args.size() != 1)
            return fail(QStringLiteral("usage: coin"));
        if (!m_unit.insertCoin(&error))
            return fail(error);
        return ok(QStringLiteral("coin"));
    }
    if (cmd == QLatin1String("silence")) {
        if (args.size() != 2 || !parseNumber(args.at(1), 0, 3600000, &a))
            return fail(QStringLiteral("usage: silence MS (0..3600000)"));
        if (m_hooks.silence)
            m_hooks.silence(int(a));
        return ok(QStringLiteral("silence %1").arg(a));
    }
    if (cmd == QLatin1String("fault")) {
        static const QStringList kinds{QStringLiteral("noack"), QStringLiteral("nak"),
                                       QStringLiteral("garbage"), QStringLiteral("corrupt")};
        // kind is -1 unless there are exactly three arguments, so args.at(2) is read only when it
        // exists. The list index is passed as the PeerLink::Fault value, so the list order decides
        // which fault each word selects.
        const int kind = args.size() == 3 ? kinds.indexOf(args.at(1).toLower()) : -1;
        if (kind < 0 || !parseNumber(args.at(2), 0, 1000, &a))
            return fail(QStringLiteral("usage: fault noack|nak|garbage|corrupt N (0..1000)"));
        if (m_hooks.fault)
            m_hooks.fault(PeerLink::Fault(kind), int(a));
        return ok(QStringLiteral("fault %1 %2").arg(kinds.at(kind)).arg(a));
    }
    if (cmd == QLatin1String("audio")) {
        // rest is everything after the first whitespace of the trimmed line, e.g. "audio track  Hi
        // there" gives "track  Hi  there", so track text keeps its inner spacing, which args has
        // lost.
        const int at = trimmed.indexOf(QRegularExpression(QStringLiteral("\\s")));
        return audio(args, at < 0 ? QString() : trimmed.mid(at).trimmed());
    }
    if (cmd == QLatin1String("bluetooth")) {
        // Only the states the controller reports; 3 to 5 are none of them.
        if (args.size() != 2 || !parseNumber(args.at(1), 0, 6, &a) || (a > 2 && a != 6))
            return fail(QStringLiteral("usage: bluetooth N (0 off, 1 active, 2 paired, 6 stream)"));
        m_unit.setBluetoothState(int(a));
        return ok(QStringLiteral("bluetooth %1").arg(a));
    }
    // The unknown word is echoed in its original case, cut to 40 characters, and still passes
    // through fail.
    return fail(QStringLiteral("unknown command %1").arg(args.at(0).left(40)));
}

QString CommandInterpreter::param(const QStringList& args)
{
    qint64 id = 0;
    if (args.size() < 3 || !parseNumber(args.at(1), 0, 65535, &id))
        return fail(QStringLiteral("usage: param ID field=value ..."));
    if (!m_unit.params().contains(quint16(id)))
        return fail(QStringLiteral("unknown parameter %1").arg(id));
    // Check every field first: a bad one changes nothing.
    ParamRecord r = m_unit.params().record(quint16(id));
    for (int i = 2; i < args.size(); ++i) {
        const int eq = args.at(i).indexOf(QLatin1Char('='));
        // eq is -1 with no '=' and 0 when the name is empty, as in "=5"; both are rejected.
        if (eq <= 0)
            return fail(QStringLiteral("expected field=value, got %1").arg(args.at(i).left(40)));
        const QString field = args.at(i).left(eq).toLower();
        const QString text = args.at(i).mid(eq + 1);
        qint64 v = 0;
        auto num = [&](qint64 lo, qint64 hi) { return parseNumber(text, lo, hi, &v); };
        const qint64 i32lo = -2147483648LL, i32hi = 2147483647LL;
        bool good = true;
        // Each branch assigns good, so a known field with a bad number falls through the chain.
        // The last branch is skipped because good is false, and the check below reports "bad
        // value", e.g. "min=abc" gives "bad value for min: abc". An unknown field leaves good true
        // and is reported as unknown.
        if (field == QLatin1String("value") && (good = num(i32lo, i32hi)))
            r.value = qint32(v);
        else if (field == QLatin1String("def") && (good = num(0, 65535)))
            r.def = quint16(v);
        else if (field == QLatin1String("min") && (good = num(i32lo, i32hi)))
            r.min = qint32(v);
        else if (field == QLatin1String("max") && (good = num(i32lo, i32hi)))
            r.max = qint32(v);
        else if (field == QLatin1String("step") && (good = num(0, 65535)))
            r.step = quint16(v);
        else if (field == QLatin1String("divider") && (good = num(0, 65535)))
            r.divider = quint16(v);
        else if (field == QLatin1String("type") && (good = num(0, 255)))
            r.type = quint8(v);
        else if (field == QLatin1String("action") && (good = num(0, 255)))
            r.action = quint8(v);
        else if (field == QLatin1String("message") && (good = num(0, 255)))
            r.message = quint8(v);
        else if (field == QLatin1String("message2") && (good = num(0, 255)))
            r.message2 = quint8(v);
        else if (field == QLatin1String("current") && (good = num(i32lo, i32hi)))
            r.current = qint32(v);
        else if (good)
            return fail(QStringLiteral("unknown field %1").arg(field.left(40)));
        if (!good)
            return fail(QStringLiteral("bad value for %1: %2").arg(field.left(40), text.left(40)));
    }
    // For the device status parameter the record is not stored; only its value is used, as the
    // state for forceState, and other edited fields are dropped.
    if (id == ParamCurrentDeviceStatus) {
        QString error;
        if (!m_unit.forceState(r.value, &error))
            return fail(error);
        return ok(QStringLiteral("param %1").arg(id));
    }
    // The record is stored first so that reportRecord sends the new values.
    m_unit.params().set(r);
    m_unit.reportRecord(quint16(id));
    return ok(QStringLiteral("param %1").arg(id));
}

QString CommandInterpreter::audio(const QStringList& args, const QString& rest)
{
    // A bare "audio" gives an empty sub, which matches no branch and gets the usage answer.
    const QString sub = args.size() > 1 ? args.at(1).toLower() : QString();
    QString error;
    qint64 v = 0;
    if (sub == QLatin1String("source") && args.size() == 3) {
        const QString s = args.at(2).toLower();
        if (s == QLatin1String("off"))
            m_audio.setSource(AudioBoard::SourceOff);
        else if (s == QLatin1String("sd"))
            m_audio.setSource(AudioBoard::SourceSdCard);
        else if (s == QLatin1String("bt"))
            m_audio.setSource(AudioBoard::SourceBluetooth);
        else
            return fail(QStringLiteral("usage: audio source off|sd|bt"));
        return ok(QStringLiteral("audio source %1").arg(s));
    }
    if ((sub == QLatin1String("play") || sub == QLatin1String("pause")) && args.size() == 2) {
        m_audio.setPaused(sub == QLatin1String("pause"));
        return ok(QStringLiteral("audio ") + sub);
    }
    if ((sub == QLatin1String("next") || sub == QLatin1String("prev")) && args.size() == 2) {
        m_audio.step(sub == QLatin1String("next") ? 1 : -1);
        return ok(QStringLiteral("audio ") + sub);
    }
    if (sub == QLatin1String("folder") && args.size() == 3) {
        // error is filled only when selectFolder fails; a number outside 1..255 never calls it and
        // gets the usage text instead.
        if (!parseNumber(args.at(2), 1, 255, &v) || !m_audio.selectFolder(int(v), &error))
            return fail(error.isEmpty() ? QStringLiteral("usage: audio folder N") : error);
        return ok(QStringLiteral("audio folder %1").arg(v));
    }
    if (sub == QLatin1String("volume") && args.size() == 3) {
        // Any failure, whether from parsing or from setVolume, gets the usage text; the error from
        // setVolume is not shown.
        if (!parseNumber(args.at(2), 0, 100, &v) || !m_audio.setVolume(int(v), &error))
            return fail(QStringLiteral("usage: audio volume P (0..100)"));
        return ok(QStringLiteral("audio volume %1").arg(v));
    }
    if (sub == QLatin1String("track") && args.size() >= 3) {
        // rest begins with the subcommand itself, so the first case-insensitive match of "track"
        // is that word and +5 skips it. "Track  Hello  World" leaves "Hello  World".
        const QString text =
            rest.mid(rest.indexOf(QLatin1String("track"), 0, Qt::CaseInsensitive) + 5).trimmed();
        m_audio.setTrackText(text);
        return ok(QStringLiteral("audio track"));
    }
    if (sub == QLatin1String("report") && args.size() == 2) {
        // Asks the audio board to report everything it holds; the answer does not wait on anything
        // from the board.
        m_audio.reportAll();
        return ok(QStringLiteral("audio report"));
    }
    return fail(QStringLiteral("usage: audio source off|sd|bt | play | pause | next | prev | "
                               "folder N | volume P | track TEXT | report"));
}

} // namespace bussim
