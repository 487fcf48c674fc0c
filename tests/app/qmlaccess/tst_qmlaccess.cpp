// The screens see the controllers only through QML. A field that reaches
// QML as a one-character string, a property that never notifies, or a model
// row that does not follow its record shows wrong or stale values on the
// panel without any error, so each is checked from the QML side.
#include <QDir>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QSignalSpy>
#include <QtTest>

#include "controllers/audiomodel.h"
#include "controllers/errorhistorymodel.h"
#include "controllers/softwareinfomodel.h"
#include "core/applicationcontroller.h"
#include "core/systempath.h"
#include "types/errorhistorylist.h"
#include "types/recordclinicstep.h"
#include "types/softwareonlinelist.h"

namespace {

// Evaluates `expression` with `record` published as "rec".
QVariant evalWith(QQmlEngine& engine, const QVariant& record, const QString& expression)
{
    // A child of the root context publishes `rec` to this one expression only; the child is
    // destroyed on return, so the result must be taken inside this function. A failed evaluation
    // is only logged, and the caller's comparison of the returned value then fails.
    QQmlContext ctx(engine.rootContext());
    ctx.setContextProperty(QStringLiteral("rec"), record);
    QQmlExpression expr(&ctx, nullptr, expression);
    const QVariant v = expr.evaluate();
    if (expr.hasError())
        qWarning() << expr.error().toString();
    return v;
}

// Builds `qml` in the engine's root context, where the controllers and
// models are published.
QObject* create(QQmlEngine& engine, const QByteArray& qml)
{
    // The component has an empty URL, so the QML text can use module imports only and no relative
    // files. The caller owns the returned object; on a compile or create error it gets null after
    // the errors are printed.
    QQmlComponent component(&engine);
    component.setData(qml, QUrl());
    QObject* obj = component.create();
    if (!obj)
        qWarning() << component.errorString();
    return obj;
}

// Only these four fields are set. The date fields keep their defaults, which
// recordFieldsAreNumbers expects to be the 255 and 65535 markers.
error_history_list historyEntry(quint16 index, qint32 number, quint8 state, quint8 status)
{
    error_history_list e;
    e.index = index;
    e.errorNumber = number;
    e.currentDeviceStatus = state;
    e.errorStatus = status;
    return e;
}

// The index is fixed at 1 and the status at 0. The id defaults to 1 so a caller can give each
// board a distinguishable id.
software_online_list boardInfo(quint8 address, quint8 high, quint8 low, qint32 id = 1)
{
    software_online_list i;
    i.softwareIndex = 1;
    i.iicAddress = address;
    i.iicStatus = 0;
    i.softwareID = id;
    i.softwareHighVersion = high;
    i.softwareLowVersion = low;
    return i;
}

} // namespace

// Slots run in declaration order and share one engine and one application controller, so a record
// set in an earlier test is still there in a later one. Tests that need no application state build
// their own QQmlEngine.
class TestQmlAccess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void recordFieldsAreNumbers_data();
    void recordFieldsAreNumbers();
    void currentFolderIndexNotifies_data();
    void currentFolderIndexNotifies();
    void playingFolderReportMovesCurrentIndex();
    void versionListReachesQml();
    void errorHistoryModelFollowsRecords();
    void errorHistoryModelSignalsOnlyChangedRow();
    void softwareInfoModelFollowsRecords_data();
    void softwareInfoModelFollowsRecords();

private:
    QQmlApplicationEngine m_engine;
    // Set once in initTestCase from the controller's instance(). The test does not delete it.
    ApplicationController* m_app = nullptr;
};

// One application controller for the process, initialised like the program
// does (without loading main.qml), with a version file in place.
void TestQmlAccess::initTestCase()
{
    // systemPath maps the absolute path to the location the program reads. The directory must
    // exist before the file can be opened for writing.
    QVERIFY(QDir().mkpath(systemPath(QStringLiteral("/etc"))));
    QFile f(systemPath(QStringLiteral("/etc/sw_versions")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    // versionListReachesQml expects the list to start as "4" and "14", the first two parts of the
    // linux entry written here.
    f.write("u-boot=2019.04\nlinux=4.14.98\n");
    f.close();
    m_app = ApplicationController::instance();
    // An empty URL initialises the controllers and publishes them in m_engine's root context
    // without loading any screen. Every later test that uses m_engine depends on this passing.
    QVERIFY(m_app->init(&m_engine, QUrl()));
}

// Each record is wrapped in a QVariant once and reused for every field row.
void TestQmlAccess::recordFieldsAreNumbers_data()
{
    QTest::addColumn<QVariant>("record");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("expected");

    // The values cover the signed extremes -128 and 127, the -1 that screens compare against, and
    // 255 for an unsigned byte.
    record_clinic_step step;
    step.eventTime = -300;
    step.massageKind = -1;
    step.motor1Position = 255;
    step.nozzlePressure = -1;
    step.nozzleSpeed = 7;
    step.bodyArea = 65; // 'A' as a character
    step.massageTechnic = -128;
    step.recordAct = 127;
    const QVariant s = QVariant::fromValue(step);
    QTest::newRow("step eventTime") << s << "eventTime" << -300;
    QTest::newRow("step massageKind -1") << s << "massageKind" << -1;
    QTest::newRow("step motor1Position") << s << "motor1Position" << 255;
    QTest::newRow("step nozzlePressure -1") << s << "nozzlePressure" << -1;
    QTest::newRow("step nozzleSpeed") << s << "nozzleSpeed" << 7;
    QTest::newRow("step bodyArea 65") << s << "bodyArea" << 65;
    QTest::newRow("step massageTechnic -128") << s << "massageTechnic" << -128;
    QTest::newRow("step recordAct 127") << s << "recordAct" << 127;

    // Only three fields are set. The rest must read as 255 from default construction alone.
    software_online_list info; // markers: 0xFF as unsigned 8 bits
    info.iicAddress = 0x22;
    info.softwareID = 4711;
    info.softwareHighVersion = 3;
    const QVariant i = QVariant::fromValue(info);
    QTest::newRow("info softwareIndex marker") << i << "softwareIndex" << 255;
    QTest::newRow("info iicAddress") << i << "iicAddress" << 0x22;
    QTest::newRow("info iicStatus marker") << i << "iicStatus" << 255;
    QTest::newRow("info softwareID") << i << "softwareID" << 4711;
    QTest::newRow("info high version") << i << "softwareHighVersion" << 3;
    QTest::newRow("info low version marker") << i << "softwareLowVersion" << 255;

    // The date fields are never assigned, so their rows check the defaults: 255 for the byte
    // fields and 65535 for the 16-bit year.
    error_history_list entry;
    entry.index = 4;
    entry.errorNumber = 503;
    entry.currentDeviceStatus = 8;
    entry.errorStatus = 1;
    const QVariant e = QVariant::fromValue(entry);
    QTest::newRow("history index") << e << "index" << 4;
    QTest::newRow("history errorNumber") << e << "errorNumber" << 503;
    QTest::newRow("history device state") << e << "currentDeviceStatus" << 8;
    QTest::newRow("history status") << e << "errorStatus" << 1;
    QTest::newRow("history second marker") << e << "dateTimeSecond" << 255;
    QTest::newRow("history month marker") << e << "dateTimeMonth" << 255;
    QTest::newRow("history year marker") << e << "dateTimeYear" << 65535;
}

// A screen compares and computes with these fields ("rec.x === -1",
// "rec.x + 1"); a character would compare false and concatenate.
void TestQmlAccess::recordFieldsAreNumbers()
{
    QFETCH(QVariant, record);
    QFETCH(QString, field);
    QFETCH(int, expected);
    // A fresh engine per row is enough because only `rec` is published.
    QQmlEngine engine;
    // This catches a field that reaches QML as a string, where typeof gives "string".
    QCOMPARE(evalWith(engine, record, QStringLiteral("typeof rec.%1").arg(field)).toString(),
             QStringLiteral("number"));
    // Strict equality against the literal. In the massageKind row this evaluates "rec.massageKind
    // === -1", which is false if the field arrives as a character.
    QCOMPARE(
        evalWith(engine, record, QStringLiteral("rec.%1 === %2").arg(field).arg(expected)).toBool(),
        true);
    // For eventTime, -300 + 1 gives -299. A string field would concatenate instead, and toInt on
    // that text would not give -299.
    QCOMPARE(evalWith(engine, record, QStringLiteral("rec.%1 + 1").arg(field)).toInt(),
             expected + 1);
}

// The choices are applied in order. `emits` counts the real changes and `shown` is the final
// index.
void TestQmlAccess::currentFolderIndexNotifies_data()
{
    QTest::addColumn<QList<int>>("choices");
    QTest::addColumn<int>("emits");
    QTest::addColumn<int>("shown");
    QTest::newRow("first choice") << QList<int>{3} << 1 << 3;
    // Choosing the current folder again must not emit, so the count stays 1.
    QTest::newRow("same folder twice") << QList<int>{3, 3} << 1 << 3;
    QTest::newRow("two folders") << QList<int>{3, 5} << 2 << 5;
    QTest::newRow("back and forth") << QList<int>{2, 4, 2} << 3 << 2;
    // Folder 0 differs from the starting -1, so it still emits.
    QTest::newRow("folder 0") << QList<int>{0} << 1 << 0;
}

// A list bound to currentFolderIndex marks the chosen folder at once.
void TestQmlAccess::currentFolderIndexNotifies()
{
    QFETCH(QList<int>, choices);
    QFETCH(int, emits);
    QFETCH(int, shown);
    AudioModel model; // starts at -1
    QQmlEngine engine;
    // The model is published under the name the screens bind to.
    engine.rootContext()->setContextProperty(QStringLiteral("audioListModel"), &model);
    QScopedPointer<QObject> view(create(
        engine,
        "import QtQml 2.15\nQtObject { property int mark: audioListModel.currentFolderIndex }"));
    QVERIFY(view);
    // The binding has to show the starting -1 before any choice.
    QCOMPARE(view->property("mark").toInt(), -1);
    // The spy is attached after the view is built, so only the choices are counted.
    QSignalSpy spy(&model, &AudioModel::currentFolderIndexChanged);
    for (int folder : choices)
        model.setCurrentAudioFolder(folder);
    QCOMPARE(spy.count(), emits);
    QCOMPARE(view->property("mark").toInt(), shown);
}

// The board's report of the folder it plays is the confirmation: the index
// follows the reported folder, also when the board picked another one.
void TestQmlAccess::playingFolderReportMovesCurrentIndex()
{
    AudioModel model;
    model.addAudioFolder(QStringLiteral("Lounge"), 1, QString());
    model.addAudioFolder(QStringLiteral("Nature"), 2, QString());
    // The index becomes 1. The expected index 2 after the "Nature" report is the number that
    // folder was added with.
    model.setCurrentAudioFolder(1);
    QSignalSpy spy(&model, &AudioModel::currentFolderIndexChanged);
    model.markCurrentFolder(QStringLiteral("Lounge")); // confirms
    // "Lounge" matches the current folder, so no signal is sent.
    QCOMPARE(spy.count(), 0);
    model.markCurrentFolder(QStringLiteral("Nature"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(model.currentFolderIndex(), 2);
    model.markCurrentFolder(QStringLiteral("Unknown")); // not in the list: kept
    QCOMPARE(spy.count(), 1);
    QCOMPARE(model.currentFolderIndex(), 2);
}

void TestQmlAccess::versionListReachesQml()
{
    // m_engine is used because init published deviceController there.
    QScopedPointer<QObject> view(
        create(m_engine, "import QtQml 2.15\nQtObject {\n"
                         "  property var versions: deviceController.softwareVersionList\n"
                         "  property string text: versions.join('.') }"));
    QVERIFY(view);
    // This value comes from the version file written in initTestCase.
    QCOMPARE(view->property("text").toString(), QStringLiteral("4.14"));

    DeviceController& dc = m_app->deviceController();
    QSignalSpy spy(&dc, &DeviceController::softwareVersionListChanged);
    dc.setSoftwareVersionList({QStringLiteral("4"), QStringLiteral("14")});
    // An equal list must not notify.
    QCOMPARE(spy.count(), 0);
    dc.setSoftwareVersionList({QStringLiteral("5"), QStringLiteral("1")});
    QCOMPARE(spy.count(), 1);
    // The binding is re-read through the change signal, so the text follows the new list.
    QCOMPARE(view->property("text").toString(), QStringLiteral("5.1"));
}

// The history screen's delegates read the published model's roles.
void TestQmlAccess::errorHistoryModelFollowsRecords()
{
    // The Instantiator creates one delegate per model row, and objectAt returns the delegate for a
    // row.
    QScopedPointer<QObject> view(create(
        m_engine,
        "import QtQml 2.15\nimport QtQml.Models 2.15\n"
        "Instantiator { model: errorHistoryModel\n"
        "  delegate: QtObject {\n"
        "    property var slotNumber: model.slot\n"
        "    property var number: model.errorNumber\n"
        "    property var state: model.currentDeviceStatus\n"
        "    property var status: model.errorStatus\n"
        "    property var active: model.active\n"
        "    property var shown: model.shown\n"
        "    property var year: model.dateTimeYear\n"
        "    property string kind: typeof model.errorNumber + typeof model.errorStatus } }"));
    QVERIFY(view);
    // The 32 rows go with the 32 numbered history slots. The entry index selects the row, and the
    // slot role shows it 1-based.
    QCOMPARE(view->property("count").toInt(), 32);

    ErrorController& ec = m_app->errorController();
    ec.onErrorHistoryList5Changed(historyEntry(4, 503, 8, 1));
    // The entries with index 4 and 31 land on rows 4 and 31.
    ec.onErrorHistoryList32Changed(historyEntry(31, 766, 3, 0));

    struct Row
    {
        int row, number, state, status;
        bool active, shown;
    };
    // The third row shows that status 255 reads as active but not shown, while status 0 reads as
    // inactive. No earlier test writes row 0.
    const Row rows[] = {
        {4, 503, 8, 1, true, true},    // reported, still active
        {31, 766, 3, 0, false, true},  // reported, cleared
        {0, 0, 255, 255, true, false}, // never reported: hidden
    };
    for (const Row& r : rows) {
        QObject* d = nullptr;
        QMetaObject::invokeMethod(view.data(), "objectAt", Q_RETURN_ARG(QObject*, d),
                                  Q_ARG(int, r.row));
        QVERIFY(d);
        QCOMPARE(d->property("slotNumber").toInt(), r.row + 1);
        QCOMPARE(d->property("number").toInt(), r.number);
        QCOMPARE(d->property("state").toInt(), r.state);
        QCOMPARE(d->property("status").toInt(), r.status);
        QCOMPARE(d->property("active").toBool(), r.active);
        QCOMPARE(d->property("shown").toBool(), r.shown);
        // historyEntry never sets the year, so the 16-bit marker comes through.
        QCOMPARE(d->property("year").toInt(), 0xFFFF);
        // Concatenating the two typeof results fails unless both roles are numbers.
        QCOMPARE(d->property("kind").toString(), QStringLiteral("numbernumber"));
    }
}

void TestQmlAccess::errorHistoryModelSignalsOnlyChangedRow()
{
    // The model is fetched as QML sees it. If the property is missing or not a model, the cast
    // gives null and QVERIFY stops the test.
    auto* model =
        qobject_cast<QAbstractItemModel*>(m_engine.rootContext()
                                              ->contextProperty(QStringLiteral("errorHistoryModel"))
                                              .value<QObject*>());
    QVERIFY(model);
    ErrorController& ec = m_app->errorController();
    // The first report sets row 9 before the spy exists, so only the later calls are counted. Row
    // 9 is left untouched by the previous test.
    ec.onErrorHistoryList10Changed(historyEntry(9, 550, 5, 1));
    QSignalSpy spy(model, &QAbstractItemModel::dataChanged);
    // A report equal to the stored record must not emit dataChanged.
    ec.onErrorHistoryList10Changed(historyEntry(9, 550, 5, 1)); // unchanged
    QCOMPARE(spy.count(), 0);
    ec.onErrorHistoryList10Changed(historyEntry(9, 550, 5, 0)); // error cleared
    QCOMPARE(spy.count(), 1);
    // The top-left and bottom-right indexes are both row 9, so the signal covers exactly the
    // changed row.
    QCOMPARE(spy.at(0).at(0).toModelIndex().row(), 9);
    QCOMPARE(spy.at(0).at(1).toModelIndex().row(), 9);
    // Status 0 turns the active role off, as the cleared row did in the previous test.
    QCOMPARE(model->data(model->index(9, 0), ErrorHistoryModel::ActiveRole).toBool(), false);
}

void TestQmlAccess::softwareInfoModelFollowsRecords_data()
{
    // `slot` is the controller slot name, invoked by string. `row` is the model row, `board` the
    // expected name and `address` the board's bus address.
    QTest::addColumn<QString>("slot");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("board");
    QTest::addColumn<int>("address");
    // The rows run 0 to 14. Order matters: the last row is the only one that writes row 14, which
    // earlier rows check as still unreceived.
    QTest::newRow("main control") << "onMainControlInfoChanged" << 0 << "mainControlInfo" << 0x08;
    QTest::newRow("node 2") << "onNode2InfoChanged" << 2 << "node2Info" << 0x22;
    QTest::newRow("control centre")
        << "onControlCenterInfoChanged" << 5 << "controlCenterInfo" << 0x94;
    QTest::newRow("audio") << "onAudioControllerInfoChanged" << 10 << "audioControllerInfo" << 0xF2;
    QTest::newRow("remote, last row")
        << "onRemoteControllerInfoChanged" << 14 << "remoteControllerInfo" << 0xFC;
}

// Each board's report changes exactly its row; roles are numbers in QML.
void TestQmlAccess::softwareInfoModelFollowsRecords()
{
    QFETCH(QString, slot);
    QFETCH(int, row);
    QFETCH(QString, board);
    QFETCH(int, address);
    QScopedPointer<QObject> view(
        create(m_engine, "import QtQml 2.15\nimport QtQml.Models 2.15\n"
                         "Instantiator { model: softwareInfoModel\n"
                         "  delegate: QtObject {\n"
                         "    property string board: model.board\n"
                         "    property var address: model.iicAddress\n"
                         "    property var id: model.softwareID\n"
                         "    property var received: model.received\n"
                         "    property string version: model.softwareHighVersion + '.' + "
                         "model.softwareLowVersion } }"));
    QVERIFY(view);
    // There are 15 rows, one per board.
    QCOMPARE(view->property("count").toInt(), 15);
    // objectAt is called by name through the meta-object and yields null for an out-of-range row.
    auto delegateAt = [&](int r) {
        QObject* d = nullptr;
        QMetaObject::invokeMethod(view.data(), "objectAt", Q_RETURN_ARG(QObject*, d),
                                  Q_ARG(int, r));
        return d;
    };
    QObject* d = delegateAt(row);
    QVERIFY(d);
    QCOMPARE(d->property("board").toString(), board);
    QCOMPARE(d->property("received").toBool(), false);
    // Both markers are numbers, so number + '.' + number gives "255.255".
    QCOMPARE(d->property("version").toString(), QStringLiteral("255.255"));

    auto* model =
        qobject_cast<QAbstractItemModel*>(m_engine.rootContext()
                                              ->contextProperty(QStringLiteral("softwareInfoModel"))
                                              .value<QObject*>());
    QSignalSpy spy(model, &QAbstractItemModel::dataChanged);
    // The id 1000 + row tells the records apart, for example 1002 for node 2.
    const software_online_list info = boardInfo(quint8(address), 2, 7, 1000 + row);
    // invokeMethod returns false if the controller has no slot with this name taking
    // software_online_list.
    QVERIFY(QMetaObject::invokeMethod(&m_app->deviceController(), slot.toLatin1().constData(),
                                      Q_ARG(software_online_list, info)));
    // One report gives one dataChanged, and its first index is the board's own row.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toModelIndex().row(), row);
    QCOMPARE(d->property("address").toInt(), address);
    QCOMPARE(d->property("id").toInt(), 1000 + row);
    QCOMPARE(d->property("received").toBool(), true);
    QCOMPARE(d->property("version").toString(), QStringLiteral("2.7"));

    // The same report again changes nothing.
    QVERIFY(QMetaObject::invokeMethod(&m_app->deviceController(), slot.toLatin1().constData(),
                                      Q_ARG(software_online_list, info)));
    // A repeated, unchanged report emits nothing more.
    QCOMPARE(spy.count(), 1);
    // Other rows still show their markers.
    QObject* other = delegateAt(row == 14 ? 13 : 14);
    QCOMPARE(other->property("received").toBool(), false);
}

QTEST_MAIN(TestQmlAccess)
#include "tst_qmlaccess.moc"
