#include "presswatcher.h"

#include <QMouseEvent>
#include <QQuickWindow>

PressWatcher::PressWatcher(QObject* parent) : QObject(parent) {}

void PressWatcher::setWindow(QQuickWindow* window)
{
    if (window == m_window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (m_window)
        m_window->installEventFilter(this);
    emit windowChanged();
}

bool PressWatcher::eventFilter(QObject* watched, QEvent* event)
{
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
