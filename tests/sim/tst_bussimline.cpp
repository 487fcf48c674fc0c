// rimo-bussim against the protocol library's comm control over the
// pseudo-terminal: what the panel's side of the bus sees.

#include "rimocommclient.h"
#include "rimocommcontrol.h"
#include "rimotelegram.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QProcess>
#include <QtEndian>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <sys/socket.h>
#include <thread>

namespace {

// This side's bus address: the sender of every telegram that send() builds, and the receiver that
// the tests expect answers to carry.
constexpr uchar Gui = 0x94;
// Only telegrams from this address count as reports in findReport().
constexpr uchar Unit = 0x08;
// Passed to the simulator as --appliance. requestIsAnsweredWithTheRecord expects it back as the
// value of parameter 10040.
constexpr int Appliance = 3;

// Two-byte little-endian id. For example, 10040 is 0x2738 and becomes the bytes 0x38, 0x27.
QByteArray idBytes(quint16 id)
{
    QByteArray d(2, '\0');
    qToLittleEndian<quint16>(id, reinterpret_cast<uchar*>(d.data()));
    return d;
}

quint16 idOf(const QByteArray& data)
{
    // Data shorter than two bytes yields 0xFFFF, so a short telegram matches none of the ids the
    // tests look for.
    return data.size() >= 2
               ? qFromLittleEndian<quint16>(reinterpret_cast<const uchar*>(data.constData()))
               : 0xFFFF;
}

qint32 valueOf(const QByteArray& record)
{
    // Reads the qint32 at offset 4, so the caller must pass at least 8 bytes. The answers checked
    // here are 28-byte records.
    return qFromLittleEndian<qint32>(reinterpret_cast<const uchar*>(record.constData()) + 4);
}

// A record as the panel builds it for a write or a code check.
QByteArray record(quint16 id, qint32 value, uchar action)
{
    // 28 bytes, the same size that requestIsAnsweredWithTheRecord expects of an answer. Bytes 24
    // to 27 stay zero.
    QByteArray r(28, '\0');
    auto* p = reinterpret_cast<uchar*>(r.data());
    qToLittleEndian<quint16>(id, p);
    qToLittleEndian<quint16>(0xFFFF, p + 2);
    qToLittleEndian<qint32>(value, p + 4);
    qToLittleEndian<qint32>(2147483647, p + 8);
    qToLittleEndian<qint32>(2147483647, p + 12);
    qToLittleEndian<quint16>(0xFFFF, p + 16);
    qToLittleEndian<quint16>(0xFFFF, p + 18);
    p[20] = 0xFF;
    // Offset 21 is also where verifyAnswersCorrectOrWrong reads the verdict byte in the unit's
    // answer.
    p[21] = action;
    p[22] = 1;
    p[23] = 0xFF;
    return r;
}

// Ends the test with a diagnosis instead of a silent ctest time-out when a
// blocking step (the comm control waits for the first transmission start
// without a limit) never returns.
class Watchdog
{
public:
    // Joins the thread if stop() was never called; destroying a joinable std::thread would call
    // std::terminate.
    ~Watchdog() { stop(); }
    void start(const QString& logPath, int seconds)
    {
        m_logPath = logPath.toLocal8Bit();
        // The thread sleeps on the condition variable for up to `seconds`. It returns quietly if
        // stop() set m_done in time; otherwise it reports and ends the process.
        m_thread = std::thread([this, seconds] {
            std::unique_lock<std::mutex> lock(m_mutex);
            // The predicate covers spurious wake-ups, and also the case where stop() ran before
            // the wait began, since m_done is then already true.
            if (m_cv.wait_for(lock, std::chrono::seconds(seconds), [this] { return m_done; }))
                return;
            std::fprintf(stderr, "tst_bussimline: stuck in %s; end of the simulator's log:\n",
                         phase.load());
            if (FILE* f = std::fopen(m_logPath.constData(), "r")) {
                // Seeking 3000 bytes back from the end fails on a shorter file and leaves the
                // position at the start, so the whole log is printed.
                std::fseek(f, -3000, SEEK_END);
                char buf[3001] = {};
                const size_t n = std::fread(buf, 1, 3000, f);
                std::fwrite(buf, 1, n, stderr);
                std::fclose(f);
            }
            std::fflush(stderr);
            // _Exit skips destructors and atexit handlers, which could otherwise wait on the main
            // thread that is stuck.
            std::_Exit(3);
        });
    }
    void stop()
    {
        {
            // m_done is set under the mutex before notifying, so the waiting thread either sees it
            // in its predicate or is woken by the notify.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_cv.notify_all();
        // cleanupTestCase() and the destructor both call stop(). The second call finds the thread
        // already joined and does nothing more.
        if (m_thread.joinable())
            m_thread.join();
    }
    // Written by the main thread and read by the watchdog thread. It stores a pointer, not a copy,
    // so the text must stay valid for as long as it may be printed.
    std::atomic<const char*> phase{"start"};

private:
    QByteArray m_logPath;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_done = false;
};

struct Received
{
    // Milliseconds on m_clock at the moment the telegram reached the slot, used for the timing
    // checks.
    qint64 atMs;
    uchar sender;
    uchar receiver;
    uchar command;
    QByteArray data;
};

} // namespace

// All test functions share one simulator and one comm control, both set up in initTestCase(). They
// run in declaration order, and each leaves the simulator in state 18 with no faults pending.
// m_received only grows, so each test first notes its size and searches only from that index.
class TestBusSimLine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Runs before each test function, so a hang is reported under the test's name.
    void init() { m_watchdog.phase = QTest::currentTestFunction(); }

    void dbmMarkerIsSeen();
    void requestIsAnsweredWithTheRecord();
    void writeIsClampedAndReportedBack();
    void verifyAnswersCorrectOrWrong();
    void sessionCountsDown();
    void idleLineStillReachesThePanel();
    void silenceStopsAllTraffic();
    void receivedBlockFaults_data();
    void receivedBlockFaults();
    void sentBlockFaults();
    void brokenBlocksTillTheLastAttemptLoseTheTelegram();
    void controlSocketSurvivesBadInput();
    void controlSocketAnswersEveryLineOfOneWrite();
    void controlSocketNeverWaitsForAReader();

private:
    void send(uchar receiver, uchar command, const QByteArray& data);
    QString control(const QString& line);
    // Telegrams received since index `from` that match.
    int findReport(int from, quint16 id, uchar command = 0x09) const;
    // Polls findReport() every 5 ms. QTest::qWait spins the event loop, which is what lets
    // telegramArrived append new entries meanwhile.
    bool waitForReport(int from, quint16 id, int ms, int* index = nullptr);
    QVector<QJsonObject> logSince(qint64 offset);
    // Tests record this before acting and pass it to logSince(), so they see only the log lines
    // written after that point.
    qint64 logSize() const { return QFileInfo(m_logPath).size(); }

    QProcess m_sim;
    QString m_root;
    QString m_logPath;
    // Held through pointers so that creation waits until the simulator is ready, and so
    // cleanupTestCase() can destroy the client before the control.
    std::unique_ptr<rimoCommControl> m_comm;
    std::unique_ptr<rimoCommClient> m_client;
    QVector<Received> m_received;
    QElapsedTimer m_clock;
    // Incremented by each send(). It wraps after 255, and writeIsClampedAndReportedBack compares
    // it with the tid the simulator logs.
    uchar m_tid = 0;
    Watchdog m_watchdog;
};

void TestBusSimLine::initTestCase()
{
    m_root = qEnvironmentVariable("VANTO_ROOT");
    // The log, the control socket and the serial device link all live under this root.
    QVERIFY2(!m_root.isEmpty(), "run through tests/run-isolated");
    m_logPath = m_root + "/run/rimo-bussim.log";
    // One 90-second limit covers the whole run; cleanupTestCase() stops it last.
    m_watchdog.start(m_logPath, 90);
    m_watchdog.phase = "starting the simulator";
    m_sim.setProgram(QStringLiteral(BUSSIM_PATH));
    m_sim.setArguments({"--dbm", "2", "--appliance", QString::number(Appliance), "--boot-ms", "50",
                        "--reference-ms", "200", "--no-ident"});
    // The simulator's stderr goes straight to the test's stderr, while its stdout is read for the
    // ready line.
    m_sim.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_sim.start();
    QVERIFY(m_sim.waitForStarted(5000));
    // Also stops waiting if the process has died, so a crashed simulator fails at once instead of
    // after 10 s.
    QTRY_VERIFY_WITH_TIMEOUT(m_sim.canReadLine() || m_sim.state() != QProcess::Running, 10000);
    QCOMPARE(m_sim.readLine().trimmed(), QByteArray("rimo-bussim: ready"));
    // The simulator provides the serial device as a symbolic link under the root;
    // cleanupTestCase() checks that it is gone again.
    QVERIFY(QFileInfo(m_root + "/dev/ttymxc1").isSymLink());

    m_clock.start();
    // Blocks until the simulator's first transmission start.
    m_watchdog.phase = "waiting for the first transmission start";
    m_comm = std::make_unique<rimoCommControl>();
    // Reached only once the constructor has returned.
    m_watchdog.phase = "initTestCase";
    QVERIFY(m_comm->isLinkRunning());
    m_client = std::make_unique<rimoCommClient>(Gui, QByteArray(1, char(Gui)), 18391, 18392);
    QVERIFY(m_comm->registerCommClient(*m_client));
    // Connected after registration. The lambda only runs while the event loop spins, as it does in
    // qWait and the QTRY macros.
    connect(m_comm.get(), &rimoCommControl::telegramArrived, this, [this](rimoTelegram& t) {
        m_received.append(Received{m_clock.elapsed(), t.senderAddress(), t.receiverAddress(),
                                   t.command(), t.data()});
    });
    // Let the boot and the reference run pass.
    QTRY_VERIFY_WITH_TIMEOUT(control("status").startsWith("ok state=18 "), 5000);
}

void TestBusSimLine::cleanupTestCase()
{
    m_watchdog.phase = "stopping the comm control";
    // The client goes before the control that it was registered with.
    m_client.reset();
    m_comm.reset();
    m_watchdog.phase = "stopping the simulator";
    if (m_sim.state() == QProcess::Running) {
        // The exit checks below matter because the link and socket checks that follow depend on
        // the simulator ending normally.
        m_sim.terminate();
        QVERIFY(m_sim.waitForFinished(5000));
        QCOMPARE(m_sim.exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_sim.exitCode(), 0);
    }
    // A clean end removes the link and the socket.
    QVERIFY(!QFileInfo(m_root + "/dev/ttymxc1").isSymLink());
    QVERIFY(!QFileInfo::exists(m_root + "/run/rimo-bussim.sock"));
    m_watchdog.stop();
}

void TestBusSimLine::send(uchar receiver, uchar command, const QByteArray& data)
{
    // Each telegram gets a fresh tid, and the sender is always Gui.
    rimoTelegram t(++m_tid, receiver, Gui, command, data);
    m_comm->onTelegramToSend(t);
}

// Opens a new connection per command. It gives "no connection" when connecting fails, and an empty
// string when no line arrives within about 3 s, so a startsWith("ok") check then fails.
QString TestBusSimLine::control(const QString& line)
{
    QLocalSocket socket;
    socket.connectToServer(m_root + "/run/rimo-bussim.sock");
    if (!socket.waitForConnected(2000))
        return QStringLiteral("no connection");
    socket.write(line.toUtf8() + '\n');
    socket.flush();
    QElapsedTimer t;
    t.start();
    while (!socket.canReadLine() && t.elapsed() < 3000)
        socket.waitForReadyRead(50);
    return QString::fromUtf8(socket.readLine()).trimmed();
}

int TestBusSimLine::findReport(int from, quint16 id, uchar command) const
{
    // Returns the index of the first telegram from Unit with that command whose first two data
    // bytes carry the id, or -1.
    for (int i = from; i < m_received.size(); ++i) {
        const Received& r = m_received.at(i);
        if (r.sender == Unit && r.command == command && idOf(r.data) == id)
            return i;
    }
    return -1;
}

bool TestBusSimLine::waitForReport(int from, quint16 id, int ms, int* index)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        const int i = findReport(from, id);
        if (i >= 0) {
            if (index)
                *index = i;
            return true;
        }
        QTest::qWait(5);
    }
    return false;
}

QVector<QJsonObject> TestBusSimLine::logSince(qint64 offset)
{
    QVector<QJsonObject> out;
    QFile f(m_logPath);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    // Lines that are not JSON objects, such as a line still being written, are skipped rather than
    // treated as errors.
    f.seek(offset);
    while (!f.atEnd()) {
        const QByteArray line = f.readLine();
        const QJsonDocument doc = QJsonDocument::fromJson(line);
        if (doc.isObject())
            out << doc.object();
    }
    return out;
}

void TestBusSimLine::dbmMarkerIsSeen()
{
    // Matches the "--dbm 2" argument given to the simulator.
    QCOMPARE(int(m_comm->getDBM()), 2);
}

void TestBusSimLine::requestIsAnsweredWithTheRecord()
{
    const int from = m_received.size();
    send(Unit, 0x89, idBytes(10040));
    int i = -1;
    // An answer counts as a report from Unit with command 0x09 carrying the same id.
    QVERIFY(waitForReport(from, 10040, 2000, &i));
    const Received& r = m_received.at(i);
    QCOMPARE(int(r.receiver), int(Gui));
    QCOMPARE(r.data.size(), 28);
    QCOMPARE(valueOf(r.data), Appliance);
    // A parameter the unit does not know stays unanswered.
    const int before = m_received.size();
    send(Unit, 0x89, idBytes(4711));
    // An absence can only be checked after a fixed wait, here 300 ms.
    QTest::qWait(300);
    QCOMPARE(findReport(before, 4711), -1);
}

void TestBusSimLine::writeIsClampedAndReportedBack()
{
    const qint64 logStart = logSize();
    const int from = m_received.size();
    send(Unit, 0xA9, record(10000, 42, 0)); // nozzle pressure 1..10
    int i = -1;
    QVERIFY(waitForReport(from, 10000, 2000, &i));
    // The 42 that was written comes back as 10, the top of the range named in the comment above.
    QCOMPARE(valueOf(m_received.at(i).data), 10);
    // The log shows what the panel wrote, decoded.
    bool seen = false;
    for (const QJsonObject& o : logSince(logStart)) {
        // The log writes commands and addresses as lowercase hex strings.
        if (o.value("ev") == "telegram" && o.value("dir") == "rx" && o.value("cmd") == "0xa9") {
            const QJsonObject p = o.value("param").toObject();
            QCOMPARE(p.value("id").toInt(), 10000);
            QCOMPARE(p.value("value").toInt(), 42);
            QCOMPARE(o.value("snd").toString(), QStringLiteral("0x94"));
            QCOMPARE(o.value("tid").toInt(), int(m_tid)); // as the panel numbered it
            QCOMPARE(o.value("rcv").toString(), QStringLiteral("0x08"));
            seen = true;
        }
    }
    QVERIFY(seen);
    // UP from the maximum stays at the maximum.
    const int from2 = m_received.size();
    // Action 130 applied to the value 10 must still report 10.
    send(Unit, 0xA9, record(10000, 10, 130));
    QVERIFY(waitForReport(from2, 10000, 2000, &i));
    QCOMPARE(valueOf(m_received.at(i).data), 10);
}

void TestBusSimLine::verifyAnswersCorrectOrWrong()
{
    struct Case
    {
        quint16 id;
        qint32 code;
        uchar verdict;
    };
    // Each case pairs a parameter id and a code with the byte expected at offset 21 of the unit's
    // answer.
    const Case cases[] = {{10029, 1234, 133}, {10029, 4321, 134}, {10027, 0, 133}, {10027, 1, 134}};
    for (const Case& c : cases) {
        const int from = m_received.size();
        send(Unit, 0x89, record(c.id, c.code, 132));
        int i = -1;
        QVERIFY(waitForReport(from, c.id, 2000, &i));
        // Cast to uchar first because QByteArray::at returns char, which may be signed. Without
        // the cast, 133 would compare as a negative number.
        QCOMPARE(int(uchar(m_received.at(i).data.at(21))), int(c.verdict));
    }
}

void TestBusSimLine::sessionCountsDown()
{
    const int from = m_received.size();
    // Leaving the resting state starts the reports of parameter 10003 that this test counts.
    QVERIFY(control("state 10").startsWith("ok"));
    // Reports of the massage time, one a second, counting down.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            int n = 0;
            for (int i = from; i < m_received.size(); ++i)
                if (m_received.at(i).sender == Unit && idOf(m_received.at(i).data) == 10003)
                    ++n;
            return n >= 3;
        }(),
        6000);
    QVector<Received> times;
    for (int i = from; i < m_received.size(); ++i)
        if (m_received.at(i).sender == Unit && idOf(m_received.at(i).data) == 10003)
            times << m_received.at(i);
    QCOMPARE(valueOf(times.at(1).data), valueOf(times.at(0).data) - 1);
    QCOMPARE(valueOf(times.at(2).data), valueOf(times.at(1).data) - 1);
    // Measures the gap between the second and third reports. It must lie within 300 ms of one
    // second.
    const qint64 gap = times.at(2).atMs - times.at(1).atMs;
    QVERIFY2(gap > 700 && gap < 1300, qPrintable(QString::number(gap)));
    // Returns to the resting state that the later tests expect.
    QVERIFY(control("state 18").startsWith("ok"));
}

void TestBusSimLine::idleLineStillReachesThePanel()
{
    // Nothing asked, nothing changing: the panel still hears from the boards
    // well within its 5 s watchdog (at most every 2 s).
    const int from = m_received.size();
    const qint64 start = m_clock.elapsed();
    QTest::qWait(3000);
    // The first gap is measured from the start of the wait, so a quiet start longer than 2 s also
    // fails.
    qint64 last = start;
    int toPanel = 0;
    for (int i = from; i < m_received.size(); ++i) {
        if (m_received.at(i).receiver != Gui)
            continue;
        QVERIFY2(m_received.at(i).atMs - last <= 2000,
                 qPrintable(QString::number(m_received.at(i).atMs - last)));
        last = m_received.at(i).atMs;
        ++toPanel;
    }
    QVERIFY(toPanel >= 2);
    // The stretch after the last telegram must be no longer than 2 s either.
    QVERIFY(m_clock.elapsed() - last <= 2000);
}

void TestBusSimLine::silenceStopsAllTraffic()
{
    QVERIFY(control("silence 1500").startsWith("ok"));
    const qint64 start = m_clock.elapsed();
    // Telegrams already on the line when the silence began still arrive.
    QTest::qWait(100);
    // Counting starts only after the 100 ms allowance above.
    const int from = m_received.size();
    // Even a request stays unanswered.
    send(Unit, 0x89, idBytes(10040));
    QTest::qWait(1200);
    // Nothing at all arrived in the 1200 ms: no answer and no keep-alive.
    QCOMPARE(m_received.size(), from);
    // Afterwards the keep-alive resumes: some telegram within 2 s.
    QTRY_VERIFY_WITH_TIMEOUT(m_received.size() > from, 2500);
    // The first telegram afterwards comes no sooner than 1450 ms after the command, which allows
    // 50 ms of slack within the 1500.
    QVERIFY(m_received.at(from).atMs - start >= 1450);
    // The request sent during the silence is never answered, not even after the silence ends.
    QCOMPARE(findReport(from, 10040), -1);
}

void TestBusSimLine::receivedBlockFaults_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("answered");
    // The library tries each transmission five times.
    QTest::newRow("no ack twice: third attempt gets through") << "noack" << 2 << true;
    QTest::newRow("NAK twice: third attempt gets through") << "nak" << 2 << true;
    // Five failures use up all five attempts, so the request is never answered.
    QTest::newRow("no ack five times: given up") << "noack" << 5 << false;
    QTest::newRow("NAK five times: given up") << "nak" << 5 << false;
}

void TestBusSimLine::receivedBlockFaults()
{
    QFETCH(QString, kind);
    QFETCH(int, count);
    QFETCH(bool, answered);
    const qint64 logStart = logSize();
    QVERIFY(control(QStringLiteral("fault %1 %2").arg(kind).arg(count)).startsWith("ok"));
    const int from = m_received.size();
    send(Unit, 0x89, idBytes(10001));
    // A shorter wait is used when no answer is expected.
    QCOMPARE(waitForReport(from, 10001, answered ? 2000 : 600), answered);
    QTest::qWait(100);
    int faults = 0, requests = 0;
    for (const QJsonObject& o : logSince(logStart)) {
        // Every noack event counts. Nak events count only with reason "fault", so NAKs for other
        // reasons do not inflate the total.
        if (o.value("ev") == kind && (kind == "noack" || o.value("reason") == "fault"))
            ++faults;
        if (o.value("ev") == "telegram" && o.value("dir") == "rx" && o.value("cmd") == "0x89")
            ++requests;
    }
    QCOMPARE(faults, count);
    // When all attempts fail, the log shows no received request.
    QCOMPARE(requests, answered ? 1 : 0);
    // Clears the fault so that later tests run on an undisturbed line.
    QVERIFY(control(QStringLiteral("fault %1 0").arg(kind)).startsWith("ok"));
}

void TestBusSimLine::sentBlockFaults()
{
    // Garbage before a transmission is discarded by the library, which
    // acknowledges the block at the first attempt; a broken CRC is answered
    // with NAK and the block repeated.
    struct Case
    {
        const char* kind;
        const char* retryReason; // nullptr: no retry expected
    };
    const Case cases[] = {{"garbage", nullptr}, {"corrupt", "nak"}};
    for (const Case& c : cases) {
        const qint64 logStart = logSize();
        QVERIFY(control(QStringLiteral("fault %1 1").arg(c.kind)).startsWith("ok"));
        const int from = m_received.size();
        send(Unit, 0x89, idBytes(10002));
        QVERIFY(waitForReport(from, 10002, 2000));
        QTest::qWait(100);
        int faultTid = -1;
        bool retried = false, acked = false;
        for (const QJsonObject& o : logSince(logStart)) {
            // The fault event gives the tid. Later events with that tid show whether a retry
            // happened and which attempt was acknowledged.
            if (o.value("ev") == QLatin1String(c.kind))
                faultTid = o.value("tid").toInt();
            if (faultTid >= 0 && o.value("tid").toInt() == faultTid) {
                if (o.value("ev") == "retry" && c.retryReason)
                    retried = o.value("reason") == QLatin1String(c.retryReason);
                if (o.value("ev") == "acked") {
                    acked = true;
                    // A retried block is acknowledged on attempt 2; one without a retry is
                    // acknowledged on attempt 1.
                    QCOMPARE(o.value("attempt").toInt(), c.retryReason ? 2 : 1);
                }
            }
        }
        QVERIFY2(faultTid >= 0, c.kind);
        QVERIFY2(acked, c.kind);
        QCOMPARE(retried, c.retryReason != nullptr);
    }
}

void TestBusSimLine::brokenBlocksTillTheLastAttemptLoseTheTelegram()
{
    // The next transmission, the answer or a keep-alive, is broken five
    // times: the library NAKs each attempt and the simulator gives it up.
    const qint64 logStart = logSize();
    QVERIFY(control("fault corrupt 5").startsWith("ok"));
    send(Unit, 0x89, idBytes(10031));
    // Time for all five broken attempts and the give-up to happen.
    QTest::qWait(600);
    QVERIFY(control("fault corrupt 0").startsWith("ok"));
    int giveups = 0;
    for (const QJsonObject& o : logSince(logStart))
        if (o.value("ev") == "giveup" && o.value("reason") == "nak")
            ++giveups;
    // Exactly one telegram is given up, with reason "nak".
    QCOMPARE(giveups, 1);
    // The line recovers: the next request is answered.
    const int before = m_received.size();
    send(Unit, 0x89, idBytes(10031));
    QVERIFY(waitForReport(before, 10031, 2000));
}

void TestBusSimLine::controlSocketSurvivesBadInput()
{
    QLocalSocket socket;
    socket.connectToServer(m_root + "/run/rimo-bussim.sock");
    QVERIFY(socket.waitForConnected(2000));
    // An unknown command, binary bytes, an overlong line sent in pieces, then
    // a good command: one answer each, in order.
    socket.write("bogus 1 2 3\n");
    // The length is given explicitly because the data starts with a NUL byte, which would end the
    // string for the const char* constructor. The 13 bytes are 4 binary bytes plus " state 3\n".
    socket.write(QByteArray("\x00\x01\xfe\xff state 3\n", 13));
    // Ten 1000-byte pieces without a newline, 10 000 bytes in all. They must produce a single
    // "line too long" answer.
    for (int i = 0; i < 10; ++i) {
        socket.write(QByteArray(1000, 'x'));
        socket.flush();
        QTest::qWait(5);
    }
    // The first newline ends the long line, the blank line gives "empty command", and status is
    // the fifth command.
    socket.write("\n   \nstatus\n");
    socket.flush();
    QStringList answers;
    QElapsedTimer t;
    t.start();
    while (answers.size() < 5 && t.elapsed() < 5000) {
        if (socket.canReadLine())
            answers << QString::fromUtf8(socket.readLine()).trimmed();
        else
            socket.waitForReadyRead(50);
    }
    QCOMPARE(answers.size(), 5);
    QVERIFY2(answers.at(0).startsWith("error unknown command"), qPrintable(answers.at(0)));
    QVERIFY2(answers.at(1).startsWith("error"), qPrintable(answers.at(1)));
    QCOMPARE(answers.at(2), QStringLiteral("error line too long"));
    QCOMPARE(answers.at(3), QStringLiteral("error empty command")); // a line of blanks
    QVERIFY2(answers.at(4).startsWith("ok state=18 "), qPrintable(answers.at(4)));
    // A client that leaves in the middle of a line does no harm.
    QLocalSocket rude;
    rude.connectToServer(m_root + "/run/rimo-bussim.sock");
    QVERIFY(rude.waitForConnected(2000));
    rude.write("state ");
    rude.flush();
    // abort() drops the connection at once, leaving "state " unfinished on the simulator's side.
    rude.abort();
    QTest::qWait(50);
    QVERIFY(control("status").startsWith("ok state=18 "));
    QCOMPARE(m_sim.state(), QProcess::Running);
}

// 30 000 commands in one write (210 kB): every one is answered, without
// waiting for another byte to arrive.
void TestBusSimLine::controlSocketAnswersEveryLineOfOneWrite()
{
    // 30 000 × 7 bytes of "status\n" makes 210 000 bytes.
    const int lines = 30000;
    QLocalSocket socket;
    socket.connectToServer(m_root + "/run/rimo-bussim.sock");
    QVERIFY(socket.waitForConnected(2000));
    // One blocking system call; the answers are read only once it is done.
    const QByteArray all = QByteArray("status\n").repeated(lines);
    QCOMPARE(
        ::send(int(socket.socketDescriptor()), all.constData(), size_t(all.size()), MSG_NOSIGNAL),
        ssize_t(all.size()));
    int answered = 0;
    QByteArray rest;
    QElapsedTimer t;
    t.start();
    while (answered < lines && t.elapsed() < 20000) {
        if (!socket.waitForReadyRead(100))
            continue;
        rest += socket.readAll();
        // Counts only complete lines. For example, "ok…\nok" counts one and keeps "ok" in `rest`
        // for the next read.
        const int last = rest.lastIndexOf('\n');
        if (last >= 0) {
            answered += rest.left(last + 1).count('\n');
            rest.remove(0, last + 1);
        }
    }
    qInfo() << answered << "answers in" << t.elapsed() << "ms";
    QCOMPARE(answered, lines);
}

// A client that writes commands and never reads its answers: the others'
// commands are still answered at once and the line keeps working.
void TestBusSimLine::controlSocketNeverWaitsForAReader()
{
    // This connection writes but never reads, so its answers pile up unread.
    QLocalSocket flooder;
    flooder.connectToServer(m_root + "/run/rimo-bussim.sock");
    QVERIFY(flooder.waitForConnected(2000));
    const int fd = int(flooder.socketDescriptor());
    const QByteArray lines = QByteArray("status\n").repeated(1000);
    qint64 sent = 0;
    qint64 worst = 0;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 2000) {
        for (int i = 0; i < 16; ++i) {
            const ssize_t n =
                ::send(fd, lines.constData(), size_t(lines.size()), MSG_DONTWAIT | MSG_NOSIGNAL);
            if (n <= 0)
                break;
            sent += n;
        }
        QElapsedTimer t;
        t.start();
        // control() uses its own connection, so this times a different client's round trip while
        // the flood is in progress.
        const QString answer = control("status");
        QVERIFY2(answer.startsWith("ok state="), qPrintable(answer));
        worst = qMax(worst, t.elapsed());
    }
    qInfo() << "flood of" << sent << "bytes unread: slowest other answer" << worst << "ms";
    QVERIFY2(worst < 250, qPrintable(QString::number(worst)));
    const int before = m_received.size();
    // After the flood, the bus side still answers a request.
    send(Unit, 0x89, idBytes(10031));
    QVERIFY(waitForReport(before, 10031, 2000));
    QCOMPARE(m_sim.state(), QProcess::Running);
}

QTEST_GUILESS_MAIN(TestBusSimLine)
#include "tst_bussimline.moc"
