/*
 * Runs the local registration server, turns each accepted connection into a waiting request and
 * each judged registration into a client whose comm client is registered on the bus. Waiting
 * requests live in m_pending and registered clients in m_clients; each list entry is removed
 * before its object is deleted. At start the broker also registers its own comm client under a
 * temporary address and asks the configuration controller for three paragraphs over a loopback UDP
 * socket. When the single-shot timer runs out, lcdenv is updated; a changed configuration rewrites
 * the service files and reboots, and the temporary client and socket are released.
 */
#include "rimotelegrambroker.h"

#include "brokerpath.h"
#include "rimocommclient.h"
#include "rimopendingrequest.h"
#include "rimotelegramclient.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDebug>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSettings>
#include <QUdpSocket>

namespace {

const char* const ServerName = "rimoTelegramBroker";

// Little-endian, low byte first: paragraph 0x1234 gives the bytes 34 12. parseConfig decodes the
// paragraph of a report in the same order.
QByteArray paragraphData(quint16 paragraph)
{
    QByteArray data;
    data.append(static_cast<char>(paragraph & 0xFF));
    data.append(static_cast<char>(paragraph >> 8));
    return data;
}

} // namespace

rimoTelegramBroker::rimoTelegramBroker(QObject* parent) : QObject(parent), m_commControl(nullptr)
{
    // A server file left behind would make listen fail, so it is removed first.
    QLocalServer::removeServer(QLatin1String(ServerName));
    connect(&m_server, &QLocalServer::newConnection, this, &rimoTelegramBroker::onNewConnection);
    if (m_server.listen(QLatin1String(ServerName))) {
        qInfo() << "Broker listening";
    } else {
        // qFatal ends the process: without its registration socket the broker has nothing to
        // serve.
        qFatal("Unable to start listening, server reports: %s", qPrintable(m_server.errorString()));
    }
    connect(&m_listenCheck, &QTimer::timeout, this, &rimoTelegramBroker::checkListening);
    m_listenCheck.start(ListenCheckMs);

    m_tidCounter = 0;
    // The address is both the sender and the only receiver address of the broker's own comm
    // client.
    m_temporaryAddress = temporaryAddressFor(m_commControl.getDBM());
    qInfo() << "using" << int(m_temporaryAddress) << "as temporary address";

    // For example, a first free port of 8081 and address 0xC8 (200) give 8281; the modulo keeps
    // the sum within 16 bits.
    m_portIn = static_cast<quint16>((findFreePort(8080) + m_temporaryAddress) % 65536);
    // Requests are written to m_portIn and reports are read on portOut, the two ports the own comm
    // client is given.
    const quint16 portOut = findFreePort(m_portIn);
    m_configSocket = new QUdpSocket(this);
    m_configSocket->bind(QHostAddress::LocalHost, portOut);
    // It has no parent because it is unregistered and deleted by hand, in finishConfiguration or
    // in the destructor.
    m_ownClient = new rimoCommClient(m_temporaryAddress, QByteArray(1, char(m_temporaryAddress)),
                                     m_portIn, portOut, nullptr);

    connect(m_configSocket, &QUdpSocket::readyRead, this, &rimoTelegramBroker::parseConfig);
    m_confTimer.setSingleShot(true);
    connect(&m_confTimer, &QTimer::timeout, this, &rimoTelegramBroker::onConfTimeout);

    m_commControl.registerCommClient(*m_ownClient);
    // Nothing is sent yet. The first timeout sends the first round of requests, so at most
    // ConfRequestCycles rounds go out.
    m_confTimer.start(ConfTimeoutMs);
    m_fileWriter.writeVantoService();
}

rimoTelegramBroker::~rimoTelegramBroker()
{
    if (m_server.isListening()) {
        m_server.close();
    }
    qDeleteAll(m_pending);
    m_pending.clear();
    if (m_ownClient) {
        m_commControl.unregisterCommClient(*m_ownClient);
        delete m_ownClient;
        m_ownClient = nullptr;
    }
    // Each comm client is unregistered before its client is deleted, because the client's
    // destructor deletes the comm client.
    for (rimotelegramclient* client : qAsConst(m_clients)) {
        m_commControl.unregisterCommClient(*client->commClient());
        delete client;
    }
    m_clients.clear();
}

uchar rimoTelegramBroker::temporaryAddressFor(uchar dbm)
{
    // Any DBM other than 1, including 0, gives 0xC8.
    return dbm == 1 ? 0x94 : 0xC8;
}

quint16 rimoTelegramBroker::findFreePort(quint16 start)
{
    const auto isFree = [](quint16 port) {
        QUdpSocket probe;
        // Without DontShareAddress a port held by another socket with
        // SO_REUSEADDR could be taken for free.
        const bool bound =
            probe.bind(QHostAddress::LocalHost, port, QAbstractSocket::DontShareAddress);
        probe.close();
        return bound;
    };
    // For start 65535 there is nothing above it, so the search runs downward instead. A found port
    // never equals start, which is why callers treat start as the sign of failure. Port 0 is never
    // tried.
    if (start != 65535) {
        for (quint32 port = quint32(start) + 1; port <= 65534; ++port) {
            if (isFree(quint16(port))) {
                return quint16(port);
            }
        }
        return start;
    }
    for (quint16 port = 65534; port >= 1; --port) {
        if (isFree(port)) {
            return port;
        }
    }
    return start;
}

QString rimoTelegramBroker::hexForLog(const QByteArray& bytes, int shown)
{
    // With 100 bytes and shown 64, the result is the first 64 bytes in hex followed by " ... (100
    // bytes)".
    if (bytes.size() <= shown) {
        return QString::fromLatin1(bytes.toHex(' '));
    }
    return QString::fromLatin1(bytes.left(shown).toHex(' ')) +
           QStringLiteral(" ... (%1 bytes)").arg(bytes.size());
}

void rimoTelegramBroker::checkListening()
{
    // After a failed accept Qt closes the listening socket and removes its
    // file, but still reports the server as listening (and its descriptor
    // cannot be asked for then): the file tells. It also catches a file
    // removed by someone else.
    if (m_server.isListening() && QFileInfo::exists(m_server.fullServerName())) {
        return;
    }
    qWarning().noquote() << "registration server stopped listening:" << m_server.errorString()
                         << "- listening again";
    m_server.close();
    // Most likely out of descriptors: the oldest waiting connections go
    // first, so that the server and the next registration get theirs.
    for (int n = (m_pending.size() + 1) / 2; n > 0 && !m_pending.isEmpty(); --n) {
        dropPending(m_pending.first());
    }
    QLocalServer::removeServer(QLatin1String(ServerName));
    // On failure nothing more happens here; the timer calls this again after ListenCheckMs.
    if (!m_server.listen(QLatin1String(ServerName))) {
        qWarning().noquote() << "Unable to start listening, server reports:"
                             << m_server.errorString();
    } else {
        qInfo() << "Broker listening";
    }
}

// The request leaves the list and is deleted before its socket is aborted. Otherwise the abort's
// signals could still reach the request and make it report a connection that is already dropped.
void rimoTelegramBroker::dropPending(rimoPendingRequest* request)
{
    m_pending.removeOne(request);
    QLocalSocket* socket = request->socket();
    request->disconnect(this);
    delete request;
    socket->abort();
    socket->deleteLater();
}

void rimoTelegramBroker::onNewConnection()
{
    qInfo() << "New Connection!";
    while (m_server.hasPendingConnections()) {
        QLocalSocket* socket = m_server.nextPendingConnection();
        // The 65th connection evicts the oldest before it is appended, so the list never holds
        // more than MaxPendingRequests.
        if (m_pending.size() >= MaxPendingRequests) {
            // A real client writes its request at once, so the oldest
            // silent one is the one to give up.
            dropPending(m_pending.first());
            qInfo() << "dropped the oldest waiting connection;" << m_pending.size()
                    << "still waiting";
        }
        // The request is collected in the background; a silent connection
        // must never hold up the relaying of the registered clients.
        auto* request = new rimoPendingRequest(socket, this);
        m_pending.append(request);
        connect(request, &rimoPendingRequest::requestJudged, this,
                &rimoTelegramBroker::onRequestJudged);
    }
}

void rimoTelegramBroker::onRequestJudged(rimoPendingRequest* request,
                                         const RimoRegistrationRequest& result)
{
    m_pending.removeOne(request);
    // The signal is being emitted from the request, so its deletion is deferred; its socket and
    // bytes can still be read in this slot.
    request->deleteLater();
    QLocalSocket* socket = request->socket();

    switch (result.kind) {
    case RimoRegistrationRequest::Register:
        // The socket passes to the new client or is disposed of in registerClient, so the return
        // skips the close below.
        registerClient(socket, result);
        return;
    case RimoRegistrationRequest::Unregister:
        // Every client with that address is removed.
        removeClient(result.address);
        break;
    default:
        qInfo().noquote() << "controlserver got garbage:"
                          << hexForLog(request->bytes(), LoggedGarbageBytes);
        break;
    }
    // Not answered and never used again: close it instead of keeping it
    // until the broker ends.
    socket->disconnectFromServer();
    socket->deleteLater();
}

void rimoTelegramBroker::registerClient(QLocalSocket* socket,
                                        const RimoRegistrationRequest& request)
{
    if (socket->state() != QLocalSocket::ConnectedState) {
        // The requester is gone already; a client for it would never die.
        qInfo() << "dropped a connection attempt";
        socket->deleteLater();
        return;
    }
    // The port the requester named is the start of the search, and getting it back means no free
    // port was found.
    const quint16 portIn = findFreePort(request.port);
    if (portIn == request.port) {
        qCritical() << "unable to find free port";
        socket->disconnectFromServer();
        socket->deleteLater();
        return;
    }
    // The client takes the socket: it clears the socket's parent and deletes the socket with
    // itself.
    auto* client = new rimotelegramclient(request.address, socket, portIn, request.port,
                                          request.receiverAddresses, nullptr);
    if (addClient(client)) {
        QByteArray answer;
        // The answer is big-endian, unlike the paragraph bytes: port 8281 gives 0x20 0x59.
        answer.append(static_cast<char>(portIn >> 8));
        answer.append(static_cast<char>(portIn & 0xFF));
        // Written by the event loop; the answer is tiny and never waited for.
        socket->write(answer);
        socket->flush();
        connect(client, &rimotelegramclient::connctionDied, this,
                &rimoTelegramBroker::onConnectionDied);
        qInfo() << "added client with addr" << int(request.address);
    } else {
        // Deleting the client also closes and deletes the socket.
        delete client;
        qInfo() << "dropped a connection attempt";
    }
}

bool rimoTelegramBroker::addClient(rimotelegramclient* client)
{
    // Any earlier registration of the same address is removed first, even when registering the new
    // one then fails.
    removeClient(client->address());
    if (m_commControl.registerCommClient(*client->commClient())) {
        m_clients.append(client);
        return true;
    }
    qWarning() << "could not register client with address" << int(client->address());
    return false;
}

void rimoTelegramBroker::removeClient(uchar address)
{
    // The index only advances past entries that are kept, because takeAt moves the following
    // entries down.
    for (int i = 0; i < m_clients.size();) {
        if (m_clients.at(i)->address() == address) {
            discardClient(m_clients.takeAt(i), false);
        } else {
            ++i;
        }
    }
}

void rimoTelegramBroker::discardClient(rimotelegramclient* client, bool deferDelete)
{
    const uchar address = client->address();
    m_commControl.unregisterCommClient(*client->commClient());
    // A deferred delete is needed when the call comes from the client's own signal.
    if (deferDelete) {
        client->deleteLater();
    } else {
        delete client;
    }
    qInfo() << "removed client with address" << int(address);
}

void rimoTelegramBroker::onConnectionDied(rimotelegramclient* c)
{
    qInfo() << "connection for client with address" << int(c->address()) << "has died";
    // Only this client goes, and only after the signal has returned; a newer
    // registration of the same address stays.
    if (m_clients.removeOne(c)) {
        discardClient(c, true);
    }
}

void rimoTelegramBroker::sendConfigRequest(quint16 paragraph)
{
    // m_tidCounter is a uchar, so it wraps from 255 to 0.
    const rimoTelegram telegram(m_tidCounter++, ConfigControllerAddress, m_temporaryAddress,
                                CommandParameterRequest, paragraphData(paragraph));
    QByteArray datagram = telegram.getTelegram();
    // The transaction id travels as one extra byte after the telegram, and parseConfig strips the
    // same byte from each report.
    datagram.append(static_cast<char>(telegram.getTId()));
    m_configSocket->writeDatagram(datagram, QHostAddress::LocalHost, m_portIn);
}

void rimoTelegramBroker::parseConfig()
{
    if (!m_configSocket) {
        return;
    }
    while (m_configSocket->hasPendingDatagrams()) {
        QByteArray datagram(65535, Qt::Uninitialized);
        const qint64 size = m_configSocket->readDatagram(datagram.data(), datagram.size());
        if (size <= 0) {
            continue;
        }
        datagram.truncate(int(size));
        // size is at least 1 here, so back() exists.
        const auto tid = static_cast<uchar>(datagram.back());
        datagram.chop(1);
        const rimoTelegram telegram(tid, datagram);
        if (!telegram.isValid() || telegram.senderAddress() != ConfigControllerAddress ||
            telegram.command() != CommandParameterReport) {
            continue;
        }
        const QByteArray data = telegram.data();
        if (data.size() < 2) {
            qInfo() << "got a configuration paragraph response telegram from config controller "
                       "with length < 2";
            continue;
        }
        // The data holds two paragraph bytes, low byte first, then the value byte.
        if (data.size() < 3) {
            // Without a value byte the next byte would be the CRC.
            qInfo() << "got a configuration paragraph response telegram without value byte";
            continue;
        }
        const quint16 paragraph =
            quint16(uchar(data.at(0))) | quint16(quint16(uchar(data.at(1))) << 8);
        if (m_config.applyParagraph(paragraph, uchar(data.at(2)), m_commControl.getDBM())) {
            // Only an applied paragraph rearms the timer, so a run of reports keeps pushing the
            // finish back.
            m_confTimer.start(ConfTimeoutMs);
        }
    }
}

void rimoTelegramBroker::onConfTimeout()
{
    // With ConfRequestCycles at 3, timeouts one to three each send a round and rearm the timer;
    // the fourth timeout finishes. Once all paragraphs are in, the next timeout finishes.
    if (m_config.paragraphFlags != RimoDisplayConfiguration::AllParagraphs &&
        m_retryCount < ConfRequestCycles) {
        ++m_retryCount;
        sendConfigRequest(RimoDisplayConfiguration::ParagraphDualDisplay);
        sendConfigRequest(RimoDisplayConfiguration::ParagraphFirstDisplay);
        sendConfigRequest(RimoDisplayConfiguration::ParagraphSecondDisplay);
        m_confTimer.start(ConfTimeoutMs);
        return;
    }
    finishConfiguration();
}

void rimoTelegramBroker::finishConfiguration()
{
    m_confTimer.stop();
    QString lcdenvPath;
    if (m_bootPartMounter.mount()) {
        lcdenvPath = m_bootPartMounter.rootPath() + QLatin1String("/lcdenv");
    } else {
        qWarning() << "Could not mount!";
        lcdenvPath = brokerPath(QStringLiteral("/lcdenv"));
    }

    {
        QSettings lcdenv(lcdenvPath, QSettings::IniFormat);
        const bool changed = m_config.updateLcdenv(lcdenv);
        if (changed) {
            qDebug() << "CHANGED: "
                     << "true";
            lcdenv.sync();
            const bool dual = m_config.dualDisplay != 0;
            const bool dbmIs2 = m_commControl.getDBM() == 2;
            // The service files are rewritten before the reboot request, so the next boot starts
            // with them.
            m_fileWriter.writeExternalService(dual, dbmIs2, m_config.displayVariant);
            m_fileWriter.writeInternalService(dual, dbmIs2);
            requestReboot();
        }
    }
    m_bootPartMounter.unmount();

    if (m_ownClient) {
        m_commControl.unregisterCommClient(*m_ownClient);
        delete m_ownClient;
        m_ownClient = nullptr;
    }
    // parseConfig checks for this null, so a readyRead that is already queued does nothing.
    delete m_configSocket;
    m_configSocket = nullptr;
    qInfo() << "released temporary address" << int(m_temporaryAddress);
}

void rimoTelegramBroker::requestReboot()
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.systemd1"), QStringLiteral("/org/freedesktop/systemd1"),
        QStringLiteral("org.freedesktop.systemd1.Manager"), QStringLiteral("Reboot"));
    // The call blocks until systemd replies or the bus times out.
    QDBusConnection::systemBus().call(call);
}
