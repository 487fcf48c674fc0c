#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickWindow>


// Reports every press on a window, whichever item or pop-up it lands on:
// a finger (touch begin) or a mouse button, once per press. It only watches:
// the press goes on to its item unchanged. The key click of the panel hangs
// on it, since pop-ups live in the window's overlay where no item of the
// content sees their presses.
class PressWatcher : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQuickWindow* window READ window WRITE setWindow NOTIFY windowChanged)

public:
    explicit PressWatcher(QObject* parent = nullptr);

    QQuickWindow* window() const { return m_window; }
    void setWindow(QQuickWindow* window);

signals:
    void windowChanged();
    void pressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QQuickWindow> m_window;
    // The same window as a plain address, only compared: events still reach
    // the filter while the window is being destroyed, when it is no longer a
    // QQuickWindow and the QPointer's cast to one would be undefined.
    const QObject* m_filtered = nullptr;
};
