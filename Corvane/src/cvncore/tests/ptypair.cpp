/*
 * Opens a pseudo-terminal pair and gathers what arrives from the device end through a socket
 * notifier on the other descriptor. Both descriptors are non-blocking, and received bytes appear
 * only as the event loop runs.
 */
#include "ptypair.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

PtyPair::PtyPair()
{
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (m_master < 0)
        return;
    // The device end cannot be opened until it is granted and unlocked; a failure leaves m_master
    // at -1, so isValid() is false.
    if (::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0) {
        ::close(m_master);
        m_master = -1;
        return;
    }
    m_devicePath = QString::fromLocal8Bit(::ptsname(m_master));
    m_device = ::open(::ptsname(m_master), O_RDWR | O_NOCTTY | O_NONBLOCK);
    m_notifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &PtyPair::readAvailable);
}

PtyPair::~PtyPair()
{
    // The notifier goes before the descriptor it watches is closed.
    delete m_notifier;
    if (m_device >= 0)
        ::close(m_device);
    if (m_master >= 0)
        ::close(m_master);
}

bool PtyPair::isValid() const
{
    return m_master >= 0 && m_device >= 0;
}

QString PtyPair::devicePath() const
{
    return m_devicePath;
}

bool PtyPair::write(const QByteArray &bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(m_master, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        // A full terminal buffer (EAGAIN) also ends here, perhaps after part of the bytes went
        // out.
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

QByteArray PtyPair::received() const
{
    return m_received;
}

void PtyPair::clearReceived()
{
    m_received.clear();
}

void PtyPair::readAvailable()
{
    char buffer[256];
    // Reads on until nothing is left, so more than 256 bytes arrive in one activation.
    for (;;) {
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n > 0)
            m_received.append(buffer, int(n));
        else if (n < 0 && errno == EINTR)
            continue;
        else
            return;
    }
}

// Its meta-object compiled here, with the folder's precompiled header (see corvane_add_test).
#include "moc_ptypair.cpp"
