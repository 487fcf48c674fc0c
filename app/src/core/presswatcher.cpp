#include "presswatcher.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QQuickWindow>

PressWatcher::PressWatcher(QObject* parent) : QObject(parent) {}

void PressWatcher::setWindow(QQuickWindow* window)
{
    if (window == m_window)
        return;
    // On the application, not the window: pop-ups filter their window's
    // events themselves and would swallow presses before a window filter.
    if (!m_window && window)
        qGuiApp->installEventFilter(this);
    else if (m_window && !window)
        qGuiApp->removeEventFilter(this);
    m_window = window;
    m_filtered = window;
    emit windowChanged();
}

bool PressWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (m_window.isNull() || watched != m_filtered)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::TouchBegin:
        emit pressed();
        break;
    case QEvent::MouseButtonPress:
        // A touch also arrives as a mouse press made from it: count the touch only.
        if (static_cast<QMouseEvent*>(event)->source() == Qt::MouseEventNotSynthesized)
            emit pressed();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
