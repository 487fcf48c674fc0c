/*
 * Simulates the board end of the serial line. open builds the line peer with two hooks that run on
 * its thread: onEvent for each received block and onTick every 20 ms. Each good block goes into
 * the block store. Each valid telegram the store completes is recorded with its time and header
 * TId, then passed to the current responder, whose answers go back on the line with this peer's
 * DBM. The mutex guards the received list, responder, paragraph table and hold flag, which the
 * test thread and the peer thread share.
 */
#include "testbuspeer.h"

#include <QSet>

TestBusPeer::TestBusPeer(uchar dbm) : m_dbm(dbm)
{
    m_clock.start();
    m_responder = [this](const rimoTelegram& request) {
        QList<rimoTelegram> answers;
        const QByteArray data = request.data();
        if (request.receiverAddress() != 0x08 || request.command() != 0x89 || data.size() < 2) {
            return answers;
        }
        // Little-endian paragraph number: data ec 00 gives 236, so with the table {236: 1} the
        // answer carries ec 00 01.
        const quint16 paragraph = quint16(uchar(data.at(0)) | (uchar(data.at(1)) << 8));
        // The test thread may replace the table at any time through answerParagraphs.
        QMutexLocker lock(&m_mutex);
        if (m_paragraphs.contains(paragraph)) {
            answers << rimoTelegram(0, request.senderAddress(), 0x08, 0x09,
                                    data.left(2) +
                                        QByteArray(1, char(m_paragraphs.value(paragraph))));
        }
        return answers;
    };
}

TestBusPeer::~TestBusPeer()
{
    // Its thread calls back into this object: stop it first.
    m_line.reset();
}

void TestBusPeer::answerParagraphs(const QMap<quint16, uchar>& values)
{
    QMutexLocker lock(&m_mutex);
    m_paragraphs = values;
}

void TestBusPeer::setResponder(const Responder& responder)
{
    QMutexLocker lock(&m_mutex);
    m_responder = responder;
}

void TestBusPeer::holdConfiguration(bool on)
{
    QMutexLocker lock(&m_mutex);
    m_hold = on;
}

bool TestBusPeer::open()
{
    PtyLinePeer::Hooks hooks;
    hooks.event = [this](PtyLinePeer& line, const PtyLinePeer::Received& event) {
        onEvent(line, event);
    };
    hooks.tick = [this](PtyLinePeer& line) { onTick(line); };
    hooks.tickMs = 20;
    m_line = std::make_unique<PtyLinePeer>(hooks);
    // False if the pseudo-terminal did not open or linkDefault failed.
    return m_line->isOpen() && m_line->linkDefault();
}

void TestBusPeer::onTick(PtyLinePeer& line)
{
    // The broker learns the DBM from the first transmission start it sees
    // after opening the line; repeat it until the broker has spoken. A
    // telegram to an address nobody listens to.
    if (line.bytesRead() == 0) {
        line.sendTelegram(rimoTelegram(0x01, 0x01, 0x08, 0x00, QByteArray()), m_dbm);
    }
    bool hold;
    {
        QMutexLocker lock(&m_mutex);
        hold = m_hold;
    }
    if (hold) {
        // Reports paragraph 236 to the broker's temporary address for this DBM (0x94 on DBM 1,
        // 0xC8 otherwise).
        const uchar temp = m_dbm == 1 ? 0x94 : 0xC8;
        line.sendTelegram(rimoTelegram(0, temp, 0x08, 0x09, QByteArray::fromHex("ec0000")), m_dbm);
    }
}

void TestBusPeer::onEvent(PtyLinePeer& line, const PtyLinePeer::Received& event)
{
    // The line peer has answered already: ACK for a good block, NAK otherwise.
    if (event.kind != rimolink::ScanEvent::Block ||
        rimolink::checkBlock(event.block) != rimolink::BlockCheck::Good) {
        return;
    }
    const QByteArray raw = rimolink::blockToRawBlock(event.block);
    const auto added = m_store.addBlock(raw, nowMs());
    // While the store has no complete telegram, or the one it has is invalid, nothing is recorded
    // or answered.
    if (!added.telegram || !added.telegram->isValid()) {
        return;
    }
    const rimoTelegram telegram = *added.telegram;
    Responder responder;
    {
        QMutexLocker lock(&m_mutex);
        m_received.append({telegram, nowMs(), rimolink::rawTId(raw)});
        // Copied under the lock and called outside it, so a responder that takes time does not
        // block the test thread.
        responder = m_responder;
    }
    for (const rimoTelegram& answer : responder(telegram)) {
        line.sendTelegram(answer, m_dbm);
    }
}

void TestBusPeer::send(const rimoTelegram& telegram)
{
    if (m_line) {
        m_line->sendTelegram(telegram, m_dbm);
    }
}

QList<TestBusPeer::Received> TestBusPeer::received() const
{
    QMutexLocker lock(&m_mutex);
    return m_received;
}

int TestBusPeer::countReceived(const std::function<bool(const rimoTelegram&)>& match) const
{
    QMutexLocker lock(&m_mutex);
    QSet<QByteArray> seen;
    for (const Received& r : m_received) {
        if (match(r.telegram)) {
            // A link-layer repeat has the same TId byte and telegram bytes, so it collapses into
            // one entry; identical bytes under a different TId count twice.
            seen.insert(QByteArray(1, char(r.busTid)) + r.telegram.getTelegram());
        }
    }
    return seen.size();
}
