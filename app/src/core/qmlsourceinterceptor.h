#pragma once

#include <QDir>
#include <QQmlAbstractUrlInterceptor>

class QQmlEngine;

// Desk aid for screen work: with VANTO_QML_DIR naming the app/ folder of a
// source tree, the engine reads screens ("qrc:/qml/…", "qrc:/qml-psm/…") and
// media ("qrc:/media/…") from that tree instead of the compiled resources, so
// an edited QML file shows at the next screen load without a rebuild. Inert
// when the variable is unset, which it is on the panel.
class QmlSourceInterceptor : public QQmlAbstractUrlInterceptor
{
public:
    static constexpr const char* EnvironmentVariable = "VANTO_QML_DIR";

    explicit QmlSourceInterceptor(const QString& appDir);

    // Installs an interceptor on the engine when the variable is set.
    static void install(QQmlEngine* engine);

    QUrl intercept(const QUrl& url, DataType type) override;

    // The file a resource URL stands for in the tree, or an empty string.
    QString sourceFile(const QUrl& url) const;

private:
    QDir m_appDir;
};
