// The link-layer thread and the comm control against a peer on a
// pseudo-terminal, with the real loopback ports.
#include "ptylinepeer.h"
#include "rimocommclient.h"
#include "rimocommcontrol.h"
#include "rimocommlayer.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QNetworkDatagram>
#include <QProcess>
#include <QUdpSocket>
#include <QtTest>

#include <memory>

using Kind = rimolink::ScanEvent::Kind;

namespace {

// ClientIn and ClientOut are the in and out UDP ports of the first client, OtherIn and OtherOut
// those of a second one; tests that run two clients at once need both pairs, because a client and
// its Listener bind these localhost ports side by side.
constexpr quint16 ClientIn = 18301;
constexpr quint16 ClientOut = 18302;
constexpr quint16 OtherIn = 18303;
constexpr quint16 OtherOut = 18304;

// Qt may call the message handler from whichever thread logs, so every append to g_log and every
// search of it goes through this mutex.
QMutex g_logMutex;
QStringList g_log;
// Holds the handler that was installed before ours, so captured messages still reach the normal
// test output.
QtMessageHandler g_previous = nullptr;

// The lock is released before chaining to the previous handler, so that handler never runs while
// g_logMutex is held.
void captureMessages(QtMsgType type, const QMessageLogContext& ctx, const QString& msg)
{
    {
        QMutexLocker lock(&g_logMutex);
        g_log.append(msg);
    }
    if (g_previous)
        g_previous(type, ctx, msg);
}

// Substring match over every line captured since init cleared the log, so only the current test's
// messages can satisfy it.
bool logContains(const QString& text)
{
    QMutexLocker lock(&g_logMutex);
    for (const QString& line : qAsConst(g_log)) {
        if (line.contains(text))
            return true;
    }
    return false;
}

// A bound socket that collects telegram datagrams (the user's side of a client).
class Listener
{
public:
    // Stands in for the user's side of a client: it binds the client's out port, where the client
    // forwards telegrams coming up from the line.
    explicit Listener(quint16 port) { m_socket.bind(QHostAddress::LocalHost, port); }
    // Runs the event loop in 5 ms slices until n datagrams are held or the time is up. m_got is
    // never cleared, so the result is cumulative: after take(1) returns one datagram,
    // settle(50).size() == 1 means nothing more arrived.
    QList<QByteArray> take(int n, int timeoutMs)
    {
        QElapsedTimer t;
        t.start();
        while (m_got.size() < n && t.elapsed() < timeoutMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            while (m_socket.hasPendingDatagrams())
                m_got.append(m_socket.receiveDatagram().data());
        }
        return m_got;
    }
    // Lets the event loop run for a while and returns what came in.
    QList<QByteArray> settle(int ms) { return take(INT_MAX, ms); }

private:
    // Bound once for the Listener's lifetime; datagrams sent to the port before construction are
    // not seen.
    QUdpSocket m_socket;
    QList<QByteArray> m_got;
};

// Waits for the peer while the test thread's event loop keeps running (the
// comm control and its clients live there).
bool waitPeer(const PtyLinePeer& peer, Kind kind, int n, int timeoutMs)
{
    // Callers pass running totals: upwardFiltering waits for 1, then 2, then 3 ACKs on the same
    // peer.
    QElapsedTimer t;
    t.start();
    // Alternates a 2 ms slice of this thread's event loop with peer.waitFor, so the test-thread
    // objects keep working while the peer is polled. The timeout is checked only at the top, so a
    // call may overrun it by one slice.
    while (peer.count(kind) < n) {
        if (t.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        peer.waitFor(kind, n, 2);
    }
    return true;
}

// Records a reference-typed signal's telegrams (QSignalSpy cannot).
struct TelegramRecorder
{
    // Connected through std::ref, so the connection fills this object in the test rather than a
    // copy; each telegram is appended as received.
    QList<rimoTelegram> telegrams;
    void operator()(rimoTelegram& t) { telegrams.append(t); }
};

// A peer that answers late makes the link layer repeat a block; where the
// test is not about repetition, consecutive repeats count once.
QVector<QByteArray> distinct(const QVector<QByteArray>& blocks)
{
    // Collapses only adjacent equal blocks: A A B A gives A B A, so a block that legitimately
    // comes again later still counts.
    QVector<QByteArray> out;
    for (const QByteArray& b : blocks) {
        if (out.isEmpty() || out.last() != b)
            out.append(b);
    }
    return out;
}

// Keeps the Block events in arrival order with their timestamps, so index k of the result is the
// k-th write on the line.
QVector<PtyLinePeer::Received> blocksOnly(const QVector<PtyLinePeer::Received>& all)
{
    QVector<PtyLinePeer::Received> out;
    for (const PtyLinePeer::Received& r : all) {
        if (r.kind == Kind::Block)
            out.append(r);
    }
    return out;
}

} // namespace

// Each test gets a fresh pseudo-terminal peer in init; cleanup destroys the comm control first,
// then the peer.
class TestCommLayer : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dbmFromFirstStart();
    void downwardAcknowledged();
    void noAckFiveAttemptsThenNext();
    void nakCountsAsFailedAttempt();
    void upwardAcknowledgedAndDelivered();
    void upwardFiltering();
    void everyClientGetsEveryTelegram();
    void reRegisteredClientGetsEachTelegramOnce();
    void addressListFollowsRegistration();
    void clientAnnouncesItself_data();
    void clientAnnouncesItself();
    void invalidClientTelegramDroppedByLinkLayer();
    void emptyDatagramsDiscarded();
    void stalledWriteIsDroppedThreadLives();
    void destructionIsPrompt();
    void busyDownPortLeavesLinkStopped();
    void silentPeerHoldsStartUp();
    void lineLostEndsProcess();
    void unopenablePortEndsProcess();

private:
    // The default marker 0x02 is what upwardAcknowledgedAndDelivered sends with explicitly.
    void startControl(uchar dbm = 0x02);

    std::unique_ptr<PtyLinePeer> m_peer;
    std::unique_ptr<rimoCommControl> m_control;
};

void TestCommLayer::initTestCase()
{
    // Installed once for the whole run; init only clears the collected lines.
    g_previous = qInstallMessageHandler(captureMessages);
}

void TestCommLayer::init()
{
    {
        // Cleared per test so logContains cannot match a message left over from an earlier test.
        QMutexLocker lock(&g_logMutex);
        g_log.clear();
    }
    m_peer = std::make_unique<PtyLinePeer>();
    QVERIFY(m_peer->isOpen());
    QVERIFY(m_peer->linkDefault());
}

void TestCommLayer::cleanup()
{
    // The control goes before the peer, the reverse of creation order.
    m_control.reset();
    m_peer.reset();
}

void TestCommLayer::startControl(uchar dbm)
{
    // The beacon must already be running when the control is constructed: silentPeerHoldsStartUp
    // shows the control does not come up until a transmission start has been read.
    m_peer->startBeacon(dbm);
    m_control = std::make_unique<rimoCommControl>();
    m_peer->stopBeacon();
    // The opposite case, where the link cannot start, is covered by busyDownPortLeavesLinkStopped.
    QVERIFY(m_control->isLinkRunning());
}

void TestCommLayer::dbmFromFirstStart()
{
    // The first start in the line wins; garbage before it is skipped.
    m_peer->write(QByteArray::fromHex("1234FF00"));
    // The beacon's marker 0x03, not anything in the leading bytes, must become the DBM.
    startControl(0x03);
    QCOMPARE(m_control->getDBM(), uchar(0x03));
}

void TestCommLayer::downwardAcknowledged()
{
    startControl();
    // The payload is command + data + CRC. small: 2 + 3 = 5 bytes, one block; large: 100 + 3 = 103
    // bytes, blocks at offsets 0, 40 and 80, so four blocks in total, as checked below.
    rimoTelegram small(0x11, 0x08, 0x94, 0x89, QByteArray::fromHex("EC00"));
    rimoTelegram large(0x12, 0xF2, 0x94, 0x10, QByteArray(100, '\xFF'));
    m_control->onTelegramToSend(small);
    m_control->onTelegramToSend(large);

    QVector<QByteArray> expected;
    for (const QByteArray& tx :
         rimolink::telegramToTransmissions(small) + rimolink::telegramToTransmissions(large))
        expected.append(rimolink::transmissionToBlock(tx));
    QCOMPARE(expected.size(), 4);
    QVERIFY(waitPeer(*m_peer, Kind::Block, 4, 2000));
    // The extra 50 ms lets any unexpected fifth block arrive before the comparison; distinct
    // collapses repeats, but order and content must match exactly.
    QTest::qWait(50);
    QCOMPARE(distinct(m_peer->blocks()), expected);
}

void TestCommLayer::noAckFiveAttemptsThenNext()
{
    startControl();
    m_peer->setAnswer(PtyLinePeer::Answer::Silent);
    rimoTelegram first(1, 0x08, 0x94, 0x89, QByteArray::fromHex("0100"));
    rimoTelegram second(2, 0x08, 0x94, 0x89, QByteArray::fromHex("0200"));
    // Taken from the peer's own clock before the first send, so each got[k].at is directly
    // comparable and no write can precede it.
    const PtyLinePeer::Clock::time_point sent = PtyLinePeer::Clock::now();
    m_control->onTelegramToSend(first);
    m_control->onTelegramToSend(second);
    QVERIFY(waitPeer(*m_peer, Kind::Block, 10, 3000));
    // After ten blocks the wait gives a possible eleventh the chance to show up, which the exact
    // size check would then catch.
    QTest::qWait(60);
    const QVector<PtyLinePeer::Received> got = blocksOnly(m_peer->received());
    QCOMPARE(got.size(), 10);
    const QByteArray firstBlock =
        rimolink::transmissionToBlock(rimolink::telegramToTransmissions(first)[0]);
    const QByteArray secondBlock =
        rimolink::transmissionToBlock(rimolink::telegramToTransmissions(second)[0]);
    for (int i = 0; i < 10; ++i)
        QCOMPARE(got[i].block, i < 5 ? firstBlock : secondBlock);
    // Attempt k is written only after k full 4 ms windows. The peer reads
    // late under load, never early, so the lower bounds hold anyway.
    for (int k = 0; k < 10; ++k) {
        // Example: the tenth write (k = 9) may not come before 36 ms; the 1000 ms ceiling only
        // catches a send loop that stalls.
        const double sinceSend =
            std::chrono::duration<double, std::milli>(got[k].at - sent).count();
        QVERIFY2(sinceSend >= 4.0 * k,
                 qPrintable(QString("attempt %1 after %2 ms").arg(k).arg(sinceSend)));
    }
    const double total = std::chrono::duration<double, std::milli>(got[9].at - sent).count();
    QVERIFY2(total < 1000.0, qPrintable(QString("%1 ms").arg(total)));

    // An answering peer gets each transmission once again.
    m_peer->clearReceived();
    m_peer->setAnswer(PtyLinePeer::Answer::Ack);
    m_control->onTelegramToSend(first);
    QVERIFY(waitPeer(*m_peer, Kind::Block, 1, 2000));
    QTest::qWait(60);
    // Normally once; a peer thread that answers late on a loaded machine
    // may see a repeat, but its ACK ends the attempts before the fifth.
    const int copies = m_peer->count(Kind::Block);
    QVERIFY2(copies >= 1 && copies < 5, qPrintable(QString("%1 copies").arg(copies)));
}

void TestCommLayer::nakCountsAsFailedAttempt()
{
    startControl();
    m_peer->setAnswer(PtyLinePeer::Answer::Nak);
    rimoTelegram t(1, 0x08, 0x94, 0x89, QByteArray::fromHex("0100"));
    m_control->onTelegramToSend(t);
    QVERIFY(waitPeer(*m_peer, Kind::Block, 5, 2000));
    QTest::qWait(60);
    // The 60 ms wait ensures no sixth block follows, so a NAK ends an attempt with the same limit
    // of five as a silent window.
    QCOMPARE(m_peer->count(Kind::Block), 5);
}

void TestCommLayer::upwardAcknowledgedAndDelivered()
{
    startControl();
    rimoCommClient client(0x94, QByteArray::fromHex("94"), ClientIn, ClientOut);
    QVERIFY(m_control->registerCommClient(client));
    // Bound after registration but before the peer sends, so nothing forwarded to ClientOut can be
    // missed.
    Listener user(ClientOut);

    // Three blocks, the peer's own marker, its own TId.
    const rimoTelegram t(0x77, 0x94, 0x08, 0x09, QByteArray(100, '\x5A'));
    // 100 data bytes make a 103-byte payload, three blocks, hence three ACKs expected below.
    m_peer->sendTelegram(t, 0x02);
    const QList<QByteArray> got = user.take(1, 2000);
    QCOMPARE(got.size(), 1);
    QCOMPARE(got[0], t.getTelegram() + char(0x08)); // TId = the sender
    QVERIFY(waitPeer(*m_peer, Kind::Ack, 3, 2000));
    // A short pause, then an exact count, so a fourth ACK for the same telegram would fail the
    // test.
    QTest::qWait(20);
    QCOMPARE(m_peer->count(Kind::Ack), 3);
}

void TestCommLayer::upwardFiltering()
{
    startControl();
    rimoCommClient client(0x94, QByteArray::fromHex("94"), ClientIn, ClientOut);
    Listener user(ClientOut);

    // Nothing registered yet: an empty list drops every block, but each is acknowledged.
    QVERIFY(m_control->registerCommClient(client));
    m_control->unregisterCommClient(client);
    m_peer->sendTelegram(rimoTelegram(1, 0x94, 0x08, 0x09, QByteArray::fromHex("01")));
    QVERIFY(waitPeer(*m_peer, Kind::Ack, 1, 2000));

    QVERIFY(m_control->registerCommClient(client));
    // Foreign receiver: acknowledged, dropped.
    m_peer->sendTelegram(rimoTelegram(2, 0x55, 0x08, 0x09, QByteArray::fromHex("02")));
    QVERIFY(waitPeer(*m_peer, Kind::Ack, 2, 2000));
    // Wrong block CRC: refused.
    QByteArray block = rimolink::rawBlockToBlock(rimolink::telegramToRawBlocks(
        rimoTelegram(3, 0x94, 0x08, 0x09, QByteArray::fromHex("03")))[0]);
    // Flips the lowest bit of the last byte, which falls in the block CRC, so the link layer must
    // answer with a NAK.
    block[block.size() - 1] = char(block.at(block.size() - 1) ^ 0x01);
    // Written raw because sendTelegram would build a correct block.
    m_peer->write(rimolink::blockToTransmission(block, 0x01));
    QVERIFY(waitPeer(*m_peer, Kind::Nak, 1, 2000));
    // A block shorter than 10 bytes gets no answer at all.
    m_peer->write(rimolink::blockToTransmission(QByteArray::fromHex("0000819408"), 0x01));
    // And a good one for us comes through, the only one.
    const rimoTelegram mine(4, 0x94, 0x08, 0x09, QByteArray::fromHex("04"));
    // The ACK total reaches 3 here: the unregistered case, the foreign receiver and this one; the
    // bad block added a NAK, the short one nothing.
    m_peer->sendTelegram(mine);
    const QList<QByteArray> got = user.take(1, 2000);
    QCOMPARE(got.size(), 1);
    QCOMPARE(got[0], mine.getTelegram() + char(0x08));
    QVERIFY(waitPeer(*m_peer, Kind::Ack, 3, 2000));
    // settle returns the cumulative list, so size 1 means nothing else was delivered.
    QCOMPARE(user.settle(50).size(), 1);
    QCOMPARE(m_peer->count(Kind::Ack), 3);
    QCOMPARE(m_peer->count(Kind::Nak), 1);
}

// Only a lists 0x11, yet b's user gets the same telegram too: once a telegram passes the combined
// address list, every registered client forwards it.
void TestCommLayer::everyClientGetsEveryTelegram()
{
    startControl();
    rimoCommClient a(0x10, QByteArray::fromHex("11"), ClientIn, ClientOut);
    rimoCommClient b(0x20, QByteArray::fromHex("21"), OtherIn, OtherOut);
    QVERIFY(m_control->registerCommClient(a));
    QVERIFY(m_control->registerCommClient(b));
    Listener userA(ClientOut);
    Listener userB(OtherOut);
    const rimoTelegram t(9, 0x11, 0x08, 0x09, QByteArray::fromHex("0A0B"));
    m_peer->sendTelegram(t);
    const QByteArray expected = t.getTelegram() + char(0x08);
    QCOMPARE(userA.take(1, 2000), QList<QByteArray>{expected});
    QCOMPARE(userB.take(1, 2000), QList<QByteArray>{expected});
}

void TestCommLayer::reRegisteredClientGetsEachTelegramOnce()
{
    // Unregistering leaves the connections in place; registering again must
    // not add a second one, or every telegram would reach the user twice.
    startControl();
    rimoCommClient client(0x94, QByteArray::fromHex("94"), ClientIn, ClientOut);
    QVERIFY(m_control->registerCommClient(client));
    m_control->unregisterCommClient(client);
    QVERIFY(m_control->registerCommClient(client));
    Listener user(ClientOut);
    const rimoTelegram t(6, 0x94, 0x08, 0x09, QByteArray::fromHex("06"));
    m_peer->sendTelegram(t);
    // take(1) followed by a cumulative settle of 1 shows the telegram was not forwarded a second
    // time.
    QCOMPARE(user.take(1, 2000).size(), 1);
    QCOMPARE(user.settle(100).size(), 1);
}

void TestCommLayer::addressListFollowsRegistration()
{
    startControl();
    QList<QByteArray> spy;
    // The signal passes a reference, which QSignalSpy cannot record, hence the lambda.
    connect(m_control.get(), &rimoCommControl::adrListChanged,
            [&spy](QByteArray& list) { spy.append(list); });
    rimoCommClient high(0x20, QByteArray::fromHex("21"), ClientIn, ClientOut);
    rimoCommClient low(0x10, QByteArray::fromHex("1112"), OtherIn, OtherOut);
    // Same sender 0x10 as low; registering it is refused and emits nothing.
    rimoCommClient lowAgain(0x10, QByteArray::fromHex("99"), 18305, 18306);
    rimoCommClient stranger(0x30, QByteArray::fromHex("31"), 18307, 18308);

    QVERIFY(m_control->registerCommClient(high));
    QCOMPARE(m_control->adrList().toHex(), QByteArray("21"));
    QVERIFY(m_control->onRegisterCommClient(low));
    // low was registered second but its addresses come first, followed by high's.
    QCOMPARE(m_control->adrList().toHex(), QByteArray("111221"));
    // Both register paths, the method and the on-slot, emit adrListChanged once each.
    QCOMPARE(spy.count(), 2);

    QVERIFY(!m_control->registerCommClient(lowAgain));
    QCOMPARE(spy.count(), 2);
    // stranger was never registered, so the update is refused without a signal.
    QVERIFY(!m_control->updateCommClient(stranger));
    QCOMPARE(spy.count(), 2);

    high.setRecAddr(QByteArray::fromHex("2211"));
    QVERIFY(m_control->onUpdateCommClient(high));
    // high's receivers are replaced by 22 11, so 0x11 now appears twice, once from each client.
    QCOMPARE(m_control->adrList().toHex(), QByteArray("11122211")); // duplicates stay
    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.last().toHex(), QByteArray("11122211"));

    m_control->unregisterCommClient(low);
    QCOMPARE(m_control->adrList().toHex(), QByteArray("2211"));
    m_control->onUnregisterCommClient(high);
    QVERIFY(m_control->adrList().isEmpty());
    // Each unregister emits once, which brings the count from 3 to 5.
    QCOMPARE(spy.count(), 5);

    // The link layer follows: 0x11 was accepted before, now nothing is.
    Listener user(ClientOut);
    // 0x21 was high's first receiver address; with no client left, the telegram is still
    // acknowledged but reaches no user.
    m_peer->sendTelegram(rimoTelegram(5, 0x21, 0x08, 0x09, QByteArray::fromHex("05")));
    QVERIFY(waitPeer(*m_peer, Kind::Ack, 1, 2000));
    QVERIFY(user.settle(50).isEmpty());
}

void TestCommLayer::clientAnnouncesItself_data()
{
    QTest::addColumn<int>("sender");
    QTest::addColumn<QByteArray>("receivers");
    QTest::addColumn<QString>("line");
    // The expected line prints the sender as lowercase 0x hex, the receivers as spaced lowercase
    // bytes, then ClientIn and ClientOut, which the test passes as ports.
    QTest::newRow("gui") << 0x94 << QByteArray::fromHex("00020694")
                         << "CommClient 0x94 created. Listening to 00 02 06 94 portIn 18301 "
                            "portOut 18302";
    QTest::newRow("one address") << 0xC8 << QByteArray::fromHex("C8")
                                 << "CommClient 0xc8 created. Listening to c8 portIn 18301 "
                                    "portOut 18302";
}

namespace {
QtMsgType g_lastType = QtDebugMsg;
QString g_lastMessage;
// Keeps only the latest message and forwards nothing, so messages logged during the check neither
// reach the output nor enter g_log.
void keepLast(QtMsgType type, const QMessageLogContext&, const QString& msg)
{
    g_lastType = type;
    g_lastMessage = msg;
}
} // namespace

void TestCommLayer::clientAnnouncesItself()
{
    QFETCH(int, sender);
    QFETCH(QByteArray, receivers);
    QFETCH(QString, line);
    g_lastMessage.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepLast);
    {
        // The inner scope runs both the constructor and the destructor while keepLast is
        // installed; the destructor must therefore log nothing, or it would overwrite the
        // announcement.
        rimoCommClient client(uchar(sender), receivers, ClientIn, ClientOut);
    }
    // Restores captureMessages for the remaining tests.
    qInstallMessageHandler(previous);
    QCOMPARE(g_lastMessage, line);
    QCOMPARE(g_lastType, QtInfoMsg);
}

void TestCommLayer::invalidClientTelegramDroppedByLinkLayer()
{
    startControl();
    rimoCommClient client(0x94, QByteArray::fromHex("94"), ClientIn, ClientOut);
    QVERIFY(m_control->registerCommClient(client));
    TelegramRecorder down;
    connect(&client, &rimoCommClient::telegramDown, std::ref(down));
    QUdpSocket user;

    QByteArray corrupt =
        rimolink::telegramDatagram(rimoTelegram(3, 0x08, 0x94, 0x89, QByteArray::fromHex("EC00")));
    // The flipped bit makes the telegram invalid; the client still emits it unjudged, and the link
    // layer must not put it on the line.
    corrupt[5] = char(corrupt.at(5) ^ 0x10);
    user.writeDatagram(corrupt, QHostAddress::LocalHost, ClientIn);
    QTRY_COMPARE_WITH_TIMEOUT(down.telegrams.size(), 1, 2000); // forwarded unjudged
    QVERIFY(!down.telegrams[0].isValid());

    const rimoTelegram good(4, 0x08, 0x94, 0x89, QByteArray::fromHex("EC01"));
    user.writeDatagram(rimolink::telegramDatagram(good), QHostAddress::LocalHost, ClientIn);
    QVERIFY(waitPeer(*m_peer, Kind::Block, 1, 2000));
    QTest::qWait(30);
    // Exactly one distinct block, equal to good's, shows the corrupt telegram never reached the
    // peer.
    const QVector<QByteArray> blocks = distinct(m_peer->blocks());
    QCOMPARE(blocks.size(), 1);
    QCOMPARE(blocks[0], rimolink::transmissionToBlock(rimolink::telegramToTransmissions(good)[0]));
}

void TestCommLayer::emptyDatagramsDiscarded()
{
    startControl();
    rimoCommClient client(0x94, QByteArray::fromHex("94"), ClientIn, ClientOut);
    QVERIFY(m_control->registerCommClient(client));
    TelegramRecorder down;
    connect(&client, &rimoCommClient::telegramDown, std::ref(down));
    TelegramRecorder arrived;
    connect(m_control.get(), &rimoCommControl::telegramArrived, std::ref(arrived));
    QUdpSocket user;
    // Empty datagrams go to the client's in port and to both link-layer ports; none may yield a
    // telegram or end a receive loop.
    user.writeDatagram(QByteArray(), QHostAddress::LocalHost, ClientIn);
    user.writeDatagram(QByteArray(), QHostAddress::LocalHost, rimoCommLayer::DownPort);
    user.writeDatagram(QByteArray(), QHostAddress::LocalHost, rimoCommLayer::UpPort);
    // Both loops go on: a real telegram after them still passes either way.
    const rimoTelegram t(4, 0x08, 0x94, 0x89, QByteArray::fromHex("EC01"));
    user.writeDatagram(rimolink::telegramDatagram(t), QHostAddress::LocalHost, ClientIn);
    QVERIFY(waitPeer(*m_peer, Kind::Block, 1, 2000));
    // Exactly one telegramDown: the empty datagram produced none.
    QCOMPARE(down.telegrams.size(), 1);
    QTest::qWait(30);
    QCOMPARE(distinct(m_peer->blocks()).size(), 1);
    QCOMPARE(arrived.telegrams.size(), 0);
    // An upward telegram with no data still arrives, so the empty datagram on UpPort did not stop
    // the upward path.
    m_peer->sendTelegram(rimoTelegram(5, 0x94, 0x08, 0x09, QByteArray()));
    QTRY_COMPARE_WITH_TIMEOUT(arrived.telegrams.size(), 1, 2000);
}

void TestCommLayer::stalledWriteIsDroppedThreadLives()
{
    startControl();
    // Stops the terminal's output, so the link layer's write cannot complete.
    QVERIFY(m_peer->suspendSlaveOutput(true));
    // A stopped terminal accepts no byte at all.
    rimoTelegram stuck(1, 0x08, 0x94, 0x10, QByteArray(37, '\x01'));
    m_control->onTelegramToSend(stuck);
    // Up to 5 s are allowed for the write to be abandoned and the message logged.
    QTRY_VERIFY_WITH_TIMEOUT(logContains("Serial write failed, transmission dropped"), 5000);
    QVERIFY(m_peer->suspendSlaveOutput(false));
    // The thread is alive and the line works again.
    m_peer->clearReceived();
    rimoTelegram after(2, 0x08, 0x94, 0x89, QByteArray::fromHex("AA55"));
    const QByteArray afterBlock =
        rimolink::transmissionToBlock(rimolink::telegramToTransmissions(after)[0]);
    m_control->onTelegramToSend(after);
    QTRY_VERIFY_WITH_TIMEOUT(m_peer->blocks().contains(afterBlock), 5000);
}

void TestCommLayer::destructionIsPrompt()
{
    startControl();
    QElapsedTimer t;
    t.start();
    m_control.reset();
    // Destroying the control, including its link-layer thread, must take under 200 ms.
    QVERIFY2(t.elapsed() < 200, qPrintable(QString("%1 ms").arg(t.elapsed())));
    // The ports are free again for the next owner.
    QUdpSocket up, down;
    // Binding both ports succeeds only if the destroyed control released them.
    QVERIFY(up.bind(QHostAddress::LocalHost, rimoCommLayer::UpPort));
    QVERIFY(down.bind(QHostAddress::LocalHost, rimoCommLayer::DownPort));
}

void TestCommLayer::busyDownPortLeavesLinkStopped()
{
    QUdpSocket squatter;
    // Holding DownPort first makes the control unable to bind it.
    QVERIFY(squatter.bind(QHostAddress::LocalHost, rimoCommLayer::DownPort));
    m_peer->startBeacon(0x01);
    m_control = std::make_unique<rimoCommControl>();
    m_peer->stopBeacon();
    QVERIFY(!m_control->isLinkRunning());
    // The beacon's marker was still read, so a failing port leaves the DBM intact.
    QCOMPARE(m_control->getDBM(), uchar(0x01)); // the line itself was fine
    // Nothing goes out on the line.
    rimoTelegram t(1, 0x08, 0x94, 0x89, QByteArray::fromHex("0100"));
    m_control->onTelegramToSend(t);
    QTest::qWait(50);
    // 50 ms with no block on the line shows a send on a stopped link goes nowhere.
    QCOMPARE(m_peer->count(Kind::Block), 0);
}

void TestCommLayer::silentPeerHoldsStartUp()
{
    // Until the boards have sent a transmission start the comm control does
    // not come up; the first start lets it go on with that start's marker.
    QProcess probe;
    QByteArray out;
    connect(&probe, &QProcess::readyReadStandardOutput,
            [&] { out += probe.readAllStandardOutput(); });
    // LINKPROBE_PATH is a build-time define naming the probe program.
    probe.start(QStringLiteral(LINKPROBE_PATH), QStringList());
    QVERIFY(probe.waitForStarted());
    m_peer->write(QByteArray::fromHex("00FF3C12FFF0")); // no start among these
    // Half a second without a start: the probe must still be running and must not have printed
    // ready.
    QTest::qWait(500);
    QCOMPARE(probe.state(), QProcess::Running);
    QVERIFY(!out.contains("ready"));
    m_peer->startBeacon(0x02);
    // dbm=2 is the decimal form of the beacon's 0x02 marker.
    QTRY_VERIFY_WITH_TIMEOUT(out.contains("linkprobe: ready dbm=2"), 10000);
    m_peer->stopBeacon();
    probe.kill();
    QVERIFY(probe.waitForFinished(5000));
}

void TestCommLayer::lineLostEndsProcess()
{
    // Unlike silentPeerHoldsStartUp, the beacon runs before the probe starts, so it comes up at
    // once.
    m_peer->startBeacon(0x01);
    QProcess probe;
    QByteArray out;
    connect(&probe, &QProcess::readyReadStandardOutput,
            [&] { out += probe.readAllStandardOutput(); });
    probe.start(QStringLiteral(LINKPROBE_PATH), QStringList());
    QVERIFY(probe.waitForStarted());
    // Also ends when the probe exits early, so a failed start does not wait out 10 s; the next
    // check then reports it.
    QTRY_VERIFY_WITH_TIMEOUT(
        out.contains("linkprobe: ready dbm=1") || probe.state() != QProcess::Running, 10000);
    QCOMPARE(probe.state(), QProcess::Running);
    // After the hang-up the probe must exit on its own, with normal status, code 1 and the message
    // on stderr.
    m_peer->hangUp();
    QVERIFY(probe.waitForFinished(5000));
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    QCOMPARE(probe.exitCode(), 1);
    QVERIFY(probe.readAllStandardError().contains("Serial line lost"));
}

void TestCommLayer::unopenablePortEndsProcess()
{
    // With this device file removed under VANTO_ROOT, the probe's serial open must fail.
    QFile::remove(qEnvironmentVariable("VANTO_ROOT") + "/dev/ttymxc1");
    QProcess probe;
    probe.start(QStringLiteral(LINKPROBE_PATH), QStringList());
    QVERIFY(probe.waitForFinished(5000));
    // Either a crash or a nonzero exit code passes, as long as stderr reports the open error.
    QVERIFY(probe.exitStatus() == QProcess::CrashExit || probe.exitCode() != 0);
    QVERIFY(probe.readAllStandardError().contains("Error opening serial: "));
}

// A QCoreApplication without GUI gives the event loop the sockets, clients and QProcess need.
QTEST_GUILESS_MAIN(TestCommLayer)
#include "tst_commlayer.moc"
