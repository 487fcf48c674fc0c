/*
 * Supports the broker tests with three pieces: a VANTO_ROOT guard, a private D-Bus system bus run
 * by a support script, and the broker daemon as a child process. PrivateSystemBus::start reads the
 * bus address from the script's output and exports it. System-bus calls made afterwards, including
 * the mock calls on the UDisks2 double, therefore reach the private bus. BrokerProcess collects
 * merged output into m_log through log(), which both stop() and waitForLog() call.
 */
#include "brokertestsupport.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

QString vantoRoot()
{
    return QString::fromLocal8Bit(qgetenv("VANTO_ROOT"));
}

void requirePrivateRoot()
{
    const QString root = vantoRoot();
    // canonicalPath resolves symlinks and "..", so a root such as "/tmp/.." is also caught.
    if (root.isEmpty() || QDir(root).canonicalPath() == QDir::rootPath()) {
        qFatal("VANTO_ROOT must name a private root (run through tests/run-isolated)");
    }
}

bool PrivateSystemBus::start()
{
    // The bus directory also holds the doubles' log files read below.
    m_dir = vantoRoot() + QStringLiteral("/run/test-bus");
    QProcess script;
    script.start(QStringLiteral(SUPPORT_DIR "/private-system-bus"), {"start", m_dir});
    // A timeout after 20 s or a non-zero exit prints the script's stderr.
    if (!script.waitForFinished(20000) || script.exitCode() != 0) {
        qWarning().noquote() << script.readAllStandardError();
        return false;
    }
    const QString out = QString::fromUtf8(script.readAllStandardOutput());
    // Takes the first shell-quoted assignment of the address found in stdout.
    const QRegularExpression re(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS='([^']+)'"));
    const auto match = re.match(out);
    if (!match.hasMatch()) {
        return false;
    }
    m_address = match.captured(1);
    // Processes started after this, such as the broker, inherit the address through the
    // environment.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", m_address.toLocal8Bit());
    m_running = true;
    return true;
}

void PrivateSystemBus::stop()
{
    // m_running is set only by a successful start, so stopping after a failed start skips the
    // script.
    if (!m_running) {
        return;
    }
    m_running = false;
    QProcess::execute(QStringLiteral(SUPPORT_DIR "/private-system-bus"), {"stop", m_dir});
}

static QByteArray readAll(const QString& path)
{
    QFile f(path);
    // A missing log reads as empty, which gives rebootCalls() a result of 0.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray PrivateSystemBus::udisksLog() const
{
    return readAll(m_dir + "/udisks2.log");
}

QByteArray PrivateSystemBus::systemdLog() const
{
    return readAll(m_dir + "/systemd.log");
}

int PrivateSystemBus::rebootCalls() const
{
    int n = 0;
    const QList<QByteArray> lines = systemdLog().split('\n');
    for (const QByteArray& line : lines) {
        // Lines such as "... Reboot" count and a trailing empty line does not; a log of one Reboot
        // and one PowerOff line gives 1.
        n += line.endsWith(" Reboot") ? 1 : 0;
    }
    return n;
}

QString PrivateSystemBus::blockPath(const QString& name)
{
    return QStringLiteral("/org/freedesktop/UDisks2/block_devices/") + name;
}

static bool mockCall(const QString& method, const QVariantList& args)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.UDisks2"), QStringLiteral("/org/freedesktop/UDisks2"),
        QStringLiteral("org.freedesktop.DBus.Mock"), method);
    call.setArguments(args);
    const QDBusMessage reply = QDBusConnection::systemBus().call(call);
    // Any D-Bus error reply logs the method name with its message.
    if (reply.type() != QDBusMessage::ReplyMessage) {
        qWarning().noquote() << method << reply.errorMessage();
        return false;
    }
    return true;
}

bool PrivateSystemBus::addFilesystem(const QString& name, const QString& device,
                                     const QString& mountDir, const QString& uuid, bool mounted)
{
    return mockCall(QStringLiteral("AddFilesystem"), {name, device, mountDir, uuid, mounted});
}

bool PrivateSystemBus::addBlock(const QString& name, const QString& device)
{
    return mockCall(QStringLiteral("AddBlock"), {name, device});
}

bool PrivateSystemBus::announce(const QString& name)
{
    // Sent as a typed object path, not a string.
    return mockCall(QStringLiteral("Announce"),
                    {QVariant::fromValue(QDBusObjectPath(blockPath(name)))});
}

bool PrivateSystemBus::removeObject(const QString& name)
{
    return mockCall(QStringLiteral("RemoveObject"),
                    {QVariant::fromValue(QDBusObjectPath(blockPath(name)))});
}

bool BrokerProcess::start(const QStringList& wrapper)
{
    m_log.clear();
    // Merging the channels makes readAll() return stdout and stderr together.
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    if (wrapper.isEmpty()) {
        m_process.start(QStringLiteral(BROKER_BIN), QStringList());
    } else {
        // The first entry is the program, and the broker binary is appended after the wrapper's
        // own options.
        m_process.start(wrapper.first(), wrapper.mid(1) << QStringLiteral(BROKER_BIN));
    }
    return m_process.waitForStarted(5000);
}

qint64 BrokerProcess::residentKb() const
{
    QFile status(QStringLiteral("/proc/%1/status").arg(m_process.processId()));
    // The pid is 0 once the process has stopped, hence the state check.
    if (m_process.state() == QProcess::NotRunning || !status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            // From a line like "VmRSS:     1234 kB", mid(6) trimmed gives "1234 kB" and the first
            // field gives 1234.
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
        }
    }
    return -1;
}

void BrokerProcess::stop()
{
    if (m_process.state() == QProcess::NotRunning) {
        return;
    }
    // Sends SIGTERM and waits up to 3 s, then uses SIGKILL.
    m_process.terminate();
    if (!m_process.waitForFinished(3000)) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
    // Collects the last output before the process ends, so log() still holds it.
    log();
}

QByteArray BrokerProcess::log()
{
    // readAll empties QProcess's buffer, so m_log keeps everything since start().
    m_log += m_process.readAll();
    return m_log;
}

bool BrokerProcess::waitForLog(const QByteArray& text, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!log().contains(text)) {
        if (deadline.hasExpired() || m_process.state() == QProcess::NotRunning) {
            return log().contains(text);
        }
        // qWait runs the event loop, which lets QProcess read new output; the log is rechecked
        // every 5 ms.
        QTest::qWait(5);
    }
    return true;
}
