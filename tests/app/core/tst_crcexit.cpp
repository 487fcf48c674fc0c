// The process-wide telegram manager outlives the application object. Its
// checksum scan, still running when the application object goes (here
// without the event loop ever having run), is stopped and joined in the
// application's destructor, never left running into the teardown.
#include "core/telegrammanager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QThread>

#include <cstdio>
#include <memory>

namespace {

int threadCount()
{
    return QDir(QStringLiteral("/proc/self/task"))
        .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
        .size();
}

} // namespace

int main(int argc, char** argv)
{
    const QString dir = qEnvironmentVariable("VANTO_ROOT") + QStringLiteral("/usr/lib");
    QDir().mkpath(dir);
    QFile big(dir + QStringLiteral("/huge.so"));
    // A sparse file of 64 GiB keeps the scan busy far longer than this test.
    if (!big.open(QIODevice::WriteOnly) || !big.resize(qint64(64) << 30)) {
        std::fprintf(stderr, "FAIL: cannot create the sparse file\n");
        return 1;
    }
    big.close();

    auto app = std::make_unique<QCoreApplication>(argc, argv);
    const int before = threadCount();
    TelegramManager* manager = TelegramManager::instance();
    for (int i = 0; i < 200 && threadCount() == before; ++i)
        QThread::msleep(10);
    if (threadCount() != before + 1 || manager->crc32Known()) {
        std::fprintf(stderr, "FAIL: the scan did not start (%d threads)\n", threadCount());
        return 1;
    }
    app.reset();
    // Joined; the system thread itself ends a moment after.
    for (int i = 0; i < 20 && threadCount() != before; ++i)
        QThread::msleep(10);
    QFile::remove(big.fileName());
    if (threadCount() != before) {
        std::fprintf(stderr,
                     "FAIL: the scan still runs after the application object (%d threads)\n",
                     threadCount());
        return 1;
    }
    std::printf("PASS: the checksum scan ends with the application object\n");
    return 0;
}
