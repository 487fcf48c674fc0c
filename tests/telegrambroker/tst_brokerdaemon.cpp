// The daemon as a process: a simulated board on the serial line (a
// pseudo-terminal), a private system bus, GUI-like clients on the local
// socket and loopback UDP.
#include "brokertestsupport.h"
#include "rimofilewriter.h"
#include "testbuspeer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QNetworkDatagram>
#include <QSettings>
#include <QUdpSocket>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using Keys = QMap<QString, QString>;
using Paragraphs = QMap<quint16, uchar>;
Q_DECLARE_METATYPE(Keys)
Q_DECLARE_METATYPE(Paragraphs)

namespace {

// A GUI-like client: its registration connection and its datagram socket.
struct Gui
{
    std::unique_ptr<QLocalSocket> link{new QLocalSocket};
    std::unique_ptr<QUdpSocket> udp{new QUdpSocket};
    quint16 brokerPort = 0;

    // Sends the request and waits for an answer; false without one.
    bool request(const QByteArray& bytes, int waitMs = 1000)
    {
        link->connectToServer(QStringLiteral("rimoTelegramBroker"));
        if (!link->waitForConnected(2000)) {
            return false;
        }
        link->write(bytes);
        link->flush();
        QElapsedTimer clock;
        clock.start();
        while (link->bytesAvailable() < 2 && clock.elapsed() < waitMs &&
               link->state() == QLocalSocket::ConnectedState) {
            QTest::qWait(5);
        }
        if (link->bytesAvailable() < 2) {
            return false;
        }
        const QByteArray answer = link->read(2);
        brokerPort = quint16((uchar(answer.at(0)) << 8) | uchar(answer.at(1)));
        return true;
    }

    bool bind(quint16 port) { return udp->bind(QHostAddress::LocalHost, port); }

    void send(const rimoTelegram& t)
    {
        udp->writeDatagram(t.getTelegram() + QByteArray(1, char(t.getTId())),
                           QHostAddress::LocalHost, brokerPort);
    }

    // Datagrams received so far, as telegrams.
    QList<rimoTelegram> take()
    {
        QList<rimoTelegram> list;
        while (udp->hasPendingDatagrams()) {
            QByteArray d = udp->receiveDatagram().data();
            if (d.isEmpty()) {
                continue;
            }
            const uchar tid = uchar(d.back());
            d.chop(1);
            list << rimoTelegram(tid, d);
        }
        return list;
    }

    // Waits for a telegram to `receiver`; -1 when none came.
    qint64 waitFor(uchar receiver, int timeoutMs, qint64 (*now)() = nullptr)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            udp->waitForReadyRead(5);
            for (const rimoTelegram& t : take()) {
                if (t.receiverAddress() == receiver) {
                    return clock.elapsed();
                }
            }
        }
        return -1;
    }
};

// The daemon's resident memory while it is flooded stays below this. Under
// AddressSanitizer its shadow memory comes on top (about 50 MB here at
// rest), which is not the daemon's own; so does freed memory held in its
// quarantine (256 MB by default), which initTestCase caps for the daemon.
#ifdef BROKER_SANITIZED
constexpr qint64 RssLimitKb = 150 * 1024;
constexpr char DaemonQuarantine[] = ":quarantine_size_mb=16";
#else
constexpr qint64 RssLimitKb = 50 * 1024;
#endif

quint16 firstFreePortAbove(quint16 start)
{
    for (quint32 p = start + 1u; p < 65535; ++p) {
        QUdpSocket probe;
        if (probe.bind(QHostAddress::LocalHost, quint16(p), QAbstractSocket::DontShareAddress)) {
            return quint16(p);
        }
    }
    return start;
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray golden(const QString& name)
{
    return readFile(QStringLiteral(GOLDEN_DIR "/") + name);
}

QString unitPath(const QString& name)
{
    return vantoRoot() + QStringLiteral("/lib/systemd/system/") + name;
}

} // namespace

class TestBrokerDaemon : public QObject
{
    Q_OBJECT

    PrivateSystemBus m_bus;
    std::unique_ptr<TestBusPeer> m_peer;
    std::unique_ptr<BrokerProcess> m_broker;

    // Board and daemon; returns once the daemon has given up its temporary
    // address, unless told to hold the configuration exchange open.
    bool startSystem(uchar dbm, const Paragraphs& answers, bool hold = false,
                     const QStringList& wrapper = QStringList())
    {
        m_peer.reset(new TestBusPeer(dbm));
        m_peer->answerParagraphs(answers);
        m_peer->holdConfiguration(hold);
        if (!m_peer->open()) {
            return false;
        }
        m_broker.reset(new BrokerProcess);
        if (!m_broker->start(wrapper) || !m_broker->waitForLog("Broker listening")) {
            return false;
        }
        return hold || m_broker->waitForLog("released temporary address");
    }

    void stopSystem()
    {
        m_broker.reset();
        m_peer.reset();
    }

    // One telegram from the board up to `gui` (receiver 0x51) and one from
    // `gui` (sender 0x50) down to the board; the slower of the two in ms, or
    // -1 when one of them did not arrive within a second.
    qint64 relayRoundMs(Gui& gui, int round)
    {
        m_peer->send(rimoTelegram(0, 0x51, 0x08, 0x09, QByteArray(1, char(round))));
        const qint64 up = gui.waitFor(0x51, 1000);
        if (up < 0) {
            return -1;
        }
        const qint64 sentAt = m_peer->nowMs();
        const QByteArray marker = QByteArray::fromHex("ab") + char(round);
        gui.send(rimoTelegram(uchar(round), 0x08, 0x50, 0x89, marker));
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 1000) {
            for (const auto& r : m_peer->received()) {
                if (r.telegram.senderAddress() == 0x50 && r.telegram.data() == marker &&
                    r.atMs >= sentAt) {
                    return qMax(up, r.atMs - sentAt);
                }
            }
            QTest::qWait(1);
        }
        return -1;
    }

    // A registered GUI-like client at 0x50 (receivers 0x51-0x53) on port 8500.
    bool registerWatcher(Gui& gui)
    {
        return gui.bind(8500) && gui.request(QByteArray::fromHex("01502134515253"));
    }

    // Writes `bytes` repeatedly on `socket` for `ms` without ever blocking
    // (the daemon may read slowly or not at all), measuring relaying for
    // `watcher` and the daemon's memory meanwhile. Returns the bytes written.
    qint64 flood(QLocalSocket& socket, const QByteArray& bytes, int ms, Gui& watcher,
                 QList<qint64>* relays, qint64* worstRssKb, qint64 limit = 200 * 1024 * 1024)
    {
        const int fd = int(socket.socketDescriptor());
        qint64 written = 0;
        QElapsedTimer clock;
        clock.start();
        int round = 0;
        while (clock.elapsed() < ms) {
            for (int i = 0; i < 64 && written < limit; ++i) {
                const ssize_t n = ::send(fd, bytes.constData(), size_t(bytes.size()),
                                         MSG_DONTWAIT | MSG_NOSIGNAL);
                if (n <= 0) {
                    break;
                }
                written += n;
            }
            *relays << relayRoundMs(watcher, ++round);
            *worstRssKb = qMax(*worstRssKb, m_broker->residentKb());
        }
        return written;
    }

private slots:
    void initTestCase()
    {
        requirePrivateRoot();
#ifdef BROKER_SANITIZED
        // The daemons started below inherit it.
        qputenv("ASAN_OPTIONS", qgetenv("ASAN_OPTIONS") + DaemonQuarantine);
#endif
        QVERIFY(m_bus.start());
        QVERIFY(QDir().mkpath(vantoRoot() + "/lib/systemd/system"));
        QVERIFY(QDir().mkpath(vantoRoot() + "/boot"));
        QVERIFY(m_bus.addFilesystem("mmcblk0p1", "/dev/mmcblk0p1", vantoRoot() + "/boot",
                                    "0cc66cc0-01"));
    }

    void cleanupTestCase()
    {
        stopSystem();
        m_bus.stop();
    }

    void cleanup()
    {
        if (QTest::currentTestFailed() && m_broker) {
            qInfo().noquote() << "broker log:\n" << m_broker->log();
        }
        stopSystem();
    }

    // 01 20 1F 90 21 22: answer = first free port above 8080, datagrams flow
    // both ways, and the GUI unit file is written at start.
    void registrationRelaysBothWays()
    {
        QVERIFY(startSystem(0, {}));
        QCOMPARE(readFile(unitPath("vanto.service")), golden("vanto.service"));

        Gui gui;
        QVERIFY(gui.bind(8080));
        const quint16 expected = firstFreePortAbove(8080);
        QVERIFY(gui.request(QByteArray::fromHex("01201f902122")));
        QCOMPARE(gui.brokerPort, expected);
        QVERIFY(m_broker->waitForLog("added client with addr 32"));

        m_peer->send(rimoTelegram(0, 0x21, 0x08, 0x09, QByteArray::fromHex("0102")));
        QVERIFY(gui.waitFor(0x21, 2000) >= 0);
        m_peer->send(rimoTelegram(0, 0x22, 0x08, 0x09, QByteArray::fromHex("0103")));
        QVERIFY(gui.waitFor(0x22, 2000) >= 0);
        // Not in anybody's list: the line layer drops it.
        m_peer->send(rimoTelegram(0, 0x23, 0x08, 0x09, QByteArray::fromHex("0104")));
        QCOMPARE(gui.waitFor(0x23, 300), qint64(-1));

        gui.send(rimoTelegram(7, 0x08, 0x20, 0x89, QByteArray::fromHex("7856")));
        QTRY_COMPARE_WITH_TIMEOUT(m_peer->countReceived([](const rimoTelegram& t) {
            return t.senderAddress() == 0x20 && t.command() == 0x89 &&
                   t.data() == QByteArray::fromHex("7856");
        }),
                                  1, 2000);
    }

    // A second registration of an address replaces the first: fresh port,
    // the old connection is closed, the old port no longer reaches the bus.
    // "00 20" then removes it.
    void replacementAndRemoval()
    {
        QVERIFY(startSystem(0, {}));
        Gui first;
        QVERIFY(first.bind(8080));
        QVERIFY(first.request(QByteArray::fromHex("01201f9021")));
        Gui second;
        QVERIFY(second.bind(8090));
        QVERIFY(second.request(QByteArray::fromHex("01201f9a21")));
        QVERIFY(second.brokerPort != first.brokerPort);
        QVERIFY(m_broker->waitForLog("removed client with address 32"));
        QTRY_COMPARE_WITH_TIMEOUT(first.link->state(), QLocalSocket::UnconnectedState, 2000);

        first.send(rimoTelegram(1, 0x08, 0x20, 0x89, QByteArray::fromHex("0101")));
        second.send(rimoTelegram(2, 0x08, 0x20, 0x89, QByteArray::fromHex("0202")));
        QTRY_COMPARE_WITH_TIMEOUT(m_peer->countReceived([](const rimoTelegram& t) {
            return t.senderAddress() == 0x20 && t.data() == QByteArray::fromHex("0202");
        }),
                                  1, 2000);
        QTest::qWait(100);
        QCOMPARE(m_peer->countReceived([](const rimoTelegram& t) {
            return t.senderAddress() == 0x20 && t.data() == QByteArray::fromHex("0101");
        }),
                 0);
        m_peer->send(rimoTelegram(0, 0x21, 0x08, 0x09, QByteArray::fromHex("0105")));
        QVERIFY(second.waitFor(0x21, 2000) >= 0);

        Gui remover;
        QVERIFY(!remover.request(QByteArray::fromHex("0020"), 300));
        QTRY_COMPARE_WITH_TIMEOUT(second.link->state(), QLocalSocket::UnconnectedState, 2000);
        m_peer->send(rimoTelegram(0, 0x21, 0x08, 0x09, QByteArray::fromHex("0106")));
        QCOMPARE(second.waitFor(0x21, 300), qint64(-1));
    }

    void garbageUnanswered_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("logged");
        QTest::newRow("00 alone") << QByteArray::fromHex("00") << QByteArray("garbage: 00");
        QTest::newRow("01 20 1F") << QByteArray::fromHex("01201f")
                                  << QByteArray("garbage: 01 20 1f");
        QTest::newRow("type 02") << QByteArray::fromHex("02201f90")
                                 << QByteArray("garbage: 02 20 1f 90");
        QTest::newRow("nothing") << QByteArray() << QByteArray("garbage: \n");
    }

    void garbageUnanswered()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, logged);
        if (!m_broker) {
            QVERIFY(startSystem(0, {}));
        }
        Gui gui;
        QVERIFY(!gui.request(bytes, 300));
        // Whatever the client does next, it never gets an answer; closing
        // ends the wait for the rest of a short request at once.
        gui.link->disconnectFromServer();
        QVERIFY(m_broker->waitForLog("controlserver got " + logged, 2000));
        QVERIFY(!m_broker->log().contains("added client"));
    }

    // Registering the broker's temporary address is refused: 0xC8 on a DBM 0
    // line, 0x94 (the GUI's own address) on a DBM 1 line until the
    // configuration exchange is over.
    void temporaryAddressRefused_data()
    {
        QTest::addColumn<int>("dbm");
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("address");
        QTest::newRow("dbm 0, 0xC8") << 0 << QByteArray::fromHex("01c8222400") << QByteArray("200");
        QTest::newRow("dbm 1, GUI 0x94")
            << 1 << QByteArray::fromHex("0194222400020694") << QByteArray("148");
    }

    void temporaryAddressRefused()
    {
        QFETCH(int, dbm);
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, address);
        QVERIFY(startSystem(uchar(dbm), {}, true));
        QVERIFY(m_broker->waitForLog("using " + address + " as temporary address"));

        Gui refused;
        QVERIFY(refused.bind(8740));
        QVERIFY(!refused.request(request, 500));
        QVERIFY(m_broker->waitForLog("could not register client with address " + address));
        QVERIFY(m_broker->waitForLog("dropped a connection attempt"));
        QTRY_COMPARE_WITH_TIMEOUT(refused.link->state(), QLocalSocket::UnconnectedState, 2000);

        m_peer->holdConfiguration(false);
        QVERIFY(m_broker->waitForLog("released temporary address " + address, 3000));
        refused.udp->close();
        Gui accepted;
        QVERIFY(accepted.bind(8740));
        QVERIFY(accepted.request(request));
        QVERIFY(m_broker->waitForLog("added client with addr " + address));
    }

    // Closing the registration connection removes the client and its
    // receiver addresses: another client stops seeing telegrams that only
    // the dropped one had asked for.
    void droppedConnectionRemovesClient()
    {
        QVERIFY(startSystem(0, {}));
        Gui watcher;
        QVERIFY(watcher.bind(8300));
        QVERIFY(watcher.request(QByteArray::fromHex("0140206c41")));
        Gui leaving;
        QVERIFY(leaving.bind(8400));
        QVERIFY(leaving.request(QByteArray::fromHex("013020d031")));

        m_peer->send(rimoTelegram(0, 0x31, 0x08, 0x09, QByteArray::fromHex("0001")));
        QVERIFY(watcher.waitFor(0x31, 2000) >= 0);

        leaving.link->disconnectFromServer();
        QVERIFY(m_broker->waitForLog("connection for client with address 48 has died"));
        QVERIFY(m_broker->waitForLog("removed client with address 48"));
        m_peer->send(rimoTelegram(0, 0x31, 0x08, 0x09, QByteArray::fromHex("0002")));
        QCOMPARE(watcher.waitFor(0x31, 300), qint64(-1));
        m_peer->send(rimoTelegram(0, 0x41, 0x08, 0x09, QByteArray::fromHex("0003")));
        QVERIFY(watcher.waitFor(0x41, 2000) >= 0);
        QCOMPARE(m_broker->log().count("removed client with address 48"), 1);
    }

    // Answers (or their absence), DBM and the stored "lcdenv" decide the
    // file's keys, which unit files are written and whether a reboot is asked.
    void configuration_data()
    {
        QTest::addColumn<int>("dbm");
        QTest::addColumn<Paragraphs>("answers");
        // 0 table, 1 wrong sender, 2 wrong command, 3 paragraph number but no
        // value byte, 4 a single data byte
        QTest::addColumn<int>("responder");
        QTest::addColumn<bool>("bootPartition");
        QTest::addColumn<Keys>("stored");
        QTest::addColumn<Keys>("expected");
        QTest::addColumn<QString>("internalUnit"); // reference file, empty: not written
        QTest::addColumn<QString>("externalUnit");
        QTest::addColumn<int>("requests"); // 9: three full cycles, 3: answered at once

        const Keys dualStd{
            {"displayVariant", "100"}, {"dualdisplay", "1"}, {"disp0", "ET1010"},
            {"disp2", "ET1010"},       {"fbcon", ""},        {"disp0_lvdsmode", "spwg"},
            {"disp2_lvdsmode", "spwg"}};
        const Keys defaults{
            {"displayVariant", "100"}, {"dualdisplay", "0"}, {"disp0", "ET1010"},
            {"disp2", "ET1010"},       {"fbcon", ""},        {"disp0_lvdsmode", "spwg"},
            {"disp2_lvdsmode", "spwg"}};
        Keys v101 = defaults;
        v101["displayVariant"] = "101";
        v101["dualdisplay"] = "1";
        v101["disp0"] = "ET0700";
        v101["disp0_lvdsmode"] = "jeida";
        Keys v102 = v101;
        v102["displayVariant"] = "102";
        Keys smallFirst = dualStd;
        smallFirst["disp0"] = "ET0700";
        smallFirst["disp0_lvdsmode"] = "jeida";

        const Paragraphs dual{{236, 1}, {424, 100}, {425, 100}};
        QTest::newRow("dual, empty file")
            << 1 << dual << 0 << true << Keys{} << dualStd << "rimo-internal.dual.service"
            << "rimo-external.dual.service" << 3;
        QTest::newRow("dual, file agrees") << 1 << dual << 0 << true << dualStd << dualStd << ""
                                           << "" << 3;
        QTest::newRow("single 101, dbm 1")
            << 1 << Paragraphs{{236, 0}, {424, 1}, {425, 101}} << 0 << true << defaults << v101
            << "rimo-internal.single.service"
            << "rimo-external.single-v101.service" << 3;
        QTest::newRow("single 102, dbm 1")
            << 1 << Paragraphs{{236, 0}, {424, 1}, {425, 102}} << 0 << true << defaults << v102
            << "rimo-internal.single.service"
            << "rimo-external.single-v102.service" << 3;
        QTest::newRow("single, dbm 2")
            << 2 << Paragraphs{{236, 0}, {424, 1}, {425, 100}} << 0 << true << Keys{} << smallFirst
            << "rimo-internal.single-dbm2.service"
            << "rimo-external.single-v100-dbm2.service" << 3;
        QTest::newRow("no answer: defaults")
            << 0 << Paragraphs{} << 0 << true << Keys{} << dualStd << "rimo-internal.single.service"
            << "rimo-external.single-v100.service" << 9;
        QTest::newRow("no answer, file holds defaults")
            << 0 << Paragraphs{} << 0 << true << defaults << defaults << ""
            << "" << 9;
        QTest::newRow("answers from another sender")
            << 1 << dual << 1 << true << defaults << defaults << ""
            << "" << 9;
        QTest::newRow("answers with another command")
            << 1 << dual << 2 << true << defaults << defaults << ""
            << "" << 9;
        // Too short to carry a value: ignored like no answer at all (a value
        // byte read past the data would be the checksum).
        QTest::newRow("answers without value byte")
            << 1 << dual << 3 << true << defaults << defaults << ""
            << "" << 9;
        QTest::newRow("answers with one data byte")
            << 1 << dual << 4 << true << defaults << defaults << ""
            << "" << 9;
        QTest::newRow("boot partition missing")
            << 1 << dual << 0 << false << Keys{} << dualStd << "rimo-internal.dual.service"
            << "rimo-external.dual.service" << 3;
    }

    void configuration()
    {
        QFETCH(int, dbm);
        QFETCH(Paragraphs, answers);
        QFETCH(int, responder);
        QFETCH(bool, bootPartition);
        QFETCH(Keys, stored);
        QFETCH(Keys, expected);
        QFETCH(QString, internalUnit);
        QFETCH(QString, externalUnit);
        QFETCH(int, requests);

        const QString lcdenvPath = vantoRoot() + (bootPartition ? "/boot/lcdenv" : "/lcdenv");
        QFile::remove(vantoRoot() + "/boot/lcdenv");
        QFile::remove(vantoRoot() + "/lcdenv");
        QFile::remove(unitPath("rimo-internal.service"));
        QFile::remove(unitPath("rimo-external.service"));
        {
            QSettings file(lcdenvPath, QSettings::IniFormat);
            for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
                file.setValue(it.key(), it.value());
            }
        }
        if (!bootPartition) {
            QVERIFY(m_bus.removeObject("mmcblk0p1"));
        }
        const int rebootsBefore = m_bus.rebootCalls();
        const int unmountsBefore = m_bus.udisksLog().count(
            "Unmounted " + PrivateSystemBus::blockPath("mmcblk0p1").toUtf8());

        m_peer.reset(new TestBusPeer(uchar(dbm)));
        m_peer->answerParagraphs(answers);
        if (responder != 0) {
            m_peer->setResponder([responder](const rimoTelegram& request) {
                const uchar sender = responder == 1 ? 0x09 : 0x08;
                const uchar command = responder == 2 ? 0x0A : 0x09;
                QByteArray data = request.data().left(2) + QByteArray(1, char(100));
                data.truncate(responder == 3 ? 2 : responder == 4 ? 1 : 3);
                return QList<rimoTelegram>{
                    rimoTelegram(0, request.senderAddress(), sender, command, data)};
            });
        }
        QVERIFY(m_peer->open());
        m_broker.reset(new BrokerProcess);
        QVERIFY(m_broker->start());
        QVERIFY(m_broker->waitForLog("released temporary address"));

        if (!bootPartition) {
            QVERIFY(m_broker->log().contains("Could not mount!"));
            QVERIFY(m_bus.addFilesystem("mmcblk0p1", "/dev/mmcblk0p1", vantoRoot() + "/boot",
                                        "0cc66cc0-01"));
        } else {
            QCOMPARE(m_bus.udisksLog().count("Unmounted " +
                                             PrivateSystemBus::blockPath("mmcblk0p1").toUtf8()),
                     unmountsBefore + 1);
        }

        const auto isRequest = [](const rimoTelegram& t) {
            return t.receiverAddress() == 0x08 && t.command() == 0x89;
        };
        // Requests as the broker numbered them; a block the link layer
        // repeated after a late acknowledgement counts once.
        QMap<int, quint16> paragraphByTid;
        for (const auto& r : m_peer->received()) {
            if (isRequest(r.telegram)) {
                paragraphByTid.insert(r.busTid, quint16(uchar(r.telegram.data().at(0)) |
                                                        (uchar(r.telegram.data().at(1)) << 8)));
            }
        }
        const int sent = paragraphByTid.size();
        if (requests == 9) {
            QCOMPARE(sent, requests);
        } else {
            // Answered: one cycle. On a loaded machine an answer can come
            // later than the 50 ms time-out and cost one more cycle, never
            // the third.
            QVERIFY2(sent == requests || sent == requests + 3, qPrintable(QString::number(sent)));
        }
        QList<quint16> cycles;
        for (int i = 0; i < sent / 3; ++i) {
            cycles << 236 << 424 << 425;
        }
        QCOMPARE(paragraphByTid.keys().constLast(), sent - 1);
        QCOMPARE(paragraphByTid.values(), cycles);

        QSettings result(lcdenvPath, QSettings::IniFormat);
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            QCOMPARE(result.value(it.key()).toString(), it.value());
        }
        const bool written = !internalUnit.isEmpty();
        QCOMPARE(QFile::exists(unitPath("rimo-internal.service")), written);
        QCOMPARE(QFile::exists(unitPath("rimo-external.service")), written);
        if (written) {
            QCOMPARE(QString::fromUtf8(readFile(unitPath("rimo-internal.service"))),
                     QString::fromUtf8(golden(internalUnit)));
            QCOMPARE(QString::fromUtf8(readFile(unitPath("rimo-external.service"))),
                     QString::fromUtf8(golden(externalUnit)));
        }
        QTRY_COMPARE_WITH_TIMEOUT(m_bus.rebootCalls(), rebootsBefore + (written ? 1 : 0), 1000);
        QCOMPARE(m_broker->log().contains("CHANGED:"), written);
        if (responder == 3) {
            QVERIFY(m_broker->log().contains(
                "got a configuration paragraph response telegram without value byte"));
        }
        if (responder == 4) {
            QVERIFY(m_broker->log().contains("got a configuration paragraph response telegram "
                                             "from config controller with length < 2"));
        }
        QVERIFY(m_broker->isRunning());
    }

    // A unit file that cannot be opened is reported; the other one is still
    // written and the reboot is still asked for.
    void unitFileCannotBeOpened()
    {
        QFile::remove(vantoRoot() + "/boot/lcdenv");
        QFile::remove(unitPath("rimo-external.service"));
        QFile::remove(unitPath("rimo-internal.service"));
        // A directory in the file's place: opening it for writing fails.
        QVERIFY(QDir().mkpath(unitPath("rimo-internal.service")));
        const int rebootsBefore = m_bus.rebootCalls();

        QVERIFY(startSystem(1, {{236, 1}, {424, 100}, {425, 100}}));
        QVERIFY(m_broker->log().contains(" Could not open rimo-internal.service file!!!"));
        QCOMPARE(QString::fromUtf8(readFile(unitPath("rimo-external.service"))),
                 QString::fromUtf8(golden("rimo-external.dual.service")));
        QTRY_COMPARE_WITH_TIMEOUT(m_bus.rebootCalls(), rebootsBefore + 1, 1000);
        QVERIFY(QDir(unitPath("rimo-internal.service")).removeRecursively());
    }

    // A connection that never says anything must not hold up relaying.
    void silentConnectionDoesNotDelay()
    {
        QVERIFY(startSystem(0, {}));
        Gui gui;
        QVERIFY(gui.bind(8500));
        QVERIFY(gui.request(QByteArray::fromHex("01502134515253")));

        QLocalSocket silent;
        silent.connectToServer(QStringLiteral("rimoTelegramBroker"));
        QVERIFY(silent.waitForConnected(2000));
        QVERIFY(m_broker->waitForLog("New Connection!\n", 2000));
        QTest::qWait(100);

        qint64 worstUp = 0;
        qint64 worstDown = 0;
        for (int i = 0; i < 5; ++i) {
            const uchar receiver = uchar(0x51 + (i % 3));
            m_peer->send(rimoTelegram(0, receiver, 0x08, 0x09, QByteArray(1, char(i))));
            const qint64 up = gui.waitFor(receiver, 2000);
            QVERIFY(up >= 0);
            worstUp = qMax(worstUp, up);

            const qint64 sentAt = m_peer->nowMs();
            const QByteArray marker = QByteArray::fromHex("aa") + char(i);
            gui.send(rimoTelegram(uchar(i), 0x08, 0x50, 0x89, marker));
            qint64 arrived = -1;
            QElapsedTimer clock;
            clock.start();
            while (arrived < 0 && clock.elapsed() < 2000) {
                for (const auto& r : m_peer->received()) {
                    if (r.telegram.senderAddress() == 0x50 && r.telegram.data() == marker) {
                        arrived = r.atMs;
                    }
                }
                QTest::qWait(1);
            }
            QVERIFY(arrived >= 0);
            worstDown = qMax(worstDown, arrived - sentAt);
        }
        QVERIFY(silent.state() == QLocalSocket::ConnectedState);
        qInfo() << "slowest relay with a silent connection open: up" << worstUp << "ms, down"
                << worstDown << "ms";
        QVERIFY2(worstUp < 50, qPrintable(QString::number(worstUp)));
        QVERIFY2(worstDown < 50, qPrintable(QString::number(worstDown)));
    }

    // Descriptors run out or silent connections pile up: the registration
    // server keeps listening (or listens again), says so, and a real
    // registration is still answered while the connections are held.
    void silentConnectionsCannotStopRegistration_data()
    {
        QTest::addColumn<int>("nofile");
        QTest::addColumn<int>("silent");
        QTest::addColumn<QByteArray>("logged");
        QTest::newRow("1100 held, 1024 descriptors")
            << 1024 << 1100 << QByteArray("dropped the oldest waiting connection");
        QTest::newRow("descriptors exhausted")
            << 64 << 120 << QByteArray("registration server stopped listening");
    }

    void silentConnectionsCannotStopRegistration()
    {
        QFETCH(int, nofile);
        QFETCH(int, silent);
        QFETCH(QByteArray, logged);
        const QString limit = QString::number(nofile);
        QVERIFY(startSystem(0, {}, false, {"prlimit", "--nofile=" + limit + ":" + limit, "--"}));
        Gui watcher;
        QVERIFY(registerWatcher(watcher));

        std::vector<std::unique_ptr<QLocalSocket>> held;
        for (int i = 0; i < silent; ++i) {
            held.emplace_back(new QLocalSocket);
            held.back()->connectToServer(QStringLiteral("rimoTelegramBroker"));
            held.back()->waitForConnected(200);
            if (i % 50 == 0) {
                QTest::qWait(20);
            }
        }
        // Listening again may take a moment; a GUI retries every second.
        Gui late;
        QVERIFY(late.bind(8600));
        QElapsedTimer clock;
        clock.start();
        bool answered = false;
        while (!answered && clock.elapsed() < 3000) {
            answered = late.request(QByteArray::fromHex("016021986161"), 500);
            if (!answered) {
                late.link.reset(new QLocalSocket);
                QTest::qWait(100);
            }
        }
        QVERIFY2(answered, m_broker->log().right(2000).constData());
        QVERIFY(m_broker->isRunning());
        QList<qint64> relays;
        for (int i = 0; i < 5; ++i) {
            relays << relayRoundMs(watcher, i);
        }
        std::sort(relays.begin(), relays.end());
        QVERIFY2(relays.first() >= 0, "a relay was lost");
        QVERIFY2(relays.at(2) < 50, qPrintable(QString::number(relays.at(2))));
        const qint64 rss = m_broker->residentKb();
        QVERIFY2(rss > 0 && rss < RssLimitKb, qPrintable(QString::number(rss)));
        QVERIFY(m_broker->waitForLog(logged, 1000));

        // Once they are gone, registering works as ever.
        held.clear();
        QTest::qWait(100);
        Gui after;
        QVERIFY(after.bind(8700));
        QVERIFY(after.request(QByteArray::fromHex("017021fc71")));
    }

    // A registration request that never ends, a registered client that keeps
    // writing on its link, and a garbage request of many bytes: relaying
    // stays quick, memory small, and no log line grows with the input.
    void floodsOnTheLocalSocketAreBounded_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QByteArray>("logged");
        QTest::newRow("endless registration")
            << QByteArray::fromHex("01962080") << QByteArray("added client with addr 150");
        QTest::newRow("registered client writes on")
            << QByteArray() << QByteArray("sends on its registration link");
        QTest::newRow("long garbage")
            << QByteArray::fromHex("07") << QByteArray("controlserver got garbage: 07 ");
    }

    void floodsOnTheLocalSocketAreBounded()
    {
        QFETCH(QByteArray, head);
        QFETCH(QByteArray, logged);
        QVERIFY(startSystem(0, {}));
        Gui watcher;
        QVERIFY(registerWatcher(watcher));

        Gui attacker;
        if (head.isEmpty()) {
            QVERIFY(attacker.bind(8800));
            QVERIFY(attacker.request(QByteArray::fromHex("01802260")));
        } else {
            attacker.link->connectToServer(QStringLiteral("rimoTelegramBroker"));
            QVERIFY(attacker.link->waitForConnected(2000));
            QCOMPARE(::send(int(attacker.link->socketDescriptor()), head.constData(),
                            size_t(head.size()), MSG_NOSIGNAL),
                     ssize_t(head.size()));
        }
        const QByteArray chunk(64 * 1024, char(0x77));
        QList<qint64> relays;
        qint64 worstRss = 0;
        const qint64 written = flood(*attacker.link, chunk, 2000, watcher, &relays, &worstRss);
        std::sort(relays.begin(), relays.end());
        QVERIFY(!relays.isEmpty());
        const qint64 median = relays.at(relays.size() / 2);
        qInfo() << "flood of" << written << "bytes:" << relays.size() << "relays, median" << median
                << "ms, slowest" << relays.last() << "ms; largest resident set" << worstRss << "kB";
        // Every telegram arrives (-1 is one lost for a second); the median
        // keeps scheduling hiccups of a loaded test machine out of the check.
        QVERIFY2(relays.first() >= 0, "a relay was lost");
        QVERIFY2(median < 50, qPrintable(QString::number(median)));
        QVERIFY2(worstRss > 0 && worstRss < RssLimitKb, qPrintable(QString::number(worstRss)));
        QVERIFY(m_broker->waitForLog(logged, 2000));
        int longest = 0;
        for (const QByteArray& line : m_broker->log().split('\n')) {
            longest = qMax(longest, line.size());
        }
        QVERIFY2(longest < 1200, qPrintable(QString::number(longest)));
        QVERIFY(m_broker->isRunning());
    }

    // Under systemd (Type=notify): READY=1 once the daemon listens, then
    // keep-alives from its event loop at half the watchdog period.
    void notifiesReadinessAndKeepsAlive()
    {
#ifndef BROKER_HAS_SYSTEMD
        QSKIP("built without libsystemd");
#else
        const QByteArray path = QFile::encodeName(QDir::tempPath() + "/notify.sock");
        const int fd = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        QVERIFY(fd >= 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        qstrncpy(addr.sun_path, path.constData(), sizeof addr.sun_path);
        ::unlink(path.constData());
        QVERIFY(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0);
        qputenv("NOTIFY_SOCKET", path);
        qputenv("WATCHDOG_USEC", "200000");
        const bool started = startSystem(0, {});
        qunsetenv("NOTIFY_SOCKET");
        qunsetenv("WATCHDOG_USEC");
        QVERIFY(started);

        QList<QByteArray> messages;
        const auto receive = [&](int ms) {
            QElapsedTimer clock;
            clock.start();
            while (clock.elapsed() < ms) {
                char buffer[256];
                const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
                if (n > 0) {
                    messages << QByteArray(buffer, int(n));
                } else {
                    QTest::qWait(10);
                }
            }
        };
        receive(100); // what came during the start
        QVERIFY2(!messages.isEmpty(), "no notification");
        QCOMPARE(messages.first(), QByteArray("READY=1"));
        QCOMPARE(messages.count("READY=1"), 1);
        messages.clear();
        receive(1000);
        ::close(fd);
        // 1 s at one keep-alive per 100 ms; a loaded machine delays timers.
        const int keepAlives = messages.count("WATCHDOG=1");
        QVERIFY2(keepAlives >= 5 && keepAlives <= 11, qPrintable(QString::number(keepAlives)));
        QVERIFY(m_broker->log().contains("watchdog keep-alive every 100 ms"));
#endif
    }

    // The link-layer thread runs SCHED_FIFO where the process may use it and
    // falls back to a lower nice value otherwise, saying which in one line.
    void linkLayerSchedulingWithFallback_data()
    {
        QTest::addColumn<QStringList>("wrapper");
        QTest::addColumn<QByteArray>("logged");
        QTest::addColumn<int>("policy");
        QTest::newRow("permitted")
            << QStringList() << QByteArray("link-layer thread: SCHED_FIFO priority 10") << 1;
        // Without CAP_SYS_NICE and with no real-time limit, but allowed nice -10.
        QTest::newRow("refused")
            << QStringList{"setpriv",   "--bounding-set=-sys_nice",
                           "prlimit",   "--rtprio=0",
                           "--nice=30", "--"}
            << QByteArray("link-layer thread: no real-time scheduling (Operation not permitted), "
                          "nice -10")
            << 0;
        QTest::newRow("nothing permitted")
            << QStringList{"setpriv",  "--bounding-set=-sys_nice",
                           "prlimit",  "--rtprio=0",
                           "--nice=0", "--"}
            << QByteArray("link-layer thread: no real-time scheduling (Operation not permitted), "
                          "nice unchanged")
            << 0;
    }

    void linkLayerSchedulingWithFallback()
    {
        QFETCH(QStringList, wrapper);
        QFETCH(QByteArray, logged);
        QFETCH(int, policy);
        if (policy == 1 && ::geteuid() != 0) {
            QSKIP("real-time scheduling needs root or a real-time limit here");
        }
        if (wrapper.contains("--nice=30") &&
            QProcess::execute("prlimit", {"--nice=30", "--", "true"}) != 0) {
            QSKIP("this machine does not let the nice limit be raised");
        }
        QVERIFY(startSystem(0, {}, false, wrapper));
        QVERIFY(m_broker->waitForLog(logged, 2000));
        QCOMPARE(m_broker->log().count("link-layer thread:"), 1);
        // The thread itself: policy is field 41 of its stat line.
        QMap<int, int> policies;
        const QString tasks = QStringLiteral("/proc/%1/task").arg(m_broker->pid());
        for (const QString& tid : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile stat(tasks + "/" + tid + "/stat");
            QVERIFY(stat.open(QIODevice::ReadOnly));
            const QByteArray line = stat.readAll();
            const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
            policies[fields.value(38).toInt()] += 1;
        }
        QCOMPARE(policies.value(1), policy); // one thread, or none, is SCHED_FIFO
    }
};

QTEST_GUILESS_MAIN(TestBrokerDaemon)
#include "tst_brokerdaemon.moc"
