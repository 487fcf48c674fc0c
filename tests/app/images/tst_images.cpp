// The images the screens load from the resources: a name missing in one
// icon set, a file the SVG renderer cannot draw, or an icon that vanishes
// on its background shows as an empty spot on the panel, so each is checked
// the way Qt itself will read it.
#include <QColor>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QtTest>

#include "languagecontroller.h"
#include "languagemodel.h"

namespace {

const char* const kSets[] = {"clinic/", "lounge/", "us_version/", "custom/", "ora/"};

// Every name the screens use.
const char* const kIcons[] = {
    "logo", "settings", "back", "warning", "key_lock", "key_unlock", "expert", "demo",
    "bluetooth", "bluetooth_paired", "bluetooth_stream", "temperature", "play", "pause", "next",
    "previous", "volume", "plus", "minus", "arrow_up", "arrow_down", "arrow_left", "arrow_right",
    "check", "close", "backspace", "nozzle", "light", "colour_light", "beauty_light", "aroma",
    "music", "nfc_card", "pin", "coin", "timer", "info", "error", "update", "own_program",
    "body_size", "shoulder_width", "pause_session", "stop", "save", "clean", "language", "person",
    "drag", "reset", "massage", "wellness", "body_outline", "area_full_body", "area_back",
    "area_neck_shoulders", "area_legs", "area_lower_back", "area_arms"};

// Header icons, drawn white on the dark header.
const char* const kHeaderIcons[] = {
    "settings", "back", "warning", "key_lock", "key_unlock", "expert", "demo", "bluetooth",
    "bluetooth_paired", "bluetooth_stream", "temperature", "language"};

QImage render(const QString& path, QSize size = QSize(48, 48))
{
    QImageReader reader(path);
    reader.setScaledSize(size);
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

struct Ink {
    int opaque = 0;   // pixels with alpha above half
    int nearWhite = 0; // of those, how many are (almost) white
};

Ink inkOf(const QImage& img)
{
    Ink ink;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.alpha() < 128)
                continue;
            ++ink.opaque;
            if (c.red() > 235 && c.green() > 235 && c.blue() > 235)
                ++ink.nearWhite;
        }
    }
    return ink;
}

} // namespace

class TestImages : public QObject
{
    Q_OBJECT

private slots:
    void iconOnWhiteScreen_data();
    void iconOnWhiteScreen();
    void headerIconIsWhite_data();
    void headerIconIsWhite();
    void flagOfEveryLanguage_data();
    void flagOfEveryLanguage();
    void cleanDevicePicture();
};

void TestImages::iconOnWhiteScreen_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("white");
    for (const char* set : kSets) {
        for (const char* icon : kIcons) {
            const QString path = QStringLiteral(":/media/%1icons/%2.svg")
                                     .arg(QLatin1String(set), QLatin1String(icon));
            QTest::newRow(qPrintable(path)) << path << (qstrcmp(icon, "logo") == 0);
        }
    }
}

// Present, drawable, and (except the white logo for the header) visible on
// the white screens.
void TestImages::iconOnWhiteScreen()
{
    QFETCH(QString, path);
    QFETCH(bool, white);
    QVERIFY2(QFile::exists(path), "missing in the resources");
    const QImage img = render(path);
    QVERIFY2(!img.isNull(), "the SVG reader cannot draw it");
    const Ink ink = inkOf(img);
    QVERIFY2(ink.opaque > 20, "draws (almost) nothing");
    if (white)
        QCOMPARE(ink.nearWhite, ink.opaque);
    else
        QVERIFY2(ink.nearWhite * 2 < ink.opaque, "mostly white: invisible on a white screen");
}

void TestImages::headerIconIsWhite_data()
{
    QTest::addColumn<QString>("path");
    for (const char* set : kSets) {
        for (const char* icon : kHeaderIcons) {
            const QString path = QStringLiteral(":/media/%1icons/%2_white.svg")
                                     .arg(QLatin1String(set), QLatin1String(icon));
            QTest::newRow(qPrintable(path)) << path;
        }
    }
}

void TestImages::headerIconIsWhite()
{
    QFETCH(QString, path);
    QVERIFY2(QFile::exists(path), "missing in the resources");
    const QImage img = render(path);
    QVERIFY(!img.isNull());
    const Ink ink = inkOf(img);
    QVERIFY2(ink.opaque > 20, "draws (almost) nothing");
    QCOMPARE(ink.nearWhite, ink.opaque);
}

void TestImages::flagOfEveryLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("flag");
    for (int lang = 0; lang < LanguageModel::LanguageCount; ++lang) {
        const QString flag = LanguageController::flagFile(lang);
        if (!flag.isEmpty())
            QTest::newRow(qPrintable(flag)) << lang << flag;
    }
    // Not in the language list yet, kept for a later translation.
    QTest::newRow("latvia.svg") << -1 << QStringLiteral("latvia.svg");
}

// Each flag the language controller names can be shown: a flag with
// several colours, drawn at the 4:3 size of the language list.
void TestImages::flagOfEveryLanguage()
{
    QFETCH(QString, flag);
    const QString path = QStringLiteral(":/media/flags/") + flag;
    QVERIFY2(QFile::exists(path), qPrintable(path + " missing"));
    const QImage img = render(path, QSize(64, 48));
    QVERIFY(!img.isNull());
    QSet<QRgb> colours;
    for (int y = 0; y < img.height(); y += 4)
        for (int x = 0; x < img.width(); x += 4)
            colours.insert(img.pixel(x, y) & 0xF0F0F0F0);
    QVERIFY2(colours.size() >= 2, "a flag of one colour");
    QCOMPARE(inkOf(img).opaque, img.width() * img.height());
}

void TestImages::cleanDevicePicture()
{
    const QImage img(QStringLiteral(":/media/clean_device.png"));
    QVERIFY(!img.isNull());
    QCOMPARE(img.size(), QSize(600, 400));
}

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    TestImages t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_images.moc"
