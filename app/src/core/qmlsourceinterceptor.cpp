/*
 * Lets a developer run the screens from a source tree instead of the compiled resources. install()
 * reads the environment variable, checks that the folder holds qml/main.qml, and only then puts
 * one lasting interceptor on the engine. intercept() then asks sourceFile() for each URL the
 * engine loads and swaps in the local file when one exists.
 */
#include "qmlsourceinterceptor.h"

#include <QDebug>
#include <QFileInfo>
#include <QQmlEngine>

QmlSourceInterceptor::QmlSourceInterceptor(const QString& appDir) : m_appDir(appDir) {}

void QmlSourceInterceptor::install(QQmlEngine* engine)
{
    const QString dir = qEnvironmentVariable(EnvironmentVariable);
    if (!engine || dir.isEmpty())
        return;
    // The check on main.qml catches a variable that names the wrong folder, before any URL would
    // be rerouted.
    if (!QFileInfo(dir + QStringLiteral("/qml/main.qml")).isFile()) {
        qWarning().noquote() << "VANTO_QML_DIR has no qml/main.qml, using the built-in screens:"
                             << dir;
        return;
    }
    // The engine does not own interceptors; this one lives as long as the program.
    static QmlSourceInterceptor* interceptor = new QmlSourceInterceptor(dir);
    engine->setUrlInterceptor(interceptor);
    qInfo().noquote() << "screens read from" << dir;
}

// For example, "qrc:/qml/main.qml" becomes <appDir>/qml/main.qml, and "qrc:/media/x.png" becomes
// <appDir>/resources/media/x.png.
QString QmlSourceInterceptor::sourceFile(const QUrl& url) const
{
    if (url.scheme() != QLatin1String("qrc"))
        return QString();
    const QString path = url.path();
    QString file;
    if (path.startsWith(QLatin1String("/qml/")) || path.startsWith(QLatin1String("/qml-psm/")))
        file = m_appDir.filePath(path.mid(1));
    else if (path.startsWith(QLatin1String("/media/")))
        file = m_appDir.filePath(QStringLiteral("resources") + path);
    else
        return QString();
    // A file missing from the tree gives an empty string, so intercept() keeps the resource URL
    // and the built-in copy loads.
    return QFileInfo::exists(file) ? QFileInfo(file).absoluteFilePath() : QString();
}

QUrl QmlSourceInterceptor::intercept(const QUrl& url, DataType type)
{
    Q_UNUSED(type)
    const QString file = sourceFile(url);
    return file.isEmpty() ? url : QUrl::fromLocalFile(file);
}
