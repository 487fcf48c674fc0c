#ifndef PTYLINEPEER_H
#define PTYLINEPEER_H

#include "rawpty.h"
#include "rimolinkcodec.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// Plays the controller boards' end of the serial line in tests: a raw
// pseudo-terminal whose slave is linked where the link layer opens its port.
// A thread of its own reads the master side, scans it with the library's
// codec and answers every block at once according to the chosen policy, so
// answers are never late while the test thread waits. Everything it saw is
// recorded with time stamps.
class PtyLinePeer
{
public:
    using Clock = std::chrono::steady_clock;

    enum class Answer {
        Ack,    // ACK for a good CRC, NAK otherwise (also for a block too short)
        Nak,    // NAK for every block
        Silent, // no answer
    };

    struct Received
    {
        rimolink::ScanEvent::Kind kind;
        QByteArray block;
        Clock::time_point at;
    };

    // Called on the peer thread. `event` follows every scanned event, after
    // the automatic answer; `tick` runs when the thread starts and then every
    // tickMs.
    struct Hooks
    {
        std::function<void(PtyLinePeer&, const Received&)> event;
        std::function<void(PtyLinePeer&)> tick;
        int tickMs = 20;
    };

    // Open the pty and start the thread.
    PtyLinePeer();
    explicit PtyLinePeer(Hooks hooks);
    ~PtyLinePeer();

    bool isOpen() const { return m_pty.master >= 0; }
    QString slavePath() const { return m_pty.slaveName; }
    // Links the slave at the given path (creating its folder).
    bool linkAt(const QString& path);
    // Links at $VANTO_ROOT/dev/ttymxc1; refuses without a private root.
    bool linkDefault();

    void setAnswer(Answer answer) { m_answer = answer; }
    // Raw bytes onto the line, in one piece (thread-safe).
    void write(const QByteArray& bytes);
    // A transmission start whose marker tells the link layer our DBM.
    void sendStart(uchar marker) { write(QByteArray("\xFF\xC3", 2) + char(marker)); }
    // The telegram's transmissions, back to back, without waiting for answers.
    void sendTelegram(const rimoTelegram& telegram, uchar marker = 0x01);
    // Repeats a transmission start every few milliseconds from the peer
    // thread until stopped: the link layer reads its DBM from the first start
    // it sees after opening the line, whenever that happens.
    void startBeacon(uchar marker) { m_beacon = marker; }
    void stopBeacon() { m_beacon = -1; }
    // Bytes read from the line so far.
    qint64 bytesRead() const { return m_bytesRead; }

    // Everything received so far, in order.
    QVector<Received> received() const;
    QVector<QByteArray> blocks() const;
    int count(rimolink::ScanEvent::Kind kind) const;
    // Waits until at least n events of the kind have been seen.
    bool waitFor(rimolink::ScanEvent::Kind kind, int n, int timeoutMs) const;
    void clearReceived();

    // Stops (or resumes) output of the slave side, so writes there stall.
    bool suspendSlaveOutput(bool suspend);
    // Stops the thread and closes both ends: the link layer sees the line go away.
    void hangUp();

private:
    void run();
    void answer(const rimolink::ScanEvent& event);

    const Hooks m_hooks;
    bussim::RawPty m_pty;
    std::atomic<Answer> m_answer{Answer::Ack};
    std::atomic_bool m_stop{false};
    std::atomic_int m_beacon{-1};
    std::atomic<qint64> m_bytesRead{0};
    std::mutex m_writeMutex;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    QVector<Received> m_received;
    rimolink::Scanner m_scanner;
    std::thread m_thread;
};

#endif // PTYLINEPEER_H
