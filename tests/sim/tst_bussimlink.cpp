// The boards' side of the link layer without a pty, the control line
// splitting and the command-line options.

#include "audioboard.h"
#include "controlserver.h"
#include "maincontrolunit.h"
#include "peerlink.h"
#include "rimolinkcodec.h"
#include "simoptions.h"

#include <QtTest>

using namespace bussim;

namespace {

rimoTelegram request(uchar receiver = 0x08, int dataSize = 2, uchar tid = 7)
{
    // Data bytes are i*7+1, so they depend only on dataSize: with 2 bytes they are 0x01 and 0x08.
    // This lets a test rebuild the expected telegram from the receiver and the data size alone.
    QByteArray data(dataSize, '\0');
    for (int i = 0; i < dataSize; ++i)
        data[i] = char(i * 7 + 1);
    return rimoTelegram(tid, receiver, 0x94, 0x89, data);
}

// Joins every transmission of the telegram into one byte stream. Each transmission gets the same
// marker. A large telegram gives several transmissions: the 60-byte row below expects two ACKs.
QByteArray wire(const rimoTelegram& t, uchar marker = 0)
{
    QByteArray out;
    for (const QByteArray& tr : rimolink::telegramToTransmissions(t, marker))
        out += tr;
    return out;
}

// A transmission whose block has one bit of its CRC flipped.
QByteArray brokenWire(const rimoTelegram& t)
{
    // Only the first block is taken, so this is meant for telegrams that fit one block, as the
    // default request does.
    QByteArray block = rimolink::rawBlocksToBlocks(rimolink::telegramToRawBlocks(t)).first();
    // Flips bit 0x10 of the last byte, the CRC, leaving the rest of the block intact.
    block[block.size() - 1] = char(block.at(block.size() - 1) ^ 0x10);
    return rimolink::blockToTransmission(block);
}

// A PeerLink with everything it writes, delivers and reports collected.
struct Link
{
    // The callbacks capture this, so a Link must stay where it was built. The unique_ptr member
    // already rules out copying it.
    Link()
    {
        PeerLink::Callbacks cb;
        // One entry per write call, so written.size() counts transmissions or answers sent, not
        // bytes.
        cb.write = [this](const QByteArray& b) { written << b; };
        cb.telegram = [this](const rimoTelegram& t, uchar tid) {
            telegrams << t;
            tids << tid;
        };
        cb.event = [this](const QString& k, const QJsonObject& d) { events << qMakePair(k, d); };
        link = std::make_unique<PeerLink>(cb);
    }
    QByteArray allWritten() const
    {
        QByteArray all;
        for (const QByteArray& b : written)
            all += b;
        return all;
    }
    int count(const QString& kind) const
    {
        int n = 0;
        // The bool comparison adds 0 or 1, so this counts the events of one kind.
        for (const auto& e : events)
            n += e.first == kind;
        return n;
    }
    // Blocks found in what the link wrote, decoded by the panel's scanner.
    QVector<QByteArray> writtenBlocks() const
    {
        // A fresh scanner reparses everything written from the start on each call. Calling this
        // twice gives the same list, with earlier blocks at the lower indexes.
        rimolink::Scanner scanner;
        QVector<QByteArray> blocks;
        for (const rimolink::ScanEvent& e : scanner.feed(allWritten()))
            if (e.kind == rimolink::ScanEvent::Block)
                blocks << e.block;
        return blocks;
    }

    std::unique_ptr<PeerLink> link;
    QVector<QByteArray> written;
    // telegrams and tids are filled together, so equal indexes belong to the same delivery.
    QVector<rimoTelegram> telegrams;
    QVector<uchar> tids;
    QVector<QPair<QString, QJsonObject>> events;
};

} // namespace

class TestBusSimLink : public QObject
{
    Q_OBJECT

private slots:
    // Switches the simulator's log categories off so the many rounds below do not flood the
    // output.
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("rimo.bussim.*=false")); }
    void everyBlockIsAnswered_data();
    void everyBlockIsAnswered();
    void repeatedBlockIsDeliveredOnce_data();
    void repeatedBlockIsDeliveredOnce();
    void ownTelegramsCarryTheDbmMarker();
    void ownTelegramsWaitForTheirAck();
    void retriesOnNakAndTimeoutThenGivesUp();
    void sentFaultsAreRepairedByTheRetry();
    void absentPanelGetsOneAttemptPerBlock();
    void randomLineBytesNeverStopTheLink();
    void wellFramedNonsenseReachesTheBoardsHarmlessly();

    void controlLinesAreSplit();
    void options_data();
    void options();
};

void TestBusSimLink::everyBlockIsAnswered_data()
{
    QTest::addColumn<QByteArray>("input");
    // An empty fault means none. "noack" and "nak" each arm one fault for the next block only.
    QTest::addColumn<QString>("fault"); // "", "noack", "nak"
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<int>("delivered");
    const QByteArray ack = QByteArray::fromHex("fff0");
    const QByteArray nak = QByteArray::fromHex("ff0f");
    QTest::newRow("good block") << wire(request()) << "" << ack << 1;
    QTest::newRow("any marker accepted") << wire(request(), 3) << "" << ack << 1;
    QTest::newRow("bad CRC") << brokenWire(request()) << "" << nak << 0;
    // An 8-byte block framed as a transmission. It is neither answered nor delivered.
    QTest::newRow("too short: no answer")
        << rimolink::blockToTransmission(QByteArray::fromHex("0000830894070000")) << ""
        << QByteArray() << 0;
    QTest::newRow("other receiver still acknowledged") << wire(request(0x55)) << "" << ack << 1;
    QTest::newRow("garbage before") << PeerLink::garbage() + wire(request()) << "" << ack << 1;
    // 60 data bytes need two blocks. Each block is acknowledged on its own, but reassembly yields
    // a single telegram.
    QTest::newRow("two blocks, one telegram") << wire(request(0x08, 60)) << "" << ack + ack << 1;
    QTest::newRow("fault noack") << wire(request()) << "noack" << QByteArray() << 0;
    QTest::newRow("fault nak") << wire(request()) << "nak" << nak << 0;
}

void TestBusSimLink::everyBlockIsAnswered()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, fault);
    QFETCH(QByteArray, answer);
    QFETCH(int, delivered);
    Link l;
    if (fault == "noack")
        l.link->addFault(PeerLink::Fault::NoAck, 1);
    if (fault == "nak")
        l.link->addFault(PeerLink::Fault::Nak, 1);
    // Fed in two pieces, split inside the first transmission.
    l.link->receive(input.left(9), 0);
    l.link->receive(input.mid(9), 1);
    QCOMPARE(l.allWritten().toHex(), answer.toHex());
    QCOMPARE(l.telegrams.size(), delivered);
    if (delivered) {
        QVERIFY(l.telegrams.first().isValid());
        // 7 is the default tid of request().
        QCOMPARE(int(l.tids.first()), 7); // the TId of the blocks, not the sender
        // Rows differ in receiver and data size. Since the data follows from the size, rebuilding
        // from these two values must give the same telegram bytes.
        QCOMPARE(l.telegrams.first().getTelegram(),
                 request(l.telegrams.first().receiverAddress(), l.telegrams.first().data().size())
                     .getTelegram());
    }
    // The fault is used up: the same bytes again are answered normally.
    if (!fault.isEmpty()) {
        // Only the answer to the refeed is checked. The one-shot fault is spent, so the
        // single-block request now gets one plain ACK.
        l.written.clear();
        l.link->receive(input, 2);
        QCOMPARE(l.allWritten().toHex(), QByteArray("fff0"));
    }
}

void TestBusSimLink::repeatedBlockIsDeliveredOnce_data()
{
    QTest::addColumn<QByteArray>("second");
    QTest::addColumn<int>("gapMs");
    QTest::addColumn<int>("delivered");
    // At 3 ms the identical block counts as a repeat; at 300 ms it is a new telegram. A different
    // TId or different data is new even at 3 ms.
    QTest::newRow("same block at once: a repeat") << wire(request()) << 3 << 1;
    QTest::newRow("same block later: a new telegram") << wire(request()) << 300 << 2;
    QTest::newRow("next TId: a new telegram") << wire(request(0x08, 2, 8)) << 3 << 2;
    QTest::newRow("same TId, other data") << wire(request(0x08, 3)) << 3 << 2;
}

void TestBusSimLink::repeatedBlockIsDeliveredOnce()
{
    QFETCH(QByteArray, second);
    QFETCH(int, gapMs);
    QFETCH(int, delivered);
    Link l;
    l.link->receive(wire(request()), 1000);
    l.link->receive(second, 1000 + gapMs);
    // Both are acknowledged.
    QCOMPARE(l.allWritten().toHex(), QByteArray("fff0fff0"));
    QCOMPARE(l.telegrams.size(), delivered);
    // Each block taken as a repeat raises one "repeat" event instead of a delivery, so the two
    // counts always sum to 2.
    QCOMPARE(l.count("repeat"), 2 - delivered);
}

void TestBusSimLink::ownTelegramsCarryTheDbmMarker()
{
    Link l;
    // The marker set here is expected at byte 2 of the transmission, and findDbm must read the
    // same value back.
    l.link->setMarker(2);
    l.link->send(request(0x94), 0);
    // The one-block telegram goes out in one write.
    QCOMPARE(l.written.size(), 1);
    const QByteArray tr = l.written.first();
    QVERIFY(tr.startsWith(QByteArray::fromHex("ffc3")));
    QCOMPARE(int(uchar(tr.at(2))), 2);
    QCOMPARE(rimolink::findDbm(tr), 2);
    // The panel's scanner takes it as a good block of that telegram.
    const auto blocks = l.writtenBlocks();
    QCOMPARE(blocks.size(), 1);
    QCOMPARE(rimolink::checkBlock(blocks.first()), rimolink::BlockCheck::Good);
}

void TestBusSimLink::ownTelegramsWaitForTheirAck()
{
    Link l;
    // The first block goes out at time 0, so its deadline is 0+20 = 20. The second telegram has 50
    // bytes and two blocks, giving three blocks in all. Only one block is on the line until its
    // ACK arrives.
    l.link->setAckTimeoutMs(20);
    l.link->send(request(0x94, 2, 1), 0);
    l.link->send(request(0x94, 50, 2), 0); // two blocks
    QCOMPARE(l.written.size(), 1);
    QCOMPARE(l.link->deadline(), qint64(20));
    // Each ACK frees the link to write the next queued block at once, so written grows by one per
    // ACK.
    l.link->receive(rimolink::ack(), 5);
    QCOMPARE(l.written.size(), 2);
    l.link->receive(rimolink::ack(), 6);
    QCOMPARE(l.written.size(), 3);
    l.link->receive(rimolink::ack(), 7);
    QVERIFY(l.link->idle());
    QCOMPARE(l.count("acked"), 3);
    QCOMPARE(l.count("retry"), 0);
    // The panel reassembles what was written into the two telegrams.
    rimolink::RawBlockStore store;
    int complete = 0;
    // has_value() is true only when a block completes its telegram. Three blocks in order complete
    // two telegrams.
    for (const QByteArray& b : l.writtenBlocks())
        complete += store.addBlock(rimolink::blockToRawBlock(b), 0).telegram.has_value();
    QCOMPARE(complete, 2);
}

void TestBusSimLink::retriesOnNakAndTimeoutThenGivesUp()
{
    Link l;
    l.link->setAckTimeoutMs(20);
    l.link->send(request(0x94, 2, 1), 0);
    l.link->send(request(0x94, 2, 2), 0);
    // Nothing happens at 19 because the deadline is 20. At 20 the block is rewritten byte for
    // byte.
    l.link->poll(19);
    QCOMPARE(l.written.size(), 1);
    l.link->poll(20); // time-out: attempt 2
    QCOMPARE(l.written.size(), 2);
    QCOMPARE(l.written.at(1), l.written.at(0));
    l.link->receive(rimolink::nak(), 25); // attempt 3
    l.link->receive(rimolink::nak(), 26); // attempt 4
    // The NAK at 26 set a new deadline of 26+20 = 46, so the fifth attempt happens exactly here.
    // That makes one first try and four retries.
    l.link->poll(46);                     // attempt 5
    QCOMPARE(l.written.size(), 5);
    QCOMPARE(l.count("retry"), 4);
    // A failure after the fifth attempt gives the block up. The link moves straight to the next
    // telegram, whose bytes differ because its TId is 2.
    l.link->receive(rimolink::nak(), 50); // fifth failure: given up, next telegram goes
    QCOMPARE(l.count("giveup"), 1);
    QCOMPARE(l.written.size(), 6);
    QVERIFY(l.written.at(5) != l.written.at(0));
    l.link->receive(rimolink::ack(), 51);
    QVERIFY(l.link->idle());
    // -1 means no deadline is pending once the queue is empty.
    QCOMPARE(l.link->deadline(), qint64(-1));
}

void TestBusSimLink::sentFaultsAreRepairedByTheRetry()
{
    // Broken CRC: the panel NAKs, the repeat is good.
    Link l;
    // Only the first block is corrupted. After the NAK, the rewritten block carries a good CRC.
    // writtenBlocks rescans both, so the repeat is at index 1.
    l.link->addFault(PeerLink::Fault::Corrupt, 1);
    l.link->send(request(0x94), 0);
    QCOMPARE(rimolink::checkBlock(l.writtenBlocks().first()), rimolink::BlockCheck::BadCrc);
    l.link->receive(rimolink::nak(), 1);
    QCOMPARE(l.writtenBlocks().size(), 2);
    QCOMPARE(rimolink::checkBlock(l.writtenBlocks().at(1)), rimolink::BlockCheck::Good);

    // Garbage: the panel's scanner skips it and finds the block.
    Link g;
    // The garbage prefix comes before the transmission in the same write. It raises one "garbage"
    // event.
    g.link->addFault(PeerLink::Fault::Garbage, 1);
    g.link->send(request(0x94), 0);
    QVERIFY(g.written.first().startsWith(PeerLink::garbage()));
    QCOMPARE(g.writtenBlocks().size(), 1);
    QCOMPARE(rimolink::checkBlock(g.writtenBlocks().first()), rimolink::BlockCheck::Good);
    QCOMPARE(g.count("garbage"), 1);
}

void TestBusSimLink::absentPanelGetsOneAttemptPerBlock()
{
    Link l;
    // Three single-block telegrams are queued at 0. The first is written at 0, 10, 20, 30 and 40,
    // and given up at 50, when the second is written. The second is written at 50, 60, 70, 80 and
    // 90, and given up at 100, when the third is written. That makes 5+5+1 = 11 writes.
    l.link->setAckTimeoutMs(10);
    qint64 t = 0;
    for (int i = 0; i < 3; ++i)
        l.link->send(request(0x94, 2, uchar(i)), t);
    // Nobody answers: the first two blocks get their five attempts...
    for (int n = 0; n < 10; ++n)
        l.link->poll(t += 10);
    QCOMPARE(l.count("giveup"), 2);
    QCOMPARE(l.written.size(), 11);
    // ...then one attempt each, so a missing panel cannot pile them up.
    l.link->poll(t += 10);
    QCOMPARE(l.count("giveup"), 3);
    QCOMPARE(l.written.size(), 11);
    // An answer brings the retries back.
    l.link->send(request(0x94, 2, 9), t);
    l.link->receive(rimolink::nak(), t + 1);
    // Eight retries came from the first two blocks. The NAK shows the panel is there, so the new
    // block gets a retry again.
    QCOMPARE(l.count("retry"), 8 + 1);
}

void TestBusSimLink::randomLineBytesNeverStopTheLink()
{
    Link l;
    // The fixed seed makes every run draw the same bytes.
    QRandomGenerator rng(4711);
    const QByteArray good = wire(request());
    for (int round = 0; round < 3000; ++round) {
        QByteArray chunk(int(rng.bounded(1, 120)), '\0');
        for (char& c : chunk) {
            // Lots of control and marker bytes, so the scanner sees many pairs.
            const quint32 r = rng.bounded(10);
            // Out of 10 draws: 3 give 0xFF, 2 give 0..3, 1 gives 0xC3, 1 gives 0x3C and 3 give any
            // byte.
            c = char(r < 3    ? 0xFF
                     : r < 5  ? rng.bounded(4)
                     : r == 5 ? 0xC3
                     : r == 6 ? 0x3C
                              : rng.bounded(256));
        }
        // Now and then a real block in the middle of the noise.
        if (round % 7 == 0)
            chunk.insert(int(rng.bounded(chunk.size())), good);
        // The round number serves as the time in ms, so time only moves forward.
        l.link->receive(chunk, round);
    }
    // Whatever came before, a clean transmission after an end marker is
    // acknowledged and delivered.
    l.written.clear();
    const int before = l.telegrams.size();
    // Only the end of the output is checked, because leftover noise may draw other answers first.
    // At 5000 ms the block is far later than any round, so it is not taken as a repeat of an
    // earlier copy.
    l.link->receive(QByteArray::fromHex("ff3cff00") + good, 5000);
    QVERIFY(l.allWritten().endsWith(QByteArray::fromHex("fff0")));
    QCOMPARE(l.telegrams.size(), before + 1);
}

void TestBusSimLink::wellFramedNonsenseReachesTheBoardsHarmlessly()
{
    // Blocks with a good CRC but arbitrary headers, offsets and chunks, for
    // the boards' addresses: reassembly and the boards take whatever
    // telegrams come out of them.
    SimOptions options;
    MainControlUnit unit(options);
    AudioBoard audio;
    int out = 0;
    QObject::connect(&unit, &MainControlUnit::telegramOut, [&out](const SimTelegram&) { ++out; });
    QObject::connect(&audio, &AudioBoard::telegramOut, [&out](const SimTelegram&) { ++out; });
    // The unit is started before any telegram reaches it.
    unit.start();
    int delivered = 0;
    PeerLink::Callbacks cb;
    cb.write = [](const QByteArray&) {};
    cb.telegram = [&](const rimoTelegram& t, uchar) {
        ++delivered;
        // Receiver 0x08 goes to the unit. The other two drawn receivers go to the audio board.
        const SimTelegram st{t.receiverAddress(), t.senderAddress(), t.command(), t.data()};
        if (st.receiver == 0x08)
            unit.handleTelegram(st);
        else
            audio.handleTelegram(st);
    };
    PeerLink link(cb);
    QRandomGenerator rng(99);
    const uchar receivers[] = {0x08, 0xF2, 0x98};
    const uchar commands[] = {0x00, 0x09, 0x89, 0xA9, 0xB0, 0xB1, 0xB3, 0x92};
    qint64 now = 0;
    for (int i = 0; i < 20000; ++i) {
        // Chunks of 1 to 40 random bytes. Half the time the first byte is replaced by one of the
        // listed command values.
        QByteArray chunk(int(rng.bounded(1, 41)), '\0');
        for (char& c : chunk)
            c = char(rng.bounded(256));
        if (rng.bounded(2) == 0)
            chunk[0] = char(commands[rng.bounded(int(sizeof commands))]);
        // One time in four the header is any byte. Otherwise it is the chunk size, with 0x80 ORed
        // in two times out of three.
        const uchar header = uchar(
            rng.bounded(4) == 0 ? rng.bounded(256) : (chunk.size() | (rng.bounded(3) ? 0x80 : 0)));
        // One block in three gets a random offset; the rest use 0.
        const quint16 offset = quint16(rng.bounded(3) == 0 ? rng.bounded(65536) : 0);
        const QByteArray raw = rimolink::makeRawBlock(header, receivers[rng.bounded(3)], 0x94,
                                                      uchar(rng.bounded(256)), offset, chunk);
        // rawBlockToBlock adds a good CRC, so every block passes the link's check and goes on to
        // reassembly.
        link.receive(rimolink::blockToTransmission(rimolink::rawBlockToBlock(raw)), now);
        now += rng.bounded(30);
        // Every 100 blocks both boards advance by 50, so their timed behaviour runs during the
        // flood.
        if (i % 100 == 0) {
            unit.advance(50);
            audio.advance(50);
        }
    }
    QVERIFY(delivered > 1000);
    QVERIFY(out > 0);
    // Whatever telegrams arrive, the unit's deviceState must stay within 0..24.
    QVERIFY(unit.deviceState() >= 0 && unit.deviceState() <= 24);
}

void TestBusSimLink::controlLinesAreSplit()
{
    QStringList seen;
    // With 16 as the limit, a 17-character line is already refused by the checks below. Every
    // handled line is echoed back with "ok ".
    ControlServer server(
        [&seen](const QString& line) {
            seen << line;
            return QStringLiteral("ok ") + line;
        },
        16);
    QByteArray buffer;
    bool discarding = false;

    // Every line gets one answer, a blank one too (the handler judges it).
    buffer = "state 3\nstatus\r\n\n  \npart";
    QCOMPARE(server.takeLines(buffer, discarding),
             (QStringList{"ok state 3", "ok status", "ok ", "ok   "}));
    QCOMPARE(buffer, QByteArray("part"));
    buffer += "ial\n";
    QCOMPARE(server.takeLines(buffer, discarding), QStringList{"ok partial"});

    // An overlong line without its end is answered once and its tail dropped.
    buffer = QByteArray(20, 'x');
    QCOMPARE(server.takeLines(buffer, discarding), QStringList{"error line too long"});
    buffer = QByteArray(20, 'y');
    // While discarding, more bytes of the same line are dropped without an answer. The newline
    // after "tail" ends the discard.
    QCOMPARE(server.takeLines(buffer, discarding), QStringList());
    buffer = "tail\nnext\n";
    QCOMPARE(server.takeLines(buffer, discarding), QStringList{"ok next"});
    // An overlong line that arrives whole is refused as well.
    buffer = QByteArray(17, 'z') + "\nstatus\n";
    QCOMPARE(server.takeLines(buffer, discarding),
             (QStringList{"error line too long", "ok status"}));
    // A refused line never reaches the handler.
    QVERIFY(!seen.contains(QString(17, 'z')));
    // Taken a few at a time: the rest, overlong as a whole, waits untouched.
    buffer = "a\nb\nc\nd\n" + QByteArray(20, 'w') + "\n";
    // The third argument caps a call at 2 answers, and the remaining bytes stay in the buffer.
    QCOMPARE(server.takeLines(buffer, discarding, 2), (QStringList{"ok a", "ok b"}));
    QCOMPARE(buffer, "c\nd\n" + QByteArray(20, 'w') + "\n");
    QCOMPARE(server.takeLines(buffer, discarding, 2), (QStringList{"ok c", "ok d"}));
    // The overlong line, once complete, is answered with the error and consumed along with its
    // newline. This leaves the buffer empty.
    QCOMPARE(server.takeLines(buffer, discarding, 2), QStringList{"error line too long"});
    QVERIFY(buffer.isEmpty());
}

void TestBusSimLink::options_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("dbm");
    QTest::addColumn<int>("appliance");
    // Defaults are dbm 0 and appliance 1. dbm and appliance are checked only for valid rows.
    QTest::newRow("defaults") << QStringList() << true << 0 << 1;
    QTest::newRow("dbm and appliance")
        << QStringList{"--dbm", "1", "--appliance", "3"} << true << 1 << 3;
    // A 0x prefix is accepted for numbers.
    QTest::newRow("hex") << QStringList{"--dbm", "0x2"} << true << 2 << 1;
    QTest::newRow("dbm out of range") << QStringList{"--dbm", "4"} << false << 0 << 0;
    QTest::newRow("appliance 0") << QStringList{"--appliance", "0"} << false << 0 << 0;
    QTest::newRow("missing value") << QStringList{"--appliance"} << false << 0 << 0;
    QTest::newRow("not a number") << QStringList{"--boot-ms", "soon"} << false << 0 << 0;
    QTest::newRow("unknown option") << QStringList{"--turbo"} << false << 0 << 0;
    QTest::newRow("keep-alive too long")
        << QStringList{"--keepalive-ms", "5000"} << false << 0 << 0;
}

void TestBusSimLink::options()
{
    QFETCH(QStringList, args);
    QFETCH(bool, valid);
    QFETCH(int, dbm);
    QFETCH(int, appliance);
    SimOptions o;
    QString error;
    bool help = false;
    // parse returns whether the arguments are valid. On failure it fills error. None of these rows
    // asks for help.
    QCOMPARE(o.parse(args, &error, &help), valid);
    QVERIFY(!help);
    if (valid) {
        QCOMPARE(o.dbm, dbm);
        QCOMPARE(o.appliance, appliance);
    } else {
        QVERIFY(!error.isEmpty());
    }
}

// Runs the tests without a GUI application. The moc include is needed because the Q_OBJECT class
// is declared in this .cpp.
QTEST_GUILESS_MAIN(TestBusSimLink)
#include "tst_bussimlink.moc"
