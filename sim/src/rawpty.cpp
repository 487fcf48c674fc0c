/*
 * Opens a raw pseudo-terminal pair, links its slave at a chosen path and closes it again; a caller
 * opens first, then links, and closes on teardown, and a RawPty end holds -1 whenever it is not
 * open.
 */
#include "rawpty.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace bussim {

bool openRawPty(RawPty* pty, QString* error)
{
    char name[256] = {};
    if (::openpty(&pty->master, &pty->slave, name, nullptr, nullptr) != 0) {
        *error = QStringLiteral("openpty: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        // Both are reset so that a later closeRawPty on the failed pair closes nothing.
        pty->master = pty->slave = -1;
        return false;
    }
    pty->slaveName = QString::fromLocal8Bit(name);
    termios tio{};
    if (::tcgetattr(pty->slave, &tio) == 0) {
        ::cfmakeraw(&tio);
        ::tcsetattr(pty->slave, TCSANOW, &tio);
    }
    ::fcntl(pty->master, F_SETFL, ::fcntl(pty->master, F_GETFL) | O_NONBLOCK);
    ::fcntl(pty->master, F_SETFD, FD_CLOEXEC);
    ::fcntl(pty->slave, F_SETFD, FD_CLOEXEC);
    return true;
}

void closeRawPty(RawPty* pty)
{
    if (pty->master >= 0)
        ::close(pty->master);
    if (pty->slave >= 0)
        ::close(pty->slave);
    pty->master = pty->slave = -1;
}

bool linkRawPty(const RawPty& pty, const QString& linkPath)
{
    QDir().mkpath(QFileInfo(linkPath).absolutePath());
    // Removing first lets the link replace an existing file or link, because QFile::link returns
    // false when the new name already exists.
    QFile::remove(linkPath);
    return QFile::link(pty.slaveName, linkPath);
}

} // namespace bussim
