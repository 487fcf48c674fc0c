/*
 * Collects the bytes of one local-socket connection until they can be judged as a registration
 * request, then emits requestJudged exactly once. The deadline, a grace period after a Register
 * judgement, disconnection or a full buffer ends the wait; after the report every handler returns
 * at once.
 */
#include "rimopendingrequest.h"

#include <QLocalSocket>

rimoPendingRequest::rimoPendingRequest(QLocalSocket* socket, QObject* parent)
    : QObject(parent), m_socket(socket)
{
    m_deadline.setSingleShot(true);
    m_grace.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, &rimoPendingRequest::onFinal);
    connect(&m_grace, &QTimer::timeout, this, &rimoPendingRequest::onFinal);
    connect(m_socket, &QLocalSocket::readyRead, this, &rimoPendingRequest::onReadyRead);
    connect(m_socket, &QLocalSocket::disconnected, this, &rimoPendingRequest::onFinal);
    // Qt would otherwise buffer whatever a sender pushes, without end.
    m_socket->setReadBufferSize(MaxBytes);
    m_deadline.start(DeadlineMs);
    // Bytes may already be buffered when the connection is handed over.
    QMetaObject::invokeMethod(this, &rimoPendingRequest::onReadyRead, Qt::QueuedConnection);
}

void rimoPendingRequest::onReadyRead()
{
    if (m_reported) {
        return;
    }
    // Reads at most what still fits below MaxBytes, so m_bytes never grows past it.
    m_bytes += m_socket->read(MaxBytes - m_bytes.size());
    if (m_bytes.size() >= MaxBytes) {
        report(RimoRegistrationRequest::judge(m_bytes, true));
        return;
    }
    const RimoRegistrationRequest result = RimoRegistrationRequest::judge(m_bytes, false);
    switch (result.kind) {
    case RimoRegistrationRequest::Incomplete:
        break;
    case RimoRegistrationRequest::Register:
        // A Register judgement is not reported at once; the grace timer starts only once, and it
        // or the deadline ends the wait.
        if (!m_grace.isActive())
            m_grace.start(GraceMs);
        break;
    default:
        report(result);
        break;
    }
}

void rimoPendingRequest::onFinal()
{
    if (m_reported) {
        return;
    }
    m_bytes += m_socket->read(MaxBytes - m_bytes.size());
    report(RimoRegistrationRequest::judge(m_bytes, true));
}

void rimoPendingRequest::report(const RimoRegistrationRequest& result)
{
    m_reported = true;
    m_deadline.stop();
    m_grace.stop();
    // Drops every connection from the socket to this object, so later readyRead or disconnected
    // signals no longer reach it.
    m_socket->disconnect(this);
    emit requestJudged(this, result);
}
