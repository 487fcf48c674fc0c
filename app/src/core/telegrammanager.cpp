/*
 * Routes all bus traffic for the program. Outgoing telegrams go through send(), which numbers them
 * under a lock and emits telegramToSend. Each incoming telegram first resets the communication
 * watchdog of the application controller, then goes to the decoder picked by its sender address.
 * The manager also runs the software checksum scan on a worker in its own low-priority thread. The
 * result comes back through a queued signal, and stopCrcScan() tears the worker and thread down. A
 * 100 ms timer sends the first control-flag telegram once and then deletes itself.
 */
#include "telegrammanager.h"

#include "applicationcontroller.h"
#include "calculatecrc32thread.h"

#include "telegrams/audiocontrollertelegrams.h"
#include "telegrams/bluetoothcontrollertelegrams.h"
#include "telegrams/maincontroltelegrams.h"

#include <vantoui/globals.h>

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMutexLocker>
#include <QThread>
#include <QTimer>

Q_LOGGING_CATEGORY(lcManager, "vanto.telegrammanager")

TelegramManager* TelegramManager::instance()
{
    // The static local is built on the first call, and the scan starts right then, because the
    // constructor gets true.
    static TelegramManager manager(true);
    // The manager outlives the application object; its scan must not. A post
    // routine runs first thing in the application's destructor, also when
    // the event loop never ran (aboutToQuit covers the usual end).
    static const bool stopAtExit = [] {
        // The lambda runs once, since it only initialises the static bool, so the post routine is
        // registered a single time. stopCrcScan() returns at once if the scan has already been
        // cleaned up.
        qAddPostRoutine([] { TelegramManager::instance()->stopCrcScan(); });
        return true;
    }();
    Q_UNUSED(stopAtExit)
    return &manager;
}

TelegramManager::TelegramManager(bool startScan, QObject* parent)
    : QObject(parent), m_requestTimer(new QTimer(this)), m_decoders(defaultDecoders())
{
    // The timer is started here but stops itself on its first timeout in onSendRequestTelegrams(),
    // so it works as a one-shot 100 ms delay.
    m_requestTimer->setInterval(100);
    connect(m_requestTimer, &QTimer::timeout, this, &TelegramManager::onSendRequestTelegrams);
    m_requestTimer->start();
    if (startScan)
        startCrcScan();
}

TelegramManager::~TelegramManager()
{
    stopCrcScan();
}

TelegramManager::Decoders TelegramManager::defaultDecoders()
{
    Decoders d;
    // Each decoder lives only for one telegram. The direct connection makes its error signal reach
    // onErrorTelegram() before the decoder is destroyed at the end of the lambda.
    d.mainControl = [](TelegramManager* manager, const rimoTelegram& t) {
        MainControlTelegrams decoder;
        connect(&decoder, &MainControlTelegrams::mainControlTelegramError, manager,
                &TelegramManager::onErrorTelegram, Qt::DirectConnection);
        decoder.decode(t);
    };
    d.audioController = [](TelegramManager* manager, const rimoTelegram& t) {
        AudioControllerTelegrams decoder;
        connect(&decoder, &AudioControllerTelegrams::audioControllerErrorTelegram, manager,
                &TelegramManager::onErrorTelegram, Qt::DirectConnection);
        decoder.decode(t);
    };
    d.bluetoothController = [](TelegramManager* manager, const rimoTelegram& t) {
        BluetoothControllerTelegrams decoder;
        connect(&decoder, &BluetoothControllerTelegrams::bluetoothControllerErrorTelegram, manager,
                &TelegramManager::onErrorTelegram, Qt::DirectConnection);
        decoder.decode(t);
    };
    return d;
}

void TelegramManager::startCrcScan()
{
    // The result crosses threads as a queued uint32_t: without the type name
    // registered the value would be dropped with only a warning.
    qRegisterMetaType<uint32_t>("uint32_t");
    m_crcThread = new QThread;
    m_crcWorker = new CalculateCRC32Thread;
    m_crcWorker->moveToThread(m_crcThread);
    connect(m_crcWorker, &CalculateCRC32Thread::error, this,
            &TelegramManager::onCalculateCrc32Error);
    // The scan starts only when the thread's event loop starts, and it runs in the worker thread
    // because of the move above.
    connect(m_crcThread, &QThread::started, m_crcWorker, &CalculateCRC32Thread::onCalculateCrc32);
    connect(m_crcWorker, &CalculateCRC32Thread::finished, this,
            &TelegramManager::onCrc32ThreadFinished);
    // When the worker reports, the thread's loop quits. Its finished signal then queues
    // stopCrcScan() here, which joins the thread and deletes both objects.
    connect(m_crcWorker, &CalculateCRC32Thread::finished, m_crcThread, &QThread::quit);
    // Worker and thread are deleted here, in this thread, once joined.
    connect(m_crcThread, &QThread::finished, this, &TelegramManager::stopCrcScan,
            Qt::QueuedConnection);
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &TelegramManager::stopCrcScan);
    // Lowest priority: the scan reads whole system folders while the screens
    // start; the worker also lowers its own nice value.
    m_crcThread->start(QThread::LowestPriority);
}

void TelegramManager::stopCrcScan()
{
    // The null check lets the several triggers (aboutToQuit, the thread's finished signal, the
    // post routine, the destructor) all call this, and only the first one does the work.
    if (!m_crcThread)
        return;
    // Interruption is requested before quit and wait, so a scan still inside its loop is asked to
    // stop instead of being waited for to its end.
    m_crcThread->requestInterruption();
    m_crcThread->quit();
    m_crcThread->wait();
    // The worker is deleted only after wait() returns, so it is never destroyed while its thread
    // still runs it.
    delete m_crcWorker;
    m_crcWorker = nullptr;
    delete m_crcThread;
    m_crcThread = nullptr;
}

void TelegramManager::send(uchar receiver, uchar cmd, const QByteArray& data)
{
    // The lock covers both the increment and the emit, so two threads calling send() cannot
    // interleave numbering and emission.
    QMutexLocker lock(&m_sendLock);
    ++telegram_id_counter;
    rimoTelegram telegram(telegram_id_counter, receiver, OwnAddress, cmd, data);
    emit telegramToSend(telegram);
}

void TelegramManager::onSendTelegramToMainControl(uchar cmd, QByteArray data)
{
    send(MainControlAddress, cmd, data);
}

void TelegramManager::onSendTelegramToMainControl(uchar cmd)
{
    send(MainControlAddress, cmd, QByteArray());
}

void TelegramManager::onSendTelegramToAudioController(uchar cmd, QByteArray data)
{
    send(AudioControllerAddress, cmd, data);
}

void TelegramManager::onSendTelegramToAudioController(uchar cmd)
{
    send(AudioControllerAddress, cmd, QByteArray());
}

void TelegramManager::onSendTelegramToBluetoothController(uchar cmd, QByteArray data)
{
    send(BluetoothControllerAddress, cmd, data);
}

static QByteArray idBytes(quint16 id)
{
    QByteArray data;
    ByteOrder::appendU16(data, id);
    return data;
}

void TelegramManager::requestMainControlParam(quint16 id)
{
    onSendTelegramToMainControl(CmdParamRequest, idBytes(id));
}

void TelegramManager::requestAudioControllerParam(quint16 id)
{
    onSendTelegramToAudioController(CmdParamRequest, idBytes(id));
}

void TelegramManager::readParam(telegram_param_def param)
{
    onSendTelegramToMainControl(CmdParamRequest, param.toBytes());
}

void TelegramManager::writeParam(telegram_param_def param)
{
    // This only changes the by-value copy, so the caller's param stays as it was.
    param.message = 1;
    onSendTelegramToMainControl(CmdParamWrite, param.toBytes());
}

void TelegramManager::writeRawParam(QByteArray bytes)
{
    onSendTelegramToMainControl(CmdParamWrite, bytes);
}

void TelegramManager::setControlFlag(uint bit, bool on)
{
    // The first call starts from 0 instead of the unsent marker. For example, the startup call
    // setControlFlag(1, false) clears bit 1 of 0 and sends the single byte 0x00.
    quint16 flags = m_controlFlags == ControlFlagsUnsent ? 0 : m_controlFlags;
    // A bit of 16 or more changes nothing, but the current flags are still stored and sent.
    if (bit < 16) {
        if (on)
            flags |= quint16(1u << bit);
        else
            flags &= quint16(~(1u << bit));
    }
    m_controlFlags = flags;
    // Only the low byte of the flags goes into the telegram.
    onSendTelegramToMainControl(CmdControlFlags, QByteArray(1, char(flags & 0xFF)));
}

quint16 TelegramManager::controlFlags() const
{
    return m_controlFlags;
}

quint32 TelegramManager::crc32Value() const
{
    return m_crc32Value;
}

void TelegramManager::onTelegramArrived(rimoTelegram telegram)
{
    // Any telegram proves the bus is alive, whoever sent it.
    ApplicationController* app = ApplicationController::instance();
    app->deviceController().setCommToControlUnitFailed(false);
    app->restartCommTimer();

    switch (telegram.senderAddress()) {
    case BluetoothControllerAddress:
        // An empty decoder function, as a test may set, skips decoding for that sender.
        if (m_decoders.bluetoothController)
            m_decoders.bluetoothController(this, telegram);
        break;
    case AudioControllerAddress:
        if (m_decoders.audioController)
            m_decoders.audioController(this, telegram);
        break;
    case MainControlAddress:
        if (m_decoders.mainControl)
            m_decoders.mainControl(this, telegram);
        break;
    default:
        break;
    }
}

void TelegramManager::onErrorTelegram(QString error)
{
    qCDebug(lcManager).noquote() << error;
}

QString TelegramManager::crc32Text(quint32 value)
{
    // The value is padded to 8 lowercase hex digits. For example, 0x1a2b gives "00001a2b".
    return QStringLiteral("%1").arg(value, 8, 16, QLatin1Char('0'));
}

void TelegramManager::onCrc32ThreadFinished(uint32_t crc32Val)
{
    m_crc32Value = crc32Val;
    // The flag tells a zero checksum apart from one that has not been computed yet.
    m_crc32Known = true;
    // Only an existing application controller gets the text here; it takes
    // it over itself when it is created later. Creating it from here, while
    // the panel still waits for the appliance type, would send the first
    // requests of its controllers before the send path exists.
    if (ApplicationController* app = ApplicationController::existingInstance())
        app->softwareLicenseInfoController().setCrcHash(crc32Text(crc32Val));
}

void TelegramManager::onCalculateCrc32Error(QString error)
{
    qCWarning(lcManager).noquote() << "Error on calculating crc value: " + error;
}

void TelegramManager::onSendRequestTelegrams()
{
    // Runs once, on the first timeout. The timer is stopped and scheduled for deletion, and the
    // pointer is cleared so that a later call sends again without touching the timer.
    setControlFlag(1, false);
    if (m_requestTimer) {
        m_requestTimer->stop();
        m_requestTimer->deleteLater();
        m_requestTimer = nullptr;
    }
}
