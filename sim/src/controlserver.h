#ifndef CONTROLSERVER_H
#define CONTROLSERVER_H

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

class QLocalServer;
class QLocalSocket;
class QSocketNotifier;

namespace bussim {

// Line-based control input: a local socket (any number of clients) and,
// when it is a terminal, standard input. Each line goes to the handler; its
// answer goes back on the same channel.
class ControlServer : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<QString(const QString& line)>;
    // Answers held for one client that does not read them; beyond it the
    // client is dropped (a large write queue also slows every turn down).
    static constexpr qint64 MaxUnreadAnswers = 512 * 1024;
    // Work per turn of the event loop: a flood from one client is worked off
    // in small pieces, between the others' commands and the line. Input is
    // read on only while less than a chunk is waiting.
    static constexpr qint64 ReadChunk = 4096;
    static constexpr int LinesPerTurn = 32;

    ControlServer(Handler handler, int maxLineLength, QObject* parent = nullptr);
    ~ControlServer() override;

    bool listen(const QString& path, QString* error);
    void enableStdin();
    void close();

    // Splits complete lines off buffer and answers each, a blank one too; an
    // overlong line without an end is dropped and answered once with an
    // error. Returns the answers.
    // At most maxLines are taken (all with -1); the rest stays in buffer.
    QStringList takeLines(QByteArray& buffer, bool& discarding, int maxLines = -1);

private:
    void onNewConnection();
    void onSocketReadable(QLocalSocket* socket);
    void onStdinReadable();

    Handler m_handler;
    int m_maxLineLength;
    QLocalServer* m_server = nullptr;
    QString m_path;
    struct Client
    {
        QByteArray buffer;
        bool discarding = false;
    };
    QHash<QLocalSocket*, Client> m_clients;
    QSocketNotifier* m_stdin = nullptr;
    Client m_stdinClient;
};

} // namespace bussim

#endif // CONTROLSERVER_H
