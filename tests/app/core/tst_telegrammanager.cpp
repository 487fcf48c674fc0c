// The telegram manager: numbering, the parameter operations, control flags,
// dispatch by sender and the hand-over of the checksum.
#include "core/applicationcontroller.h"
#include "core/telegrammanager.h"

#include <vantoui/globals.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// One emitted telegram, including its transaction id and the telegram's own validity check.
struct Sent
{
    uchar tid, receiver, sender, command;
    QByteArray data;
    bool valid;
};

// Collects everything a manager emits (QSignalSpy cannot take the
// reference argument).
struct Collector
{
    QList<Sent> sent;
    // QSignalSpy cannot store the reference argument, so the lambda copies each field at emission
    // time.
    explicit Collector(TelegramManager& m)
    {
        QObject::connect(&m, &TelegramManager::telegramToSend, [this](rimoTelegram& t) {
            sent.append({t.getTId(), t.receiverAddress(), t.senderAddress(), t.command(), t.data(),
                         t.isValid()});
        });
    }
};

// Turns hex text into bytes, e.g. "3827" gives 0x38 0x27, the little-endian form of 10040.
QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

// Builds an incoming telegram with transaction id 3 addressed to 0x94, the address the manager
// uses as sender on outgoing telegrams.
rimoTelegram telegramFrom(uchar sender, uchar command, const QByteArray& data)
{
    return rimoTelegram(3, 0x94, sender, command, data);
}

} // namespace

class TestTelegramManager : public QObject
{
    Q_OBJECT

private slots:
    // No type registration here: the manager must register what its queued
    // checksum result needs by itself.
    void init() { telegram_id_counter = 0; }
    void tidStartsAtOneAndWraps();
    void operations_data();
    void operations();
    void writeParamSetsMessageByte();
    void controlFlagTelegramAfter100ms();
    void controlFlagsBits();
    void dispatchBySender_data();
    void dispatchBySender();
    void decoderErrorIsLogged();
    void checksumHandOver();
    void checksumErrorIsLogged();
    void workerThreadReportsTheScan();
    void workerThreadIsJoinedBeforeExit_data();
    void workerThreadIsJoinedBeforeExit();
};

// The manager is built with false here and in most tests, which keeps the checksum worker from
// starting (the scan tests pass true). The counter is reset to 0 by init() and incremented before
// use. Sends 1 to 255 carry ids 1 to 255, the 256th wraps to 0, and the 257th is 1 again, which is
// also the counter left behind.
void TestTelegramManager::tidStartsAtOneAndWraps()
{
    TelegramManager m(false);
    Collector c(m);
    for (int i = 0; i < 257; ++i)
        m.onSendTelegramToMainControl(0x89, hex("3827"));
    QCOMPARE(c.sent.size(), 257);
    QCOMPARE(c.sent.at(0).tid, uchar(1));
    QCOMPARE(c.sent.at(254).tid, uchar(255));
    QCOMPARE(c.sent.at(255).tid, uchar(0)); // the 256th
    QCOMPARE(c.sent.at(256).tid, uchar(1));
    QCOMPARE(telegram_id_counter, uint8_t(1));
}

// op chooses the manager call. The other columns give the expected receiver, command and payload.
// Ids travel little-endian: 10040 becomes "3827" and 0x0105 becomes "0501".
void TestTelegramManager::operations_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<int>("receiver");
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("main control parameter") << 0 << 0x08 << 0x89 << hex("3827");
    QTest::newRow("audio parameter") << 1 << 0xF2 << 0x89 << hex("0501");
    // A 28-byte parameter record. readParam parses it with fromData and must send the same 28
    // bytes back unchanged.
    QTest::newRow("read record") << 2 << 0x08 << 0x89
                                 << hex("1127"
                                        "0000"
                                        "03000000"
                                        "00000000"
                                        "18000000"
                                        "0100"
                                        "0000"
                                        "00"
                                        "87"
                                        "00"
                                        "00"
                                        "00000000");
    QTest::newRow("raw write") << 3 << 0x08 << 0xA9 << hex("01020304");
    QTest::newRow("main control, no data") << 4 << 0x08 << 0x80 << QByteArray();
    QTest::newRow("audio, no data") << 5 << 0xF2 << 0x30 << QByteArray();
    QTest::newRow("audio with data") << 6 << 0xF2 << 0x31 << hex("0a");
    QTest::newRow("bluetooth") << 7 << 0x98 << 0x12 << hex("6162");
}

// Every operation must emit exactly one valid telegram with sender 0x94 and the payload given in
// the row.
void TestTelegramManager::operations()
{
    QFETCH(int, op);
    QFETCH(QByteArray, data);
    TelegramManager m(false);
    Collector c(m);
    switch (op) {
    case 0:
        m.requestMainControlParam(10040);
        break;
    case 1:
        m.requestAudioControllerParam(0x0105);
        break;
    case 2:
        m.readParam(telegram_param_def::fromData(data));
        break;
    case 3:
        m.writeRawParam(data);
        break;
    case 4:
        m.onSendTelegramToMainControl(0x80);
        break;
    case 5:
        m.onSendTelegramToAudioController(0x30);
        break;
    case 6:
        m.onSendTelegramToAudioController(0x31, data);
        break;
    case 7:
        m.onSendTelegramToBluetoothController(0x12, data);
        break;
    }
    QCOMPARE(c.sent.size(), 1);
    const Sent& s = c.sent.first();
    QTEST(int(s.receiver), "receiver");
    QCOMPARE(s.sender, uchar(0x94));
    QTEST(int(s.command), "command");
    QCOMPARE(s.data, data);
    QVERIFY(s.valid);
}

// writeParam sends command 0xA9 with the 28 bytes of toBytes(), except that byte 22 becomes 1.
void TestTelegramManager::writeParamSetsMessageByte()
{
    TelegramManager m(false);
    Collector c(m);
    telegram_param_def p;
    p.id = 10000;
    p.value = 7;
    p.message = 0;
    p.message2 = 1;
    m.writeParam(p);
    QCOMPARE(c.sent.size(), 1);
    QCOMPARE(c.sent[0].command, uchar(0xA9));
    QByteArray expected = p.toBytes();
    expected[22] = 1;
    QCOMPARE(c.sent[0].data.size(), 28);
    QCOMPARE(c.sent[0].data, expected);
}

// The flags start at 128, meaning none has been sent yet. No telegram may leave within 50 ms. One
// control-flag telegram to 0x08 with command 0x00 and payload 00 must arrive within 1 s, after
// which the flags read 0. No further one may follow within 250 ms.
void TestTelegramManager::controlFlagTelegramAfter100ms()
{
    TelegramManager m(false);
    Collector c(m);
    QCOMPARE(m.controlFlags(), quint16(128));
    QTest::qWait(50);
    QVERIFY(c.sent.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(c.sent.size(), 1, 1000);
    QCOMPARE(c.sent[0].receiver, uchar(0x08));
    QCOMPARE(c.sent[0].command, uchar(0x00));
    QCOMPARE(c.sent[0].data, hex("00"));
    QCOMPARE(m.controlFlags(), quint16(0));
    QTest::qWait(250);
    QCOMPARE(c.sent.size(), 1); // once only
}

// Each setControlFlag call sends one telegram with the low byte of the new flags. Bit 0 gives
// 0x01, bit 3 gives 0x09, bit 9 gives 0x209 but sends 0x09, and clearing bit 3 gives 0x201, which
// sends 0x01.
void TestTelegramManager::controlFlagsBits()
{
    TelegramManager m(false);
    Collector c(m);
    m.setControlFlag(0, true); // 128 means "none sent" and counts as 0
    m.setControlFlag(3, true);
    m.setControlFlag(9, true);
    m.setControlFlag(3, false);
    QCOMPARE(c.sent.size(), 4);
    QCOMPARE(c.sent[0].data, hex("01"));
    QCOMPARE(c.sent[1].data, hex("09"));
    QCOMPARE(c.sent[2].data, hex("09")); // only the low byte travels
    QCOMPARE(c.sent[3].data, hex("01"));
    QCOMPARE(m.controlFlags(), quint16(0x201));
}

// The sender address picks the decoder: 0x08 main, 0xF2 audio, 0x98 bluetooth. Any other sender,
// including the manager's own 0x94, gets no decoder.
void TestTelegramManager::dispatchBySender_data()
{
    QTest::addColumn<int>("sender");
    QTest::addColumn<QString>("decoder");
    QTest::newRow("main control unit") << 0x08 << "main";
    QTest::newRow("audio controller") << 0xF2 << "audio";
    QTest::newRow("bluetooth controller") << 0x98 << "bluetooth";
    QTest::newRow("node 4") << 0x25 << "";
    QTest::newRow("own address") << 0x94 << "";
    QTest::newRow("nfc controller") << 0x9A << "";
}

void TestTelegramManager::dispatchBySender()
{
    QFETCH(int, sender);
    QFETCH(QString, decoder);
    TelegramManager m(false);
    QStringList calls;
    QByteArray seen;
    // Each made decoder records its own name and the payload it received. The name is captured by
    // value because the factory's parameter ends when it returns.
    auto spy = [&](const char* name) {
        return [&calls, &seen, name](TelegramManager*, const rimoTelegram& t) {
            calls << QString::fromLatin1(name);
            seen = t.data();
        };
    };
    // Decoders are given in the order main, audio, bluetooth, matching the decoder column.
    m.setDecoders({spy("main"), spy("audio"), spy("bluetooth")});

    ApplicationController* app = ApplicationController::instance();
    // Puts the watchdog into the failed state with its timer stopped, so the test can see a single
    // arrival undo both.
    app->deviceController().setCommToControlUnitFailed(true);
    app->stopForExit();
    QVERIFY(!app->commTimerActive());

    m.onTelegramArrived(telegramFrom(uchar(sender), 0x09, hex("112703")));

    // Every telegram feeds the watchdog, whoever sent it.
    QVERIFY(!app->deviceController().commToControlUnitFailed());
    QVERIFY(app->commTimerActive());
    if (decoder.isEmpty()) {
        QVERIFY(calls.isEmpty());
    } else {
        QCOMPARE(calls, QStringList{decoder});
        QCOMPARE(seen, hex("112703"));
    }
}

void TestTelegramManager::decoderErrorIsLogged()
{
    // The real main control decoder reports command 0 as an error, which the
    // manager logs.
    TelegramManager m(false);
    QTest::ignoreMessage(QtDebugMsg, "Unknown telegram!");
    m.onTelegramArrived(telegramFrom(0x08, 0x00, QByteArray()));
}

// The checksum starts at 0 and unknown. A result is stored and forwarded as eight lower-case hex
// digits, zero-padded, so 0x1A2B becomes "00001a2b". A later result overwrites an earlier one.
void TestTelegramManager::checksumHandOver()
{
    ApplicationController* app = ApplicationController::instance();
    TelegramManager m(false);
    QCOMPARE(m.crc32Value(), 0u);
    QVERIFY(!m.crc32Known());
    m.onCrc32ThreadFinished(0x1A2B);
    QCOMPARE(m.crc32Value(), 0x1A2Bu);
    QVERIFY(m.crc32Known());
    QCOMPARE(app->softwareLicenseInfoController().crcHash(), QStringLiteral("00001a2b"));
    m.onCrc32ThreadFinished(0xFEDCBA98u);
    QCOMPARE(app->softwareLicenseInfoController().crcHash(), QStringLiteral("fedcba98"));
}

void TestTelegramManager::checksumErrorIsLogged()
{
    TelegramManager m(false);
    // The error is logged as a warning together with its text, and the stored checksum stays 0.
    QTest::ignoreMessage(QtWarningMsg, "Error on calculating crc value: disk gone");
    m.onCalculateCrc32Error(QStringLiteral("disk gone"));
    QCOMPARE(m.crc32Value(), 0u);
}

void TestTelegramManager::workerThreadReportsTheScan()
{
    // A fresh root has no files in the four folders: the total is 4 x 0xFFFFFFFF.
    ApplicationController::instance();
    TelegramManager m(true);
    // Four times 0xFFFFFFFF is 0x3FFFFFFFC, and kept to 32 bits that gives 0xFFFFFFFC.
    QTRY_COMPARE_WITH_TIMEOUT(m.crc32Value(), 0xFFFFFFFCu, 5000);
    QCOMPARE(ApplicationController::instance()->softwareLicenseInfoController().crcHash(),
             QStringLiteral("fffffffc"));
}

namespace {

// The process's threads by id: counting them would also see unrelated
// threads (Qt's own pools) that end on their own during the test.
QSet<QString> threadIds()
{
    // On Linux, /proc/self/task holds one directory per thread, named by its id.
    const QStringList ids =
        QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    return QSet<QString>(ids.begin(), ids.end());
}

} // namespace

// A scan still running when the program ends is stopped and joined: when
// the event loop ends (before the application object goes) or, for a
// manager of its own, when it is destroyed. Never left running into the
// teardown of the process.
void TestTelegramManager::workerThreadIsJoinedBeforeExit_data()
{
    QTest::addColumn<bool>("byQuit");
    QTest::newRow("event loop ends") << true;
    QTest::newRow("manager destroyed") << false;
}

// Starts a scan stuck on a huge file, then ends it by quitting the event loop or by leaving the
// manager's scope. Either way the worker thread must be gone within about 2 s.
void TestTelegramManager::workerThreadIsJoinedBeforeExit()
{
    QFETCH(bool, byQuit);
    // A sparse file of 64 GiB takes the scan far longer than this test.
    const QString dir = qEnvironmentVariable("VANTO_ROOT") + QStringLiteral("/usr/lib");
    QVERIFY(QDir().mkpath(dir));
    QFile big(dir + QStringLiteral("/huge.so"));
    QVERIFY(big.open(QIODevice::WriteOnly));
    // 64 << 30 = 68719476736 bytes. The resize only extends the file, making it sparse, so no data
    // is written to disk.
    QVERIFY(big.resize(qint64(64) << 30));
    big.close();

    const QSet<QString> before = threadIds();
    QElapsedTimer clock;
    QSet<QString> worker;
    {
        TelegramManager m(true);
        // Waits until exactly one new thread appears, the scan worker, compared with the snapshot
        // taken before the manager was built.
        QTRY_VERIFY_WITH_TIMEOUT(!(worker = threadIds() - before).isEmpty(), 2000);
        QCOMPARE(worker.size(), 1);
        QTest::qWait(100);
        // After 100 ms the scan is still running, so no checksum is known yet.
        QVERIFY(!m.crc32Known());
        clock.start();
        if (byQuit) {
            // The quit is queued before exec(), so the event loop starts and ends at once, which
            // triggers the join that runs when the loop ends.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            QCoreApplication::exec();
            // Joined; the system thread itself ends a moment after.
            QTRY_VERIFY_WITH_TIMEOUT(!threadIds().intersects(worker), 200);
        }
    }
    // The clock starts before the shutdown, so staying under 2 s shows the scan was stopped, not
    // run to its end.
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    QTRY_VERIFY_WITH_TIMEOUT(!threadIds().intersects(worker), 200);
    QVERIFY(QFile::remove(big.fileName()));
}

// Creates the application object and runs every slot of the test class.
QTEST_MAIN(TestTelegramManager)
#include "tst_telegrammanager.moc"
