#pragma once

#include <QJsonObject>
#include <QObject>

class QLocalServer;
class QLocalSocket;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;

// Test-only remote control for the click tours and the screenshot tool.
// When the environment variable VANTO_TOUR_AGENT names a local socket path,
// the agent listens there and answers one JSON request a line with one JSON
// answer a line: it lists the visible items of the window (pop-up overlay
// included), evaluates expressions in the root context, grabs the window,
// reports the window's place on the screen and calls methods of named
// objects. It never clicks: tours press through the window system, as a
// finger would. Without the variable nothing is created.
//
//   {"op":"items"}                          -> {"ok":true,"items":[{...},...]}
//   {"op":"popups"}                         -> {"ok":true,"popups":[{...},...]}
//   {"op":"eval","expr":"appState.currentScreen"} -> {"ok":true,"value":...}
//   {"op":"eval","expr":"level","scope":"headerWarningSign"} (in that object's scope)
//   {"op":"grab","file":"/tmp/x.png"}       -> {"ok":true,"width":..,"height":..}
//   {"op":"window"}                         -> {"ok":true,"x":..,"y":..,"width":..,"height":..}
//   {"op":"invoke","name":"loginPopup","method":"open","args":[]} -> {"ok":true,"value":...}
// A failure answers {"ok":false,"error":"..."}.
class TourAgent : public QObject
{
    Q_OBJECT

public:
    static constexpr const char* EnvironmentVariable = "VANTO_TOUR_AGENT";

    // Returns the agent (owned by the engine), or nullptr when the variable is
    // unset or empty, or the socket cannot be listened on.
    static TourAgent* install(QQmlEngine* engine);

    QString serverPath() const;

    // One request line in, one answer object out (what the socket carries).
    QJsonObject handle(const QByteArray& line);

    // The window the requests refer to: the last visible Quick window the
    // engine created (a later reset screen replaces the main window).
    QQuickWindow* window() const;

    // QML type name of an object: "LoginPopup" for "LoginPopup_QMLTYPE_12",
    // "Text" for "QQuickText".
    static QString typeName(const QObject* object);

private:
    explicit TourAgent(QQmlEngine* engine);
    bool listen(const QString& path);
    void onNewConnection();
    void onReadyRead(QLocalSocket* socket);

    QJsonObject items() const;
    QJsonObject popups() const;
    QJsonObject evaluate(const QString& expression, const QString& scope) const;
    QJsonObject grab(const QString& file) const;
    QJsonObject windowGeometry() const;
    QJsonObject invoke(const QString& name, const QString& method, const QJsonArray& args) const;
    QList<QObject*> objectsNamed(const QString& name) const;
    QList<QObject*> allPopups() const;

    QQmlEngine* m_engine;
    QLocalServer* m_server = nullptr;
};
