// Fuzz target for the settings files read at start: the style file
// (style.ini, colours, radii, fonts and the icon set of each theme) and the
// touch settings (touch_settings.ini, the controller's gain, threshold and
// offset). The input is cut in two; each part is written as one file, then
// the real readers run over them: every theme is read and the touch values
// are passed on to the driver files below the private root.
#include <vantoui/datastorage.h>
#include <vantoui/stylesettings.h>
#include <vantoui/stylingcontroller.h>
#include <vantoui/touchcontroller.h>
#include <vantoui/touchsettings.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMetaEnum>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace VantoUi;

namespace {

qint64 stamp = 1000000000;

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// Writes the file with a new modification time, so that the settings object
// reads it again at its next sync even within the same second.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    file.setFileTime(QDateTime::fromSecsSinceEpoch(++stamp), QFileDevice::FileModificationTime);
    file.close();
}

// A driver file holds the value passed on as one decimal number 0-255.
void checkDriverFile(const char* name)
{
    QFile file(QString::fromLocal8Bit(qgetenv("VANTO_ROOT")) +
               QStringLiteral("/sys/class/input/event0/device/device/") + QLatin1String(name));
    check(file.open(QIODevice::ReadOnly));
    bool ok = false;
    const int value = file.readAll().trimmed().toInt(&ok);
    check(ok && value >= 0 && value <= 255);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // A private root: the settings and driver files live below it.
    static QByteArray root = QDir::tempPath().toLocal8Bit() + "/fuzz-settings-root";
    QDir().mkpath(QString::fromLocal8Bit(root) +
                  QStringLiteral("/sys/class/input/event0/device/device"));
    qputenv("VANTO_ROOT", root);
    qputenv("XDG_CONFIG_DIRS", root + "/etc/xdg");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.info=false;*.warning=false");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const int styleLength = int(data[0] * (size - 1) / 256);
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), int(size - 1));

    DataStorage* storage = DataStorage::getInstance();
    writeFile(storage->styleSettings()->fileName(), rest.left(styleLength));
    TouchController* touch = TouchController::getInstance();
    writeFile(touch->touchSettingsfilePath(), rest.mid(styleLength));

    StylingController* style = StylingController::getInstance();
    const QMetaEnum themes = QMetaEnum::fromType<StylingController::Theme>();
    for (int i = 0; i < themes.keyCount(); ++i) {
        const auto theme = StylingController::Theme(themes.value(i));
        style->setTheme(theme);
        style->initializeValues();
        check(style->theme() == theme && !style->iconSet().isEmpty());
    }

    storage->touchSettings()->sync();
    check(touch->initialize());
    for (const char* name : {"gain", "threshold", "offset"})
        checkDriverFile(name);
    return 0;
}
