#pragma once

#ifndef Q_MOC_RUN
#include <QByteArray>
#include <QString>
#endif

#include <termios.h>

namespace CorvaneTest {

// A pseudo-terminal for tests of code that blocks on its port (a worker thread's plain serial
// port): the code under test opens slavePath() as its port, the test talks on the master side
// with calls that wait by themselves, no event loop needed. The pair keeps a slave descriptor of its own open, so the
// master stays usable while the code under test closes and reopens the port. The line starts
// raw (no echo, no translation), as a serial adapter's line is.
class PseudoTerminal
{
public:
    PseudoTerminal();
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal &) = delete;
    PseudoTerminal &operator=(const PseudoTerminal &) = delete;

    bool isOpen() const;
    QString slavePath() const;

    // Bytes to the port's input.
    bool write(const QByteArray &bytes);
    // Bytes the port has sent: waits until count bytes came or timeoutMs passed.
    QByteArray read(int count, int timeoutMs = 2000);
    // Whatever the port has sent by now, without waiting.
    QByteArray readAll();

    // The port's line settings.
    bool settings(termios *tio) const;
    bool setSettings(const termios &tio);

private:
    int m_master = -1;
    int m_slave = -1;
    QString m_slavePath;
};

} // namespace CorvaneTest
