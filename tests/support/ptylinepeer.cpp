/*
 * Plays the far end of a serial line on a raw pseudo-terminal. The constructor opens the pty and
 * starts run() on a thread of its own. That thread polls the master side, feeds each chunk read to
 * the scanner, and answers each block by the atomic policy. It then calls the event hook, appends
 * the record under m_mutex and wakes waitFor. Test-thread writes, answers and beacon starts all go
 * through write(), which holds m_writeMutex so one call's bytes leave unbroken.
 */
#include "ptylinepeer.h"

#include <QtGlobal>

#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

PtyLinePeer::PtyLinePeer() : PtyLinePeer(Hooks()) {}

PtyLinePeer::PtyLinePeer(Hooks hooks) : m_hooks(std::move(hooks))
{
    QString error;
    // When opening fails no thread is started, so hangUp's joinable check skips the join.
    if (!bussim::openRawPty(&m_pty, &error)) {
        qWarning("PtyLinePeer: %s", qPrintable(error));
        return;
    }
    // Started last, once m_hooks and m_pty are set, because run() reads both from its first pass.
    m_thread = std::thread([this] { run(); });
}

PtyLinePeer::~PtyLinePeer()
{
    // The thread must be joined before members go away; destroying a still joinable std::thread
    // calls std::terminate.
    hangUp();
}

bool PtyLinePeer::linkAt(const QString& path)
{
    return bussim::linkRawPty(m_pty, path);
}

bool PtyLinePeer::linkDefault()
{
    // Only ever below a private root: never replace the host's device node.
    const QString root = qEnvironmentVariable("VANTO_ROOT");
    // Both an unset variable and "/" are refused, so the link can never land on the host's /dev.
    if (root.isEmpty() || root == QLatin1String("/")) {
        qWarning("PtyLinePeer: VANTO_ROOT must name a private root (run through "
                 "tests/run-isolated)");
        return false;
    }
    return linkAt(root + QStringLiteral("/dev/ttymxc1"));
}

void PtyLinePeer::write(const QByteArray& bytes)
{
    std::lock_guard<std::mutex> lock(m_writeMutex);
    int done = 0;
    // A closed pty (master below zero) ends the loop, so writing after hangUp is a no-op.
    while (done < bytes.size() && m_pty.master >= 0) {
        const ssize_t n =
            ::write(m_pty.master, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0) {
            done += int(n);
        } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
            // On EAGAIN or EINTR it waits up to 10 ms for room and then retries the remaining
            // bytes.
            pollfd fd = {m_pty.master, POLLOUT, 0};
            ::poll(&fd, 1, 10);
        } else {
            // A zero-length write or any other error drops the rest without reporting it.
            return;
        }
    }
}

void PtyLinePeer::sendTelegram(const rimoTelegram& telegram, uchar marker)
{
    QByteArray bytes;
    // All transmissions are joined into one write, so no other writer's bytes can fall between
    // them.
    for (const QByteArray& t : rimolink::telegramToTransmissions(telegram, marker))
        bytes += t;
    write(bytes);
}

QVector<PtyLinePeer::Received> PtyLinePeer::received() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_received;
}

QVector<QByteArray> PtyLinePeer::blocks() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    QVector<QByteArray> out;
    for (const Received& r : m_received) {
        if (r.kind == rimolink::ScanEvent::Block)
            out.append(r.block);
    }
    return out;
}

int PtyLinePeer::count(rimolink::ScanEvent::Kind kind) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(std::count_if(m_received.cbegin(), m_received.cend(),
                             [kind](const Received& r) { return r.kind == kind; }));
}

bool PtyLinePeer::waitFor(rimolink::ScanEvent::Kind kind, int n, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The predicate is recounted on every wake-up. It returns false only if fewer than n events
    // exist when the time runs out; n of zero or less returns true at once.
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
        return std::count_if(m_received.cbegin(), m_received.cend(),
                             [kind](const Received& r) { return r.kind == kind; }) >= n;
    });
}

void PtyLinePeer::clearReceived()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_received.clear();
}

bool PtyLinePeer::suspendSlaveOutput(bool suspend)
{
    // TCOOFF suspends output on the slave descriptor and TCOON resumes it; the result is true when
    // tcflow returns 0.
    return ::tcflow(m_pty.slave, suspend ? TCOOFF : TCOON) == 0;
}

void PtyLinePeer::hangUp()
{
    // Set before the join so run() leaves its loop after at most one poll timeout.
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    // Closing under the write mutex lets a write that is already running finish before the
    // descriptors go.
    std::lock_guard<std::mutex> lock(m_writeMutex);
    bussim::closeRawPty(&m_pty);
}

void PtyLinePeer::answer(const rimolink::ScanEvent& event)
{
    // The policy is read once per block, so setAnswer takes effect from the next block.
    switch (m_answer.load()) {
    case Answer::Ack:
        write(rimolink::checkBlock(event.block) == rimolink::BlockCheck::Good ? rimolink::ack()
                                                                              : rimolink::nak());
        break;
    case Answer::Nak:
        write(rimolink::nak());
        break;
    case Answer::Silent:
        break;
    }
}

void PtyLinePeer::run()
{
    char buffer[4096];
    const auto tickPeriod = std::chrono::milliseconds(m_hooks.tickMs);
    // Starting at now makes the tick hook run on the first pass.
    auto nextTick = Clock::now();
    while (!m_stop) {
        const int beacon = m_beacon;
        if (beacon >= 0)
            sendStart(uchar(beacon));
        // While the beacon is on, the 5 ms poll makes a start go out about every 5 ms when the
        // line is idle.
        int timeoutMs = beacon >= 0 ? 5 : 20;
        if (m_hooks.tick) {
            const auto now = Clock::now();
            if (now >= nextTick) {
                m_hooks.tick(*this);
                nextTick = now + tickPeriod;
            }
            const auto left =
                std::chrono::ceil<std::chrono::milliseconds>(nextTick - Clock::now()).count();
            // Rounded up so the thread never wakes early. For example, with tickMs 20 and 7.2 ms
            // left, left is 8 and the timeout becomes min(8, 5 or 20); an overdue tick clamps to
            // 0.
            timeoutMs = int(std::clamp<qint64>(left, 0, timeoutMs));
        }
        pollfd fd = {m_pty.master, POLLIN, 0};
        const int r = ::poll(&fd, 1, timeoutMs);
        // A timeout or poll error just loops again, rechecking m_stop and the beacon.
        if (r <= 0)
            continue;
        // Events without POLLIN, such as POLLHUP, are handled here.
        if (!(fd.revents & POLLIN)) {
            // The slave side is closed (nobody has the port open): wait for
            // the next opener instead of spinning.
            ::usleep(2000);
            continue;
        }
        const ssize_t n = ::read(m_pty.master, buffer, sizeof buffer);
        if (n <= 0) {
            ::usleep(2000);
            continue;
        }
        m_bytesRead += n;
        const auto now = Clock::now();
        // All events from one chunk share a single time stamp.
        for (const rimolink::ScanEvent& e : m_scanner.feed(QByteArray(buffer, int(n)))) {
            const Received rec{e.kind, e.block, now};
            // Answering before recording means that once a block shows up in received(), its
            // answer has already been written.
            if (e.kind == rimolink::ScanEvent::Block)
                answer(e);
            if (m_hooks.event)
                m_hooks.event(*this, rec);
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_received.append(rec);
            }
            // Notified after the lock is released, so woken waiters can take m_mutex straight
            // away.
            m_changed.notify_all();
        }
    }
}
