/*
 * Reports readiness to systemd and, when the unit enables a watchdog, sends keep-alives from a
 * timer on the event loop. Builds without RIMO_HAVE_SYSTEMD reduce every call to nothing.
 */
#include "rimoservicenotifier.h"

#include <QDebug>

#ifdef RIMO_HAVE_SYSTEMD
#include <systemd/sd-daemon.h>
#endif

rimoServiceNotifier::rimoServiceNotifier(QObject* parent) : QObject(parent)
{
    connect(&m_watchdog, &QTimer::timeout, this, &rimoServiceNotifier::keepAlive);
}

bool rimoServiceNotifier::available()
{
#ifdef RIMO_HAVE_SYSTEMD
    return true;
#else
    return false;
#endif
}

void rimoServiceNotifier::ready()
{
#ifdef RIMO_HAVE_SYSTEMD
    sd_notify(0, "READY=1");
    uint64_t usec = 0;
    if (sd_watchdog_enabled(0, &usec) > 0 && usec > 0) {
        // Twice per period, as systemd recommends.
        const int ms = qMax(1, int(usec / 2000));
        m_watchdog.start(ms);
        qInfo() << "watchdog keep-alive every" << ms << "ms";
    }
#endif
}

void rimoServiceNotifier::keepAlive()
{
#ifdef RIMO_HAVE_SYSTEMD
    sd_notify(0, "WATCHDOG=1");
#endif
}
