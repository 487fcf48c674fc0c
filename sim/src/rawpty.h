#ifndef RAWPTY_H
#define RAWPTY_H

#include <QString>

namespace bussim {

// Both ends of a pseudo-terminal that carries raw bytes both ways: no echo,
// no line editing, no CR/LF translation. The master does not block, and
// neither end survives an exec, so that processes started meanwhile never
// keep the line alive. Shared by the simulator's line, the tests' peer and the
// link-layer benchmark.
struct RawPty
{
    int master = -1;
    int slave = -1;
    QString slaveName; // /dev/pts/N
};

// Opens the pair; on failure returns false with the reason in *error.
bool openRawPty(RawPty* pty, QString* error);
// Closes both ends (those still open) and forgets them.
void closeRawPty(RawPty* pty);
// Links the slave at linkPath, creating its folder; an existing link or file
// there is replaced.
bool linkRawPty(const RawPty& pty, const QString& linkPath);

} // namespace bussim

#endif // RAWPTY_H
