// Measures the link layer over a pseudo-terminal with a peer playing the
// boards: ACK latency, telegram round trip, sustained telegram rates each
// way, and what the link-layer thread costs on an idle line.
//
// The comm control and one client (bus address 0x94) live in the main
// thread's event loop, exactly as in the broker; the peer and the user of
// the client run in a worker thread on raw descriptors.
#include "rawpty.h"
#include "rimocommclient.h"
#include "rimocommcontrol.h"
#include "rimolinkcodec.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
// The client is created with both ports; the worker's Udp binds its receiving socket to ClientOut
// to get what the client hands on, while ClientIn appears only in the client's construction.
constexpr quint16 ClientIn = 18401;
constexpr quint16 ClientOut = 18402;

// Elapsed time in microseconds as a double; a t1 earlier than t0 gives a negative value.
double usSince(Clock::time_point t0, Clock::time_point t1)
{
    return std::chrono::duration<double, std::micro>(t1 - t0).count();
}

struct Stats
{
    double median = 0, p99 = 0, p999 = 0, max = 0;
    size_t count = 0, over4ms = 0;
};

// Takes the samples by value because it sorts them. The median is the element at size/2, the upper
// one of the middle pair for an even count; an empty vector returns all zeros.
Stats stats(std::vector<double> v)
{
    Stats s;
    if (v.empty())
        return s;
    std::sort(v.begin(), v.end());
    s.median = v[v.size() / 2];
    // The percentile index is the truncated product clamped to the last element: 3000 samples give
    // index 2970 for p99, and 100 samples give index 99, the maximum.
    s.p99 = v[std::min(v.size() - 1, size_t(double(v.size()) * 0.99))];
    s.p999 = v[std::min(v.size() - 1, size_t(double(v.size()) * 0.999))];
    s.max = v.back();
    s.count = v.size();
    // Counts samples over 4000 us, the 4 ms that printLoaded reports against.
    s.over4ms = size_t(std::count_if(v.begin(), v.end(), [](double us) { return us > 4000; }));
    return s;
}

// The boards' end of the line.
struct Line
{
    int fd = -1;
    rimolink::Scanner scanner;

    // Reads until read() returns zero or an error and returns the scan events of every chunk in
    // order; it does not wait for bytes itself, so callers poll first.
    QVector<rimolink::ScanEvent> pump()
    {
        QVector<rimolink::ScanEvent> events;
        char buf[4096];
        for (;;) {
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n <= 0)
                break;
            events += scanner.feed(QByteArray(buf, int(n)));
        }
        return events;
    }
    void write(const QByteArray& bytes)
    {
        // Partial writes advance the offset; when write() accepts nothing it waits up to 10 ms for
        // room and tries again without limit, so it returns only after every byte is written.
        int done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
            if (n > 0) {
                done += int(n);
            } else {
                pollfd p = {fd, POLLOUT, 0};
                ::poll(&p, 1, 10);
            }
        }
    }
};

// Plays the user of the client: tx sends telegram datagrams to the link layer's downward port on
// loopback, and rx receives on ClientOut.
struct Udp
{
    int tx = -1;
    int rx = -1;
    sockaddr_in down{};

    bool open()
    {
        tx = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
        rx = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
        sockaddr_in me{};
        me.sin_family = AF_INET;
        me.sin_port = htons(ClientOut);
        me.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Requests a 4 MiB receive buffer (4 << 20 = 4194304 bytes) so datagrams forwarded while
        // the worker is busy on the line can queue up; the kernel may grant less.
        int big = 4 << 20;
        ::setsockopt(rx, SOL_SOCKET, SO_RCVBUF, &big, sizeof big);
        down.sin_family = AF_INET;
        down.sin_port = htons(rimoCommLayer_DownPort());
        down.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // False when either socket could not be created or the bind fails; nothing is closed on
        // that path.
        return tx >= 0 && rx >= 0 && ::bind(rx, reinterpret_cast<sockaddr*>(&me), sizeof me) == 0;
    }
    static quint16 rimoCommLayer_DownPort() { return 8889; }
    void send(const QByteArray& d)
    {
        ::sendto(tx, d.constData(), size_t(d.size()), 0, reinterpret_cast<const sockaddr*>(&down),
                 sizeof down);
    }
    // Receives one datagram if there is one.
    bool receive(QByteArray* out)
    {
        // Larger than any UDP payload, so no datagram is cut short.
        char buf[70000];
        const ssize_t n = ::recv(rx, buf, sizeof buf, 0);
        // On the non-blocking socket a negative result usually means nothing is waiting, which
        // ends the callers' drain loops; an empty datagram still returns true.
        if (n < 0)
            return false;
        *out = QByteArray(buf, int(n));
        return true;
    }
};

QByteArray peerTransmission(uchar tid, uchar receiver, const QByteArray& data)
{
    // Keeps only the first transmission the codec returns; the callers pass one byte or a short
    // decimal number.
    return rimolink::telegramToTransmissions(rimoTelegram(tid, receiver, 0x08, 0x09, data),
                                             0x01)[0];
}

// ---------------------------------------------------------------- phases

Stats ackLatency(Line& line, int n)
{
    std::vector<double> us;
    // Each round writes one block addressed to 0x94 and times until an ACK event is scanned; the
    // id is uchar(i), so it wraps after 255.
    for (int i = 0; i < n; ++i) {
        const QByteArray tx = peerTransmission(uchar(i), 0x94, QByteArray(1, char(i)));
        line.write(tx);
        const auto t0 = Clock::now();
        bool acked = false;
        while (!acked) {
            pollfd p = {line.fd, POLLIN, 0};
            // A second with no input ends the wait; that block adds no sample, so the count can
            // fall short of n, which printLoaded shows.
            if (::poll(&p, 1, 1000) <= 0)
                break;
            for (const auto& e : line.pump())
                acked = acked || e.kind == rimolink::ScanEvent::Ack;
        }
        if (acked)
            us.push_back(usSince(t0, Clock::now()));
    }
    return stats(us);
}

Stats roundTrip(Line& line, Udp& udp, int n)
{
    std::vector<double> us;
    QByteArray d;
    // Drains datagrams left over from earlier phases so they cannot be taken for replies.
    while (udp.receive(&d)) {
    }
    for (int i = 0; i < n; ++i) {
        const QByteArray data = QByteArray::number(i);
        const rimoTelegram request(uchar(i), 0x08, 0x94, 0x89, data);
        const QByteArray reply = peerTransmission(uchar(i), 0x94, data);
        const auto t0 = Clock::now();
        udp.send(rimolink::telegramDatagram(request));
        bool replied = false;
        bool done = false;
        while (!done) {
            pollfd p[2] = {{line.fd, POLLIN, 0}, {udp.rx, POLLIN, 0}};
            if (::poll(p, 2, 1000) <= 0)
                break;
            // Every block from the link layer is acknowledged, but the reply is written once per
            // round, even if the request arrives repeated.
            for (const auto& e : line.pump()) {
                if (e.kind != rimolink::ScanEvent::Block)
                    continue;
                line.write(rimolink::ack());
                if (!replied) {
                    line.write(reply);
                    replied = true;
                }
            }
            while (udp.receive(&d)) {
                // A datagram counts as the reply when its bytes from offset 5 equal the sent
                // payload; for i = 42 those are the two bytes "42".
                if (d.mid(5, data.size()) == data)
                    done = true;
            }
        }
        if (done)
            us.push_back(usSince(t0, Clock::now()));
    }
    return stats(us);
}

double downRate(Line& line, Udp& udp, int n)
{
    // At most a window of datagrams in flight, so the socket never drops any.
    const int window = 32;
    std::vector<bool> seen(size_t(n), false);
    int sent = 0, got = 0;
    const auto t0 = Clock::now();
    while (got < n) {
        // Sends while fewer than n are sent and fewer than 32 are unanswered, otherwise reads the
        // line: with 42 sent and 10 seen, 32 is not below the window, so it reads.
        if (sent < n && sent - got < window) {
            // The sequence number is six zero-padded digits, 42 becoming "000042", and is read
            // back from offset 1 of the received chunk.
            const QByteArray data = QByteArray::number(sent).rightJustified(6, '0');
            udp.send(rimolink::telegramDatagram(rimoTelegram(uchar(sent), 0x08, 0x94, 0x11, data)));
            ++sent;
            continue;
        }
        pollfd p = {line.fd, POLLIN, 0};
        if (::poll(&p, 1, 2000) <= 0)
            break;
        for (const auto& e : line.pump()) {
            if (e.kind != rimolink::ScanEvent::Block)
                continue;
            line.write(rimolink::ack());
            const QByteArray raw = rimolink::blockToRawBlock(e.block);
            const int seq = rimolink::rawChunk(raw).mid(1, 6).toInt();
            // The seen flags make a repeated block count once; a two-second silence ends the loop,
            // and the rate then covers only what arrived.
            if (seq >= 0 && seq < n && !seen[size_t(seq)]) {
                seen[size_t(seq)] = true;
                ++got;
            }
        }
    }
    const double s = usSince(t0, Clock::now()) / 1e6;
    // Telegrams received per second of wall time since the first send.
    return got / s;
}

double upRate(Line& line, Udp& udp, int n, int* delivered)
{
    QByteArray d;
    while (udp.receive(&d)) {
    }
    int got = 0;
    const auto t0 = Clock::now();
    for (int i = 0; i < n; ++i) {
        // Like a board: send, wait for the ACK, send the next.
        line.write(peerTransmission(uchar(i), 0x94, QByteArray(1, char(i))));
        bool acked = false;
        while (!acked) {
            pollfd p = {line.fd, POLLIN, 0};
            if (::poll(&p, 1, 1000) <= 0)
                break;
            for (const auto& e : line.pump())
                acked = acked || e.kind == rimolink::ScanEvent::Ack;
        }
        // Datagrams already forwarded are counted between sends.
        while (udp.receive(&d))
            ++got;
    }
    // After the last send up to 5 s more are allowed for stragglers; the rate divides by the whole
    // time, this wait included.
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (got < n && Clock::now() < deadline) {
        pollfd p = {udp.rx, POLLIN, 0};
        ::poll(&p, 1, 100);
        while (udp.receive(&d))
            ++got;
    }
    *delivered = got;
    return got / (usSince(t0, Clock::now()) / 1e6);
}

struct ThreadCost
{
    double cpuMs = 0;
    long long wakeups = 0;
};

QString linkThreadDir()
{
    const QDir tasks(QStringLiteral("/proc/self/task"));
    // Looks for the task named rimoCommLayer among the process' threads; the returned path, such
    // as /proc/self/task/1234, ends in its thread id. Empty when none matches.
    for (const QString& tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(tid + QStringLiteral("/comm")));
        if (comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == "rimoCommLayer")
            return tasks.filePath(tid);
    }
    return {};
}

ThreadCost readCost(const QString& dir)
{
    ThreadCost c;
    QFile sched(dir + QStringLiteral("/schedstat")); // run time in ns first
    if (sched.open(QIODevice::ReadOnly))
        c.cpuMs = sched.readAll().split(' ').value(0).toDouble() / 1e6;
    QFile status(dir + QStringLiteral("/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& l : status.readAll().split('\n')) {
            if (l.startsWith("voluntary_ctxt_switches:") ||
                l.startsWith("nonvoluntary_ctxt_switches:"))
                c.wakeups += l.split(':').value(1).trimmed().toLongLong();
        }
    }
    return c;
}

// ---------------------------------------------------------------- under load

// Other processes that keep every core busy, at the ordinary priority.
std::vector<pid_t> startLoad()
{
    std::vector<pid_t> pids;
    // One busy child per online core, at least one; a failed fork is skipped, so fewer may start.
    const long cores = std::max(1L, ::sysconf(_SC_NPROCESSORS_ONLN));
    for (long i = 0; i < cores; ++i) {
        const pid_t pid = ::fork();
        // The child sets nice 0 and spins forever without returning; only stopLoad ends it.
        if (pid == 0) {
            ::setpriority(PRIO_PROCESS, 0, 0);
            volatile unsigned long spin = 0;
            for (;;)
                spin = spin + 1;
        }
        if (pid > 0)
            pids.push_back(pid);
    }
    return pids;
}

void stopLoad(const std::vector<pid_t>& pids)
{
    // All children are killed first and then all reaped, so none is left as a zombie.
    for (pid_t pid : pids)
        ::kill(pid, SIGKILL);
    for (pid_t pid : pids)
        ::waitpid(pid, nullptr, 0);
}

// SCHED_FIFO at `priority`, or the ordinary policy at nice -10 (what the
// link layer falls back to); for one thread.
bool setThreadScheduling(pid_t tid, bool realTime, int priority)
{
    sched_param param{};
    // SCHED_FIFO takes the given priority, SCHED_OTHER requires 0 and gets its preference from
    // nice -10; either call can fail without privilege, and false is then returned.
    param.sched_priority = realTime ? priority : 0;
    if (::sched_setscheduler(tid, realTime ? SCHED_FIFO : SCHED_OTHER, &param) != 0)
        return false;
    return realTime || ::setpriority(PRIO_PROCESS, tid, -10) == 0;
}

void printLoaded(const char* label, const Stats& s, int blocks)
{
    // The share later than 4 ms is of ACKs received, not of blocks sent; no ACK at all gives 0.
    std::printf("%s: %zu of %d ACKs, median %.1f us, p99 %.1f us, p99.9 %.1f us, max %.1f us, "
                "later than 4 ms: %zu (%.3f %%)\n",
                label, s.count, blocks, s.median, s.p99, s.p999, s.max, s.over4ms,
                s.count ? 100.0 * double(s.over4ms) / double(s.count) : 0.0);
}

} // namespace

int main(int argc, char** argv)
{
    // --load BLOCKS: ACK latency only, with every core kept busy by other
    // processes, once with the link-layer thread (and the peer) real-time and
    // once at the fallback, nice -10.
    const bool loaded = argc > 1 && std::strcmp(argv[1], "--load") == 0;
    if (loaded) {
        // Dropping --load keeps the block count and idle seconds at the same argument positions.
        --argc;
        ++argv;
    }
    // Defaults: 10000 blocks under load, 3000 otherwise, and 10 idle seconds.
    const int blocks = argc > 1 ? std::atoi(argv[1]) : (loaded ? 10000 : 3000);
    const int idleSeconds = argc > 2 ? std::atoi(argv[2]) : 10;

    // Always a private root: the pseudo-terminal is linked below it.
    QByteArray root = qgetenv("VANTO_ROOT");
    if (root.isEmpty() || root == "/") {
        // mkdtemp replaces the six X's and creates the directory; VANTO_ROOT is set before the
        // application object exists.
        char tmpl[] = "/tmp/linklayer-bench.XXXXXX";
        root = ::mkdtemp(tmpl);
        qputenv("VANTO_ROOT", root);
    }
    QCoreApplication app(argc, argv);

    bussim::RawPty pty;
    QString error;
    if (!bussim::openRawPty(&pty, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    // The link is placed at the device path the link layer opens, below the private root.
    if (!bussim::linkRawPty(pty, QString::fromLocal8Bit(root) + "/dev/ttymxc1")) {
        std::fprintf(stderr, "cannot link the pseudo-terminal below %s\n", root.constData());
        return 1;
    }
    const int master = pty.master;

    // The link layer reads the DBM from the first start after opening.
    std::atomic_bool beacon{true};
    // Construction of the control waits for a transmission start from the peer, so this thread
    // repeats one every 5 ms from before construction until it has returned.
    std::thread starter([&] {
        while (beacon) {
            ::write(master, "\xFF\xC3\x01", 3);
            ::usleep(5000);
        }
    });
    rimoCommControl control;
    beacon = false;
    starter.join();
    // One client at bus address 0x94, registered with the control before the worker starts.
    rimoCommClient client(0x94, QByteArray(1, char(0x94)), ClientIn, ClientOut);
    control.registerCommClient(client);

    int status = 0;
    // Runs the peer and every phase while the main thread only runs the event loop of the control
    // and client; status is set here and read after the join.
    std::thread worker([&] {
        // On the target the boards are separate processors; here the peer
        // shares the CPU, so it gets the same preference as the link-layer
        // thread where allowed, to keep its own wake-ups out of the figures.
        ::setpriority(PRIO_PROCESS, pid_t(::syscall(SYS_gettid)), -10);
        Line line;
        line.fd = master;
        ::usleep(20000);
        line.pump(); // leftovers of the start-up
        Udp udp;
        if (!udp.open()) {
            std::fprintf(stderr, "cannot open UDP sockets\n");
            status = 1;
            QMetaObject::invokeMethod(&app, "quit", Qt::QueuedConnection);
            return;
        }
        if (loaded) {
            const QString dir = linkThreadDir();
            // The thread id comes from the directory's last section; an empty directory gives 0,
            // and both passes then report that scheduling is not permitted.
            const pid_t linkTid = pid_t(dir.section(QLatin1Char('/'), -1).toInt());
            const pid_t peerTid = pid_t(::syscall(SYS_gettid));
            // The busy children start only after the link thread's id is known and get 200 ms to
            // start spinning before the first pass.
            const std::vector<pid_t> load = startLoad();
            ::usleep(200000);
            std::printf("load: %zu busy processes at the ordinary priority\n", load.size());
            // The real-time pass comes first; the second pass sets both threads back to
            // SCHED_OTHER at nice -10 before measuring.
            for (bool realTime : {true, false}) {
                if (linkTid <= 0 || !setThreadScheduling(linkTid, realTime, 10) ||
                    !setThreadScheduling(peerTid, realTime, 10)) {
                    std::printf("%s: scheduling not permitted here\n",
                                realTime ? "SCHED_FIFO 10" : "nice -10");
                    continue;
                }
                printLoaded(realTime ? "with SCHED_FIFO 10" : "without (nice -10)",
                            ackLatency(line, blocks), blocks);
                std::fflush(stdout);
            }
            stopLoad(load);
            QFile loadavg(QStringLiteral("/proc/loadavg"));
            if (loadavg.open(QIODevice::ReadOnly))
                std::printf("load average after: %s", loadavg.readAll().constData());
            std::fflush(stdout);
            // Queued so the quit runs in the main thread's loop, after which main joins this
            // thread.
            QMetaObject::invokeMethod(&app, "quit", Qt::QueuedConnection);
            return;
        }
        const Stats ack = ackLatency(line, blocks);
        std::printf("ACK latency (%d blocks): median %.1f us, p99 %.1f us, max %.1f us\n", blocks,
                    ack.median, ack.p99, ack.max);
        // At least 2000 round trips: 3000 blocks give 2000, 10000 give 5000.
        const Stats rt = roundTrip(line, udp, std::max(2000, blocks / 2));
        std::printf("Round trip 8889 -> peer -> 8888 (%d telegrams): median %.1f us, p99 %.1f us, "
                    "max %.1f us\n",
                    std::max(2000, blocks / 2), rt.median, rt.p99, rt.max);
        // 3000 blocks give 5000 telegrams each way.
        const int rateN = 5 * blocks / 3;
        std::printf("Downward sustained: %.0f one-block telegrams/s (%d telegrams)\n",
                    downRate(line, udp, rateN), rateN);
        int delivered = 0;
        const double up = upRate(line, udp, rateN, &delivered);
        std::printf("Upward sustained: %.0f one-block telegrams/s (%d of %d delivered)\n", up,
                    delivered, rateN);
        std::fflush(stdout);

        const QString dir = linkThreadDir();
        if (dir.isEmpty()) {
            std::fprintf(stderr, "link-layer thread not found\n");
            status = 1;
        } else {
            ::usleep(200000);
            // Sampled 200 ms after the last phase and again after the idle seconds; the
            // differences are the idle cost.
            const ThreadCost before = readCost(dir);
            std::this_thread::sleep_for(std::chrono::seconds(idleSeconds));
            const ThreadCost after = readCost(dir);
            const double cpu = after.cpuMs - before.cpuMs;
            // cpu / (idleSeconds * 10) is the percentage of one core: 5 ms over 10 s gives 0.05 %.
            std::printf(
                "Idle %d s: link-layer thread CPU %.3f ms (%.4f %% of a core), "
                "%lld wake-ups (%.2f per second); the thread's totals before the idle "
                "period: %.1f ms CPU, %lld wake-ups\n",
                idleSeconds, cpu, cpu / (idleSeconds * 10.0), after.wakeups - before.wakeups,
                double(after.wakeups - before.wakeups) / idleSeconds, before.cpuMs, before.wakeups);
        }
        std::fflush(stdout);
        QMetaObject::invokeMethod(&app, "quit", Qt::QueuedConnection);
    });
    // Returns once the worker's queued quit runs; the worker is joined before status is read.
    app.exec();
    worker.join();
    return status;
}
