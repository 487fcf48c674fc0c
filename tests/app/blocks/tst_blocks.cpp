#include "core/presswatcher.h"

#include <vantoui/stylingcontroller.h>

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml>
#include <QtQuickTest>

// Gives the test engine what the program gives its screens: the styling
// controller (lounge theme) and the press watcher type.
class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        qmlRegisterType<PressWatcher>("Vanto.Input", 1, 0, "PressWatcher");
    }

    void qmlEngineAvailable(QQmlEngine* engine)
    {
        using VantoUi::StylingController;
        StylingController::getInstance()->Initialize(StylingController::LOUNGE_THEME);
        engine->rootContext()->setContextProperty(QStringLiteral("StyleController"),
                                                  StylingController::getInstance());
    }
};

int main(int argc, char** argv)
{
    // Clicks work with the offscreen platform and the software renderer.
    qputenv("QT_QUICK_BACKEND", "software");
    QTEST_SET_MAIN_SOURCE_PATH
    Setup setup;
    return quick_test_main_with_setup(argc, argv, "app_blocks", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "tst_blocks.moc"
