/*
 * Creates the broker and the USB handler, then tells the service notifier it is ready and runs the
 * event loop.
 */
#include "rimoservicenotifier.h"
#include "rimotelegrambroker.h"
#include "rimousbhandler.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    rimoTelegramBroker broker;
    rimoUsbHandler::instance();
    // Listening and relaying from here on.
    rimoServiceNotifier notifier;
    notifier.ready();
    return app.exec();
}
