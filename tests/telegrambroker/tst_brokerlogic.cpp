// Plain decisions of the broker: judging registration requests (also when
// they arrive in pieces) and reconciling the configuration answers with
// "lcdenv".
#include "rimodisplayconfiguration.h"
#include "rimopendingrequest.h"
#include "rimoregistrationrequest.h"

#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using Answers = QList<QPair<int, int>>; // paragraph, value byte
using Keys = QMap<QString, QString>;
// Qt Test cases check three parts of the broker: the stateless judging in
// RimoRegistrationRequest::judge, the socket-fed rimoPendingRequest, and
// RimoDisplayConfiguration's reconciliation with an INI file. Each test slot is data-driven: its
// _data twin declares columns and adds named rows, and the slot reads them back with QFETCH in the
// same order. The two socket tests pair a QLocalServer with a QLocalSocket client, wrap the
// accepted end in a rimoPendingRequest, and count requestJudged emissions through a lambda. The
// configuration test seeds a temporary lcdenv file, feeds paragraph answers, then compares the
// returned change flag and the rewritten keys.
Q_DECLARE_METATYPE(Answers)
Q_DECLARE_METATYPE(Keys)

class TestBrokerLogic : public QObject
{
    Q_OBJECT

private slots:
    void judge_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("final");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("port");
        QTest::addColumn<QByteArray>("receivers");

        using R = RimoRegistrationRequest;
        const QByteArray none;
        // An empty buffer is only Incomplete while more may arrive; the same bytes with final set
        // become Garbage, so judge must know whether the sender has closed.
        QTest::newRow("nothing yet") << none << false << int(R::Incomplete) << 0 << 0 << none;
        QTest::newRow("nothing at the end") << none << true << int(R::Garbage) << 0 << 0 << none;
        QTest::newRow("00 alone, open")
            << QByteArray::fromHex("00") << false << int(R::Incomplete) << 0 << 0 << none;
        QTest::newRow("00 alone, final")
            << QByteArray::fromHex("00") << true << int(R::Garbage) << 0 << 0 << none;
        // Two bytes are enough for an unregistration, so it is decided without final and carries
        // the second byte as its address.
        QTest::newRow("00 20") << QByteArray::fromHex("0020") << false << int(R::Unregister) << 0x20
                               << 0 << none;
        // Bytes after a complete unregistration are ignored rather than making the request
        // Garbage.
        QTest::newRow("00 20 tail ignored")
            << QByteArray::fromHex("002099aa") << true << int(R::Unregister) << 0x20 << 0 << none;
        // Three bytes of a type-01 request are short of its four-byte header, so they wait when
        // open and fail when final.
        QTest::newRow("01 20 1F open")
            << QByteArray::fromHex("01201f") << false << int(R::Incomplete) << 0 << 0 << none;
        QTest::newRow("01 20 1F final")
            << QByteArray::fromHex("01201f") << true << int(R::Garbage) << 0 << 0 << none;
        // The header bytes 1f 90 read as a big-endian port give 0x1f90 = 8080, and every byte
        // after the four-byte header is a receiver address.
        QTest::newRow("register two receivers")
            << QByteArray::fromHex("01201f902122") << true << int(R::Register) << 0x20 << 8080
            << QByteArray::fromHex("2122");
        // A bare header is a valid registration with no receivers; ff ff gives the largest port,
        // 65535.
        QTest::newRow("register no receivers")
            << QByteArray::fromHex("0194ffff") << true << int(R::Register) << 0x94 << 65535 << none;
        // An unknown first byte is Garbage even when not final, so the type byte alone can reject
        // a request before the rest arrives.
        QTest::newRow("type 02") << QByteArray::fromHex("02201f90") << false << int(R::Garbage) << 0
                                 << 0 << none;
        QTest::newRow("type ff") << QByteArray::fromHex("ff") << false << int(R::Garbage) << 0 << 0
                                 << none;
    }

    void judge()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, final);
        QFETCH(int, kind);
        QFETCH(int, address);
        QFETCH(int, port);
        QFETCH(QByteArray, receivers);
        const auto r = RimoRegistrationRequest::judge(bytes, final);
        QCOMPARE(int(r.kind), kind);
        // Address is compared only for the two kinds that carry one; Incomplete and Garbage rows
        // hold 0 as filler.
        if (r.kind == RimoRegistrationRequest::Register ||
            r.kind == RimoRegistrationRequest::Unregister) {
            QCOMPARE(int(r.address), address);
        }
        if (r.kind == RimoRegistrationRequest::Register) {
            QCOMPARE(int(r.port), port);
            QCOMPARE(r.receiverAddresses, receivers);
            // A registration judged while open may still gain receiver bytes, so mayGrow mirrors
            // !final.
            QCOMPARE(r.mayGrow, !final);
        }
    }

    // A request written in two pieces is collected into one registration; a
    // connection closed after "01 20 1F" is judged as garbage at once, not
    // after the 30 s limit.
    void collectsPieces_data()
    {
        QTest::addColumn<QList<QByteArray>>("pieces");
        QTest::addColumn<bool>("closeAfter");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("bytes");

        using R = RimoRegistrationRequest;
        QTest::newRow("one write")
            << QList<QByteArray>{QByteArray::fromHex("01201f902122")} << false << int(R::Register)
            << QByteArray::fromHex("01201f902122");
        // Both halves land within the grace, so they are joined into one four-byte registration
        // with no receivers.
        QTest::newRow("split header")
            << QList<QByteArray>{QByteArray::fromHex("0120"), QByteArray::fromHex("1f90")} << false
            << int(R::Register) << QByteArray::fromHex("01201f90");
        QTest::newRow("split receivers")
            << QList<QByteArray>{QByteArray::fromHex("01201f90"), QByteArray::fromHex("2122")}
            << false << int(R::Register) << QByteArray::fromHex("01201f902122");
        QTest::newRow("short then closed")
            << QList<QByteArray>{QByteArray::fromHex("01201f")} << true << int(R::Garbage)
            << QByteArray::fromHex("01201f");
        // Closing without writing anything must still produce exactly one report, judged as
        // Garbage with no bytes seen.
        QTest::newRow("nothing then closed")
            << QList<QByteArray>{} << true << int(R::Garbage) << QByteArray();
        QTest::newRow("unregister") << QList<QByteArray>{QByteArray::fromHex("0020")} << false
                                    << int(R::Unregister) << QByteArray::fromHex("0020");
    }

    void collectsPieces()
    {
        QFETCH(QList<QByteArray>, pieces);
        QFETCH(bool, closeAfter);
        QFETCH(int, kind);
        QFETCH(QByteArray, bytes);

        QLocalServer server;
        // The fixed server name means each row listens anew after the previous row's server has
        // been destroyed.
        QVERIFY(server.listen(QStringLiteral("pendingRequestTest")));
        QLocalSocket client;
        client.connectToServer(QStringLiteral("pendingRequestTest"));
        QVERIFY(client.waitForConnected(1000));
        QVERIFY(server.waitForNewConnection(1000));
        QLocalSocket* accepted = server.nextPendingConnection();

        rimoPendingRequest request(accepted);
        int reports = 0;
        RimoRegistrationRequest result;
        QByteArray seen;
        connect(&request, &rimoPendingRequest::requestJudged, this,
                [&](rimoPendingRequest* r, const RimoRegistrationRequest& judged) {
                    ++reports;
                    result = judged;
                    seen = r->bytes();
                });

        QElapsedTimer clock;
        clock.start();
        for (const QByteArray& piece : pieces) {
            client.write(piece);
            client.flush();
            // A gap shorter than the grace, as a kernel-split write would have.
            QTest::qWait(rimoPendingRequest::GraceMs / 4);
        }
        if (closeAfter) {
            client.disconnectFromServer();
        }
        // QTRY_COMPARE_WITH_TIMEOUT spins the event loop, which the sockets and the grace timer
        // need in order to deliver bytes and fire.
        QTRY_COMPARE_WITH_TIMEOUT(reports, 1, 2000);
        // Under one second covers both the grace expiring for open rows and the immediate
        // judgement on close, far below the 30 s limit.
        QVERIFY(clock.elapsed() < 1000);
        QCOMPARE(int(result.kind), kind);
        QCOMPARE(seen, bytes);
        if (result.kind == RimoRegistrationRequest::Register) {
            // Every Register row begins with the header 01 20 1f 90, so the parsed port is always
            // 0x1f90.
            QCOMPARE(result.port, quint16(0x1f90));
        }
        // Late bytes after the judgement change nothing.
        if (!closeAfter) {
            // The byte 0x55 arrives after the judgement; waiting two graces gives any second
            // report time to show up.
            client.write(QByteArray::fromHex("55"));
            client.flush();
            QTest::qWait(rimoPendingRequest::GraceMs * 2);
        }
        // Exactly one report per connection, whatever arrives or closes afterwards.
        QCOMPARE(reports, 1);
    }

    // A registration is judged from at most its first 4 + 256 bytes: at once
    // when that much is there, and within the grace of its first 4 bytes
    // however long the sender keeps trickling more.
    void requestIsBounded_data()
    {
        QTest::addColumn<int>("pieces");
        QTest::addColumn<int>("pieceSize");
        QTest::addColumn<int>("gapMs");
        QTest::addColumn<bool>("beforeTheEnd");
        // The header plus one 4000-byte write exceeds the cap, so the request is judged at once
        // from at most MaxBytes.
        QTest::newRow("one long write") << 1 << 4000 << 0 << false;
        // Forty two-byte pieces, each a quarter grace apart, span about ten graces yet total only
        // 80 bytes, so only the grace measured from the header can end it.
        QTest::newRow("endless trickle") << 40 << 2 << rimoPendingRequest::GraceMs / 4 << true;
    }

    void requestIsBounded()
    {
        QFETCH(int, pieces);
        QFETCH(int, pieceSize);
        QFETCH(int, gapMs);
        QFETCH(bool, beforeTheEnd);
        QLocalServer server;
        QVERIFY(server.listen(QStringLiteral("pendingRequestBound")));
        QLocalSocket client;
        client.connectToServer(QStringLiteral("pendingRequestBound"));
        QVERIFY(client.waitForConnected(1000));
        QVERIFY(server.waitForNewConnection(1000));
        rimoPendingRequest request(server.nextPendingConnection());
        int reports = 0;
        int piecesBefore = -1;
        int sent = 0;
        QByteArray seen;
        RimoRegistrationRequest result;
        connect(&request, &rimoPendingRequest::requestJudged, this,
                [&](rimoPendingRequest* r, const RimoRegistrationRequest& judged) {
                    ++reports;
                    result = judged;
                    seen = r->bytes();
                    // Records how many pieces had been written when the judgement came, for the
                    // before-the-end check.
                    piecesBefore = sent;
                });
        // The header is not flushed on its own; it leaves with the first piece's flush, so the
        // grace starts from that moment.
        client.write(QByteArray::fromHex("01201f90"));
        for (int i = 0; i < pieces; ++i) {
            // Fill bytes cycle through 0x21 to 0x28 so the receiver list is not one repeated
            // value.
            client.write(QByteArray(pieceSize, char(0x21 + i % 8)));
            client.flush();
            ++sent;
            QTest::qWait(gapMs);
        }
        QTRY_COMPARE_WITH_TIMEOUT(reports, 1, 2000);
        QCOMPARE(int(result.kind), int(RimoRegistrationRequest::Register));
        QVERIFY2(seen.size() <= rimoPendingRequest::MaxBytes,
                 qPrintable(QString::number(seen.size())));
        // The receiver list must be exactly the seen bytes after the four-byte header, so
        // truncation at MaxBytes applies to both alike.
        QCOMPARE(result.receiverAddresses, seen.mid(4));
        // The grace is not restarted by each piece: the trickle is judged
        // before its end.
        if (beforeTheEnd) {
            QVERIFY2(piecesBefore < pieces, qPrintable(QString::number(piecesBefore)));
        }
    }

    void configuration_data()
    {
        QTest::addColumn<Answers>("answers");
        QTest::addColumn<int>("dbm");
        QTest::addColumn<Keys>("stored");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<Keys>("expected");

        // dualStd and defaults differ only in dualdisplay, which lets rows show when that one key
        // is forced or left alone.
        const Keys dualStd{
            {"displayVariant", "100"}, {"dualdisplay", "1"}, {"disp0", "ET1010"},
            {"disp2", "ET1010"},       {"fbcon", ""},        {"disp0_lvdsmode", "spwg"},
            {"disp2_lvdsmode", "spwg"}};
        const Keys defaults{
            {"displayVariant", "100"}, {"dualdisplay", "0"}, {"disp0", "ET1010"},
            {"disp2", "ET1010"},       {"fbcon", ""},        {"disp0_lvdsmode", "spwg"},
            {"disp2_lvdsmode", "spwg"}};
        // Takes k by value, so each row gets its own copy with the overriding keys replaced and
        // the base maps unchanged.
        const auto with = [](Keys k, const Keys& over) {
            for (auto it = over.cbegin(); it != over.cend(); ++it) {
                k[it.key()] = it.value();
            }
            return k;
        };

        // An empty file gets every key written, so the result reports a change.
        QTest::newRow("dual 100/100, empty file")
            << Answers{{236, 1}, {424, 100}, {425, 100}} << 1 << Keys{} << true << dualStd;
        QTest::newRow("dual 100/100, file agrees")
            << Answers{{236, 1}, {424, 100}, {425, 100}} << 1 << dualStd << false << dualStd;
        // Answer 1 for paragraph 425 switches the second display to ET0700 with jeida mode while
        // the first keeps ET1010.
        QTest::newRow("dual, second display small")
            << Answers{{236, 1}, {424, 100}, {425, 1}} << 1 << dualStd << true
            << with(dualStd, {{"disp2", "ET0700"}, {"disp2_lvdsmode", "jeida"}});
        QTest::newRow("dual, first display small")
            << Answers{{236, 1}, {424, 1}, {425, 100}} << 2 << dualStd << true
            << with(dualStd, {{"disp0", "ET0700"}, {"disp0_lvdsmode", "jeida"}});

        const Keys v101{
            {"displayVariant", "101"}, {"dualdisplay", "1"}, {"disp0", "ET0700"},
            {"disp2", "ET1010"},       {"fbcon", ""},        {"disp0_lvdsmode", "jeida"},
            {"disp2_lvdsmode", "spwg"}};
        QTest::newRow("single v101 dbm1, new variant forces dualdisplay 1")
            << Answers{{236, 0}, {424, 1}, {425, 101}} << 1 << defaults << true << v101;
        QTest::newRow("single v101, differing dualdisplay alone is no change")
            << Answers{{236, 0}, {424, 1}, {425, 101}} << 1 << v101 << false << v101;
        QTest::newRow("single v102 dbm1") << Answers{{236, 0}, {424, 1}, {425, 102}} << 1
                                          << with(v101, {{"displayVariant", "102"}}) << false
                                          << with(v101, {{"displayVariant", "102"}});
        // The same answers as the v102 row on dbm 1 end as variant 100 with dualdisplay 0 on dbm
        // 2; the file already holds that, so nothing changes.
        QTest::newRow("single v102 on dbm2 falls back to 100")
            << Answers{{236, 0}, {424, 1}, {425, 102}} << 2
            << with(v101, {{"displayVariant", "100"}, {"dualdisplay", "0"}}) << false
            << with(v101, {{"displayVariant", "100"}, {"dualdisplay", "0"}});
        QTest::newRow("single v100 dbm1 makes the first display large")
            << Answers{{236, 0}, {424, 1}, {425, 100}} << 1 << defaults << false << defaults;
        QTest::newRow("single v100 dbm2 keeps the first display small")
            << Answers{{236, 0}, {424, 1}, {425, 100}} << 2 << defaults << true
            << with(defaults, {{"disp0", "ET0700"}, {"disp0_lvdsmode", "jeida"}});
        // With variant 100 answered and unchanged, a stored dualdisplay of 1 is rewritten to 0.
        QTest::newRow("v100, stored dualdisplay differs")
            << Answers{{236, 0}, {424, 1}, {425, 100}} << 1
            << with(defaults, {{"dualdisplay", "1"}}) << true << defaults;
        // When the stored variant differs from the answered one, the variant is rewritten and
        // dualdisplay is set to 1 rather than 0.
        QTest::newRow("stored variant differs: dualdisplay forced to 1")
            << Answers{{236, 0}, {424, 1}, {425, 100}} << 1
            << with(defaults, {{"displayVariant", "101"}}) << true
            << with(defaults, {{"dualdisplay", "1"}});
        QTest::newRow("non-empty fbcon is emptied")
            << Answers{} << 1 << with(defaults, {{"fbcon", "1"}}) << true << defaults;
        QTest::newRow("panel names compare case-sensitively")
            << Answers{} << 1 << with(defaults, {{"disp0", "et1010"}}) << true << defaults;
        QTest::newRow("no answers, file holds the defaults")
            << Answers{} << 1 << defaults << false << defaults;
        // With no answers and an empty file, the defaults are written with dualdisplay 1, since an
        // absent variant counts as differing.
        QTest::newRow("no answers, empty file")
            << Answers{} << 1 << Keys{} << true << with(defaults, {{"dualdisplay", "1"}});
        // Paragraphs other than 236, 424 and 425 are refused and leave paragraphFlags at 0.
        QTest::newRow("unknown paragraph ignored")
            << Answers{{237, 1}, {100, 1}} << 1 << defaults << false << defaults;
    }

    void configuration()
    {
        QFETCH(Answers, answers);
        QFETCH(int, dbm);
        QFETCH(Keys, stored);
        QFETCH(bool, changed);
        QFETCH(Keys, expected);

        QTemporaryDir dir;
        const QString path = dir.filePath("lcdenv");
        {
            // The QSettings lives in its own block so its destructor writes the seeded keys to
            // disk before the configuration reads the file.
            QSettings file(path, QSettings::IniFormat);
            for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
                file.setValue(it.key(), it.value());
            }
        }
        RimoDisplayConfiguration config;
        int flags = 0;
        for (const auto& answer : answers) {
            const bool known =
                config.applyParagraph(quint16(answer.first), uchar(answer.second), uchar(dbm));
            // applyParagraph reports true just for the three paragraphs it handles.
            QCOMPARE(known, answer.first == 236 || answer.first == 424 || answer.first == 425);
            // Builds the expected mask one bit per paragraph: 236 gives 1, 424 gives 2, 425 gives
            // 4, so all three give 7.
            flags |= answer.first == 236   ? 1
                     : answer.first == 424 ? 2
                     : answer.first == 425 ? 4
                                           : 0;
        }
        QCOMPARE(config.paragraphFlags, flags);
        {
            // Scoped so the rewritten file is synced before the fresh QSettings below reads it
            // back.
            QSettings file(path, QSettings::IniFormat);
            QCOMPARE(config.updateLcdenv(file), changed);
        }
        QSettings result(path, QSettings::IniFormat);
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            // A missing key passes only when the expected value is empty, since value() of an
            // absent key converts to an empty string.
            QVERIFY2(result.contains(it.key()) || it.value().isEmpty(), qPrintable(it.key()));
            QCOMPARE(result.value(it.key()).toString(), it.value());
        }
    }
};

// QTEST_GUILESS_MAIN supplies a QCoreApplication, giving the event loop that the local sockets and
// timers depend on.
QTEST_GUILESS_MAIN(TestBrokerLogic)
#include "tst_brokerlogic.moc"
