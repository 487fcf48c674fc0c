#include "controlserver.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace bussim {

ControlServer::ControlServer(Handler handler, int maxLineLength, QObject* parent)
    : QObject(parent), m_handler(std::move(handler)), m_maxLineLength(maxLineLength)
{}

ControlServer::~ControlServer()
{
    close();
}

bool ControlServer::listen(const QString& path, QString* error)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QLocalServer::removeServer(path);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(path)) {
        *error = m_server->errorString();
        delete m_server;
        m_server = nullptr;
        return false;
    }
    m_path = path;
    connect(m_server, &QLocalServer::newConnection, this, &ControlServer::onNewConnection);
    return true;
}

void ControlServer::enableStdin()
{
    // Only a terminal we own: a simulator started in the background of an
    // interactive shell would be stopped (SIGTTIN) by reading it.
    if (!::isatty(STDIN_FILENO) || m_stdin || ::tcgetpgrp(STDIN_FILENO) != ::getpgrp())
        return;
    std::signal(SIGTTIN, SIG_IGN);
    m_stdin = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
    connect(m_stdin, &QSocketNotifier::activated, this, &ControlServer::onStdinReadable);
}

void ControlServer::close()
{
    const auto sockets = m_clients.keys();
    for (QLocalSocket* s : sockets) {
        s->disconnect(this);
        s->abort();
        s->deleteLater();
    }
    m_clients.clear();
    if (m_server) {
        m_server->close();
        delete m_server;
        m_server = nullptr;
        QLocalServer::removeServer(m_path);
    }
    delete m_stdin;
    m_stdin = nullptr;
}

QStringList ControlServer::takeLines(QByteArray& buffer, bool& discarding, int maxLines)
{
    // One pass over the buffer and one removal at the end: a single write of
    // thousands of lines must not cost a copy of the rest per line.
    QStringList answers;
    int start = 0;
    int taken = 0;
    for (;;) {
        if (maxLines >= 0 && taken == maxLines) {
            // More complete lines may follow: no overlong check yet.
            buffer.remove(0, start);
            return answers;
        }
        const int nl = buffer.indexOf('\n', start);
        if (nl < 0)
            break;
        const int end = (nl > start && buffer.at(nl - 1) == '\r') ? nl - 1 : nl;
        const int length = end - start;
        const int lineStart = start;
        start = nl + 1;
        ++taken;
        if (discarding) {
            // The tail of an overlong line: already answered.
            discarding = false;
            continue;
        }
        if (length > m_maxLineLength) {
            answers << QStringLiteral("error line too long");
            continue;
        }
        // Every line gets its answer, a blank one too (the handler refuses
        // it), so a client can count answers against its lines.
        answers << m_handler(QString::fromUtf8(buffer.constData() + lineStart, length));
    }
    buffer.remove(0, start);
    if (buffer.size() > m_maxLineLength) {
        if (!discarding)
            answers << QStringLiteral("error line too long");
        discarding = true;
        buffer.clear();
    }
    return answers;
}

void ControlServer::onNewConnection()
{
    while (QLocalSocket* s = m_server->nextPendingConnection()) {
        m_clients.insert(s, Client());
        connect(s, &QLocalSocket::readyRead, this, [this, s] { onSocketReadable(s); });
        connect(s, &QLocalSocket::disconnected, this, [this, s] {
            m_clients.remove(s);
            s->deleteLater();
        });
    }
}

void ControlServer::onSocketReadable(QLocalSocket* socket)
{
    // Everything that has arrived is answered, however it was split; nothing
    // here ever waits for the client to read.
    auto it = m_clients.find(socket);
    if (it == m_clients.end())
        return;
    if (it->buffer.size() < ReadChunk)
        it->buffer += socket->read(ReadChunk);
    // The handler may end the program; answer before anything else happens.
    const QStringList answers = takeLines(it->buffer, it->discarding, LinesPerTurn);
    QByteArray out;
    for (const QString& a : answers)
        out += a.toUtf8() + '\n';
    if (!out.isEmpty()) {
        socket->write(out);
        socket->flush();
    }
    if (socket->bytesToWrite() > MaxUnreadAnswers) {
        // A client that sends without reading its answers would make us
        // hold them without end.
        std::fprintf(stderr, "rimo-bussim: control client dropped, %lld bytes of answers unread\n",
                     static_cast<long long>(socket->bytesToWrite()));
        m_clients.remove(socket);
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
        return;
    }
    // The rest in the next turn of the event loop: no new readyRead comes
    // for bytes that are already buffered.
    // Looked up again: a command (quit) may have closed every client.
    const auto again = m_clients.constFind(socket);
    if (again != m_clients.constEnd() &&
        (socket->bytesAvailable() > 0 || again->buffer.contains('\n'))) {
        QMetaObject::invokeMethod(
            this, [this, socket] { onSocketReadable(socket); }, Qt::QueuedConnection);
    }
}

void ControlServer::onStdinReadable()
{
    char buf[1024];
    const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
    if (n <= 0) {
        m_stdin->setEnabled(false);
        return;
    }
    m_stdinClient.buffer.append(buf, int(n));
    const QStringList answers = takeLines(m_stdinClient.buffer, m_stdinClient.discarding);
    for (const QString& a : answers)
        std::fprintf(stdout, "%s\n", a.toUtf8().constData());
    std::fflush(stdout);
}

} // namespace bussim
