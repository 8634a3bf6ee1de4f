/*
 * Opens both ends of a pseudo-terminal without blocking and builds timed transfers on the master
 * with poll. A failed step in the constructor leaves a descriptor at -1, so isOpen() has to be
 * checked before use. The settings calls work on the slave end, the same terminal the code under
 * test opens by path.
 */
#include "pseudoterminal.h"

#include <QElapsedTimer>

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace CorvaneTest {

PseudoTerminal::PseudoTerminal()
{
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (m_master < 0)
        return;
    char name[128];
    if (::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0 || ::ptsname_r(m_master, name, sizeof name) != 0) {
        ::close(m_master);
        // Keeps the destructor from closing the descriptor a second time.
        m_master = -1;
        return;
    }
    m_slavePath = QString::fromLocal8Bit(name);
    m_slave = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    termios tio;
    if (m_slave >= 0 && ::tcgetattr(m_slave, &tio) == 0) {
        ::cfmakeraw(&tio);
        ::tcsetattr(m_slave, TCSANOW, &tio);
    }
}

PseudoTerminal::~PseudoTerminal()
{
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_master >= 0)
        ::close(m_master);
}

bool PseudoTerminal::isOpen() const
{
    return m_master >= 0 && m_slave >= 0;
}

QString PseudoTerminal::slavePath() const
{
    return m_slavePath;
}

bool PseudoTerminal::write(const QByteArray &bytes)
{
    int done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(m_master, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0) {
            // A write may take only part: if 4 of 10 bytes go, the next round sends 6 from offset
            // 4.
            done += int(n);
        } else if (n < 0 && errno == EAGAIN) {
            pollfd p{m_master, POLLOUT, 0};
            // The two seconds apply to each wait, not to the whole call, and on failure some bytes
            // may already have been sent.
            if (::poll(&p, 1, 2000) <= 0)
                return false;
        } else if (!(n < 0 && errno == EINTR)) {
            return false;
        }
    }
    return true;
}

QByteArray PseudoTerminal::read(int count, int timeoutMs)
{
    QByteArray out;
    QElapsedTimer clock;
    clock.start();
    while (out.size() < count) {
        // Draining comes before the clock check, so a timeout of 0 still returns what is there.
        // The result can be longer than count, or shorter after a timeout.
        out += readAll();
        const int left = timeoutMs - int(clock.elapsed());
        if (out.size() >= count || left <= 0)
            break;
        pollfd p{m_master, POLLIN, 0};
        ::poll(&p, 1, left);
    }
    return out;
}

QByteArray PseudoTerminal::readAll()
{
    QByteArray out;
    char buffer[256];
    for (;;) {
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n > 0)
            out.append(buffer, int(n));
        else if (!(n < 0 && errno == EINTR))
            break;
    }
    return out;
}

bool PseudoTerminal::settings(termios *tio) const
{
    return ::tcgetattr(m_slave, tio) == 0;
}

bool PseudoTerminal::setSettings(const termios &tio)
{
    return ::tcsetattr(m_slave, TCSANOW, &tio) == 0;
}

} // namespace CorvaneTest
