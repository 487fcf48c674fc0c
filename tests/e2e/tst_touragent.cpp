// The tour agent: inert without VANTO_TOUR_AGENT; with it, one JSON answer
// per request line on its socket, visible items only (pop-up overlay
// included, scene rectangles), expressions in the root context or an
// object's scope, methods of uniquely named objects.
#include "core/touragent.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Scene layout the tests depend on: the button sits at 10,20 inside an Item at 100,50, so its
// scene rectangle starts at 110,70. "hiddenText" is under an invisible parent. The two Texts share
// the name "twin" to give an ambiguous name. The Popup carries `level` and `answer()` for the
// scope and invoke checks.
const char kFixture[] = R"(
import QtQuick 2.15
import QtQuick.Controls 2.15
Item {
    width: 400; height: 300
    Item {
        x: 100; y: 50
        Rectangle {
            objectName: "button"; x: 10; y: 20; width: 80; height: 40
            Accessible.role: Accessible.Button
            Accessible.name: "Press me"
            Text { objectName: "label"; text: "Press"; anchors.centerIn: parent }
        }
    }
    Item {
        visible: false
        Text { objectName: "hiddenText"; text: "Hidden" }
    }
    Text { objectName: "twin"; text: "a" }
    Text { objectName: "twin"; text: "b"; y: 200 }
    Popup {
        id: popup; objectName: "testPopup"; x: 50; y: 60; width: 200; height: 100
        property int level: 2
        function answer(n) { return n * 2 }
        Text { objectName: "inPopup"; text: "Inside" }
    }
}
)";
} // namespace

// Each test function builds its own view and agent through start(), so no agent, socket or scene
// survives from one test into the next.
class TourAgentTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The directory lives as long as the test object, so the fixture and every socket file
        // stay in one place for the whole run.
        QVERIFY(m_dir.isValid());
        QFile f(m_dir.filePath("fixture.qml"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The QFile closes and flushes when it goes out of scope at the end of this function,
        // before any test loads the fixture.
        f.write(kFixture);
    }
    // Runs after every test function, so the variable set by start() is gone before the next test,
    // whatever order the tests run in.
    void cleanup() { qunsetenv(TourAgent::EnvironmentVariable); }

    // Both an unset variable and an empty value must give nullptr, and no TourAgent may be left as
    // a child of the engine.
    void inertWithoutTheVariable()
    {
        QQmlEngine engine;
        // Nothing has set the variable yet, because cleanup() unsets it after each test.
        QCOMPARE(TourAgent::install(&engine), nullptr);
        qputenv(TourAgent::EnvironmentVariable, "");
        QCOMPARE(TourAgent::install(&engine), nullptr);
        QCOMPARE(engine.findChildren<TourAgent*>().size(), 0);
    }

    void answersOverItsSocket()
    {
        QQuickView view;
        TourAgent* agent = start(view);
        QVERIFY(agent);
        QLocalSocket socket;
        socket.connectToServer(agent->serverPath());
        QVERIFY(socket.waitForConnected(2000));
        // Two requests in one write: two answers, in order, one a line.
        socket.write("{\"op\":\"eval\",\"expr\":\"1+1\"}\nnot json\n");
        QStringList lines;
        // The comma expression runs readLines() on every retry and tests only the count. Lines
        // that arrive in separate reads therefore accumulate across polls.
        QTRY_VERIFY_WITH_TIMEOUT((readLines(socket, lines), lines.size() == 2), 3000);
        // The first answer holds the evaluated 1+1. The non-JSON line still gets an answer, with
        // ok false, on the same connection.
        QCOMPARE(QJsonDocument::fromJson(lines[0].toUtf8()).object().value("value").toInt(), 2);
        QCOMPARE(QJsonDocument::fromJson(lines[1].toUtf8()).object().value("ok").toBool(), false);
    }

    void listsVisibleItemsWithSceneRectangles()
    {
        QQuickView view;
        TourAgent* agent = start(view);
        QVERIFY(agent);
        // byName() returns an empty object when no item has the name, which is what the two
        // isEmpty() checks below rely on.
        const QJsonArray items = ask(agent, R"({"op":"items"})").value("items").toArray();
        const QJsonObject button = byName(items, "button");
        QCOMPARE(button.value("x").toDouble(), 110.0); // parent at 100 + 10
        QCOMPARE(button.value("y").toDouble(), 70.0);
        QCOMPARE(button.value("w").toDouble(), 80.0);
        QCOMPARE(button.value("type").toString(), QStringLiteral("Rectangle"));
        QCOMPARE(button.value("accessibleName").toString(), QStringLiteral("Press me"));
        QCOMPARE(button.value("accessibleRole").toString(), QStringLiteral("Button"));
        const QJsonObject label = byName(items, "label");
        QCOMPARE(label.value("text").toString(), QStringLiteral("Press"));
        // Items refer to their parent by the parent's "i" index, not by name.
        QCOMPARE(label.value("parent").toInt(), button.value("i").toInt());
        // A hidden parent hides its children; a closed pop-up shows nothing.
        QVERIFY(byName(items, "hiddenText").isEmpty());
        QVERIFY(byName(items, "inPopup").isEmpty());
    }

    void popupsOpenByNameAndTagTheirItems()
    {
        QQuickView view;
        TourAgent* agent = start(view);
        QVERIFY(agent);
        QJsonArray popups = ask(agent, R"({"op":"popups"})").value("popups").toArray();
        QCOMPARE(popups.size(), 1);
        QCOMPARE(popups[0].toObject().value("name").toString(), QStringLiteral("testPopup"));
        // A closed pop-up is still listed, with opened false. Its contents stay out of the item
        // list until it opens.
        QCOMPARE(popups[0].toObject().value("opened").toBool(), false);

        QVERIFY(ask(agent, R"({"op":"invoke","name":"testPopup","method":"open"})")
                    .value("ok")
                    .toBool());
        // Polls with the QtTest default time-out, because the pop-up may not report itself open on
        // the very call that opened it.
        QTRY_VERIFY(ask(agent, R"({"op":"popups"})")
                        .value("popups")
                        .toArray()[0]
                        .toObject()
                        .value("opened")
                        .toBool());
        const QJsonArray items = ask(agent, R"({"op":"items"})").value("items").toArray();
        const QJsonObject inside = byName(items, "inPopup");
        QCOMPARE(inside.value("popup").toString(), QStringLiteral("testPopup"));
        // The pop-up is placed at x 50, so its content cannot lie further left in scene
        // coordinates.
        QVERIFY(inside.value("x").toDouble() >= 50.0);
        // An item outside any pop-up has no "popup" key at all, rather than an empty string.
        QVERIFY(byName(items, "label").value("popup").isUndefined());
        // A QML function with arguments, and a property in the pop-up's scope.
        QCOMPARE(ask(agent, R"({"op":"invoke","name":"testPopup","method":"answer","args":[21]})")
                     .value("value")
                     .toInt(),
                 42);
        QCOMPARE(ask(agent, R"({"op":"eval","expr":"level + 1","scope":"testPopup"})")
                     .value("value")
                     .toInt(),
                 3);
    }

    void failuresAreAnswersNotCrashes_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QString>("error");
        // Each row pairs a request with a substring that the error text must contain. "2 objects"
        // comes from the two Texts named "twin", and "open();quit" must be refused as a method
        // name.
        QTest::newRow("unknown op") << QByteArray(R"({"op":"fly"})") << "unknown op";
        QTest::newRow("script error")
            << QByteArray(R"({"op":"eval","expr":"nothing.here"})") << "ReferenceError";
        QTest::newRow("empty expression")
            << QByteArray(R"({"op":"eval","expr":" "})") << "empty expression";
        QTest::newRow("no such object")
            << QByteArray(R"({"op":"invoke","name":"nobody","method":"open"})") << "no object";
        QTest::newRow("ambiguous name")
            << QByteArray(R"({"op":"invoke","name":"twin","method":"forceActiveFocus"})")
            << "2 objects";
        QTest::newRow("not a method name")
            << QByteArray(R"({"op":"invoke","name":"testPopup","method":"open();quit"})")
            << "not a method name";
        QTest::newRow("grab without file") << QByteArray(R"({"op":"grab"})") << "needs a file";
    }
    void failuresAreAnswersNotCrashes()
    {
        QFETCH(QByteArray, request);
        QFETCH(QString, error);
        QQuickView view;
        TourAgent* agent = start(view);
        QVERIFY(agent);
        // Calls handle() directly, so these checks do not involve the socket. VERIFY2 prints the
        // actual error text when the substring is missing.
        const QJsonObject answer = agent->handle(request);
        QCOMPARE(answer.value("ok").toBool(), false);
        QVERIFY2(answer.value("error").toString().contains(error),
                 qPrintable(answer.value("error").toString()));
    }

    void valuesAsJson_data()
    {
        QTest::addColumn<QString>("expr");
        QTest::addColumn<QString>("json");
        QTest::newRow("number") << "6*7"
                                << "42";
        QTest::newRow("text") << "'a'+'b'"
                              << "\"ab\"";
        QTest::newRow("list") << "[1,'x',true]"
                              << "[1,\"x\",true]";
        QTest::newRow("object") << "({a: 1})"
                                << "{\"a\":1}";
        // A JavaScript undefined comes back as JSON null.
        QTest::newRow("undefined") << "undefined"
                                   << "null";
        QTest::newRow("context property") << "marker"
                                          << "\"seen\"";
    }
    void valuesAsJson()
    {
        QFETCH(QString, expr);
        QFETCH(QString, json);
        QQuickView view;
        // Set before start() so that the root context already has "marker" when the expression is
        // evaluated.
        view.engine()->rootContext()->setContextProperty("marker", QStringLiteral("seen"));
        TourAgent* agent = start(view);
        QVERIFY(agent);
        const QJsonObject answer =
            agent->handle(QJsonDocument(QJsonObject{{"op", "eval"}, {"expr", expr}}).toJson());
        QVERIFY2(answer.value("ok").toBool(), qPrintable(answer.value("error").toString()));
        const QJsonValue expected =
            QJsonDocument::fromJson("[" + json.toUtf8() + "]").array().at(0);
        QCOMPARE(answer.value("value"), expected);
    }

    void typeNames()
    {
        QQuickItem plain;
        // A QQuickItem made in C++, with no QML type behind it, must still be named "Item".
        QCOMPARE(TourAgent::typeName(&plain), QStringLiteral("Item"));
    }

private:
    TourAgent* start(QQuickView& view)
    {
        // Every call gets a new socket path (agent1.sock, agent2.sock, ...), so an earlier test's
        // server never shares a path with the current one.
        qputenv(TourAgent::EnvironmentVariable,
                m_dir.filePath(QStringLiteral("agent%1.sock").arg(++m_count)).toLocal8Bit());
        TourAgent* agent = TourAgent::install(view.engine());
        view.setSource(QUrl::fromLocalFile(m_dir.filePath("fixture.qml")));
        view.show();
        // Returns nullptr when the window is never exposed; every caller QVERIFYs the result.
        if (!QTest::qWaitForWindowExposed(&view))
            return nullptr;
        return agent;
    }
    static QJsonObject ask(TourAgent* agent, const char* request)
    {
        // Answers synchronously through handle(), with no socket in between.
        return agent->handle(QByteArray(request));
    }
    static QJsonObject byName(const QJsonArray& items, const QString& name)
    {
        // Linear search that returns the first item with the name, or an empty object when there
        // is none.
        for (const QJsonValue& v : items) {
            if (v.toObject().value("name").toString() == name)
                return v.toObject();
        }
        return QJsonObject();
    }
    static void readLines(QLocalSocket& socket, QStringList& lines)
    {
        // Takes only complete lines. A partial line stays in the socket buffer until a later call.
        while (socket.canReadLine())
            lines << QString::fromUtf8(socket.readLine());
    }

    QTemporaryDir m_dir;
    // Counter for the unique socket names made in start().
    int m_count = 0;
};

QTEST_MAIN(TourAgentTest)
#include "tst_touragent.moc"
