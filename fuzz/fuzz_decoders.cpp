// Fuzz target for the decoders of the control units' reports in the GUI:
// main control (every parameter identifier, the special records among them,
// with data of any length), audio controller and Bluetooth controller. The
// decoders feed the real controllers, as in the program.
#include "core/applicationcontroller.h"
#include "core/telegrammanager.h"
#include "telegrams/audiocontrollertelegrams.h"
#include "telegrams/bluetoothcontrollertelegrams.h"
#include "telegrams/maincontroltelegrams.h"
#include "types/enumproviderclass.h"

#include <rimotelegram.h>

#include <QDir>
#include <QGuiApplication>
#include <QMetaEnum>
#include <QVector>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QVector<quint16> parameterIds;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // An empty root: nothing of the host is read, the checksum scan finds
    // no files. No screen.
    static QByteArray root = QDir::tempPath().toLocal8Bit() + "/fuzz-decoders-root";
    QDir().mkpath(QString::fromLocal8Bit(root));
    qputenv("VANTO_ROOT", root);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.info=false;*.warning=false");
    static QGuiApplication app(*argc, *argv);
    const QMetaObject& meta = EnumProviderClass::staticMetaObject;
    const QMetaEnum ids = meta.enumerator(meta.indexOfEnumerator("PARAM_ID"));
    for (int i = 0; i < ids.keyCount(); ++i)
        parameterIds.append(quint16(ids.value(i)));
    ApplicationController::instance();
    TelegramManager::instance();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    const uchar selector = data[0];
    const uchar command = data[1];
    QByteArray rest(reinterpret_cast<const char*>(data + 2), int(size - 2));
    switch (selector % 4) {
    case 0: {
        // A parameter report of a known identifier, any data after it.
        if (!parameterIds.isEmpty()) {
            const quint16 id = parameterIds.at(uchar(rest.at(0)) % parameterIds.size());
            rest[0] = char(id & 0xFF);
            rest.insert(1, char(id >> 8));
        }
        MainControlTelegrams decoder;
        decoder.decode(rimoTelegram(0, 0x94, 0x08, 0x09, rest));
        break;
    }
    case 1: {
        MainControlTelegrams decoder;
        decoder.decode(rimoTelegram(0, 0x94, 0x08, command, rest));
        break;
    }
    case 2: {
        AudioControllerTelegrams decoder;
        decoder.decode(rimoTelegram(0, 0x94, 0xF2, command, rest));
        break;
    }
    case 3: {
        BluetoothControllerTelegrams decoder;
        decoder.decode(rimoTelegram(0, 0x94, 0x98, command, rest));
        break;
    }
    }
    // Queued work of the controllers (signals to the screens) runs too.
    QCoreApplication::processEvents();
    return 0;
}
