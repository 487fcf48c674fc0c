#ifndef RIMOSERVICENOTIFIER_H
#define RIMOSERVICENOTIFIER_H

#include <QObject>
#include <QTimer>

// Tells systemd that the daemon is ready and, when the unit asks for a
// watchdog, keeps telling it from the event loop that the daemon still runs:
// a main thread stuck for longer than WatchdogSec gets the daemon restarted.
// Without libsystemd at build time (or outside systemd) it does nothing.
class rimoServiceNotifier : public QObject
{
    Q_OBJECT
public:
    explicit rimoServiceNotifier(QObject* parent = nullptr);

    // READY=1, and the keep-alives from now on.
    void ready();
    // Whether this build talks to systemd at all.
    static bool available();

private:
    void keepAlive();

    QTimer m_watchdog;
};

#endif // RIMOSERVICENOTIFIER_H
