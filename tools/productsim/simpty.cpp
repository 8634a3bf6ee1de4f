#include "simpty.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace {
// How often a closed slave is checked for being opened.
constexpr int WatchIntervalMs = 5;
constexpr int ReadChunk = 4096;

struct Speed
{
    speed_t code;
    int baud;
};
constexpr Speed Speeds[] = {{B1200, 1200},     {B2400, 2400},     {B4800, 4800},
                            {B9600, 9600},     {B19200, 19200},   {B38400, 38400},
                            {B57600, 57600},   {B115200, 115200}, {B230400, 230400},
                            {B460800, 460800}, {B921600, 921600}};

QString systemError(const char *what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(strerror(errno)));
}
}

SimPty::SimPty(QObject *parent)
    : QObject(parent)
{
}

SimPty::~SimPty()
{
    close();
}

bool SimPty::open(const QString &linkPath, QString *error)
{
    close();
    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (master < 0) {
        *error = systemError("posix_openpt");
        return false;
    }
    char name[128];
    if (grantpt(master) != 0 || unlockpt(master) != 0 || ptsname_r(master, name, sizeof name) != 0) {
        *error = systemError("pseudo-terminal set-up");
        ::close(master);
        return false;
    }
    // Raw 9600 baud, set once through the slave: the settings stay with the terminal. The
    // short open also leaves the master in the hang-up state that tells a closed slave.
    const int slave = ::open(name, O_RDWR | O_NOCTTY);
    termios tio;
    if (slave < 0 || tcgetattr(slave, &tio) != 0) {
        *error = systemError("pseudo-terminal slave");
        if (slave >= 0)
            ::close(slave);
        ::close(master);
        return false;
    }
    cfmakeraw(&tio);
    tio.c_cflag |= CLOCAL | CREAD;
    cfsetispeed(&tio, B9600);
    cfsetospeed(&tio, B9600);
    tcsetattr(slave, TCSANOW, &tio);
    ::close(slave);

    const QFileInfo link(linkPath);
    QDir().mkpath(link.absolutePath());
    if (link.isSymLink() || link.exists()) {
        if (!link.isSymLink()) {
            *error = QStringLiteral("%1 exists and is not a link").arg(linkPath);
            ::close(master);
            return false;
        }
        QFile::remove(linkPath);
    }
    if (!QFile::link(QString::fromLocal8Bit(name), linkPath)) {
        *error = QStringLiteral("cannot link %1 to %2").arg(linkPath, QString::fromLocal8Bit(name));
        ::close(master);
        return false;
    }

    m_master = master;
    m_slaveName = QString::fromLocal8Bit(name);
    m_linkPath = linkPath;
    m_slaveOpen = false;
    m_notifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
    m_notifier->setEnabled(false);
    connect(m_notifier, &QSocketNotifier::activated, this, &SimPty::readMaster);
    m_watch = new QTimer(this);
    m_watch->setInterval(WatchIntervalMs);
    connect(m_watch, &QTimer::timeout, this, &SimPty::watchSlave);
    m_watch->start();
    return true;
}

void SimPty::close()
{
    if (m_master < 0)
        return;
    delete m_watch;
    m_watch = nullptr;
    delete m_notifier;
    m_notifier = nullptr;
    ::close(m_master);
    m_master = -1;
    const QFileInfo link(m_linkPath);
    if (link.isSymLink() && link.symLinkTarget() == m_slaveName)
        QFile::remove(m_linkPath);
    const bool wasOpen = m_slaveOpen;
    m_slaveOpen = false;
    if (wasOpen)
        emit slaveClosed();
}

qint64 SimPty::write(const QByteArray &bytes)
{
    if (m_master < 0 || !m_slaveOpen)
        return -1;
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(m_master, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN) {
                pollfd p{m_master, POLLOUT, 0};
                ::poll(&p, 1, 100);
                continue;
            }
            break;
        }
        done += n;
    }
    return done;
}

int SimPty::lineSpeed() const
{
    termios tio;
    if (m_master < 0 || tcgetattr(m_master, &tio) != 0)
        return 0;
    const speed_t code = cfgetospeed(&tio);
    for (const Speed &s : Speeds) {
        if (s.code == code)
            return s.baud;
    }
    return 0;
}

void SimPty::watchSlave()
{
    pollfd p{m_master, POLLIN, 0};
    if (::poll(&p, 1, 0) < 0)
        return;
    const bool hungUp = p.revents & POLLHUP;
    if (!m_slaveOpen && !hungUp) {
        m_slaveOpen = true;
        m_notifier->setEnabled(true);
        emit slaveOpened();
    } else if (m_slaveOpen && hungUp) {
        readMaster(); // takes what is left, then notices the close
    }
}

void SimPty::readMaster()
{
    char buffer[ReadChunk];
    for (;;) {
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n > 0) {
            emit received(QByteArray(buffer, int(n)));
            if (m_master < 0)
                return; // closed by a receiver
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EAGAIN)
            return;
        markClosed(); // EIO: the last slave descriptor was closed
        return;
    }
}

void SimPty::markClosed()
{
    if (!m_slaveOpen)
        return;
    m_slaveOpen = false;
    m_notifier->setEnabled(false);
    tcflush(m_master, TCIOFLUSH); // nothing stale for the next opener
    emit slaveClosed();
}
