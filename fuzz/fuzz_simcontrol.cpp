// Fuzz target for the simulator's control commands: the input is split into
// lines by the control server, as a client's writes would arrive, and every
// line goes to the command interpreter driving the simulated boards. Every
// complete line gets exactly one answer, and every answer is one printable line.
#include "audioboard.h"
#include "commandinterpreter.h"
#include "controlserver.h"
#include "maincontrolunit.h"
#include "simoptions.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace bussim;

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.info=false");
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    SimOptions options;
    MainControlUnit unit(options);
    AudioBoard audio;
    CommandInterpreter::Hooks hooks;
    CommandInterpreter interpreter(unit, audio, hooks);
    unit.start();
    int handled = 0;
    ControlServer server(
        [&](const QString& line) {
            ++handled;
            return interpreter.execute(line);
        },
        CommandInterpreter::MaxLineLength);

    const int piece = 1 + data[0] % 97;
    const QByteArray all(reinterpret_cast<const char*>(data + 1), int(size - 1));
    QByteArray buffer;
    bool discarding = false;
    int answers = 0;
    for (int at = 0; at < all.size(); at += piece) {
        buffer += all.mid(at, piece);
        const int before = handled;
        const QStringList out = server.takeLines(buffer, discarding);
        answers += out.size();
        check(out.size() >= handled - before);
        for (const QString& a : out) {
            check(a.startsWith(QLatin1String("ok")) || a.startsWith(QLatin1String("error")));
            check(!a.contains(QLatin1Char('\n')));
        }
        check(buffer.size() <= CommandInterpreter::MaxLineLength);
        unit.advance(10);
    }
    check(answers >= handled);
    return 0;
}
