#include "simpty.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {
constexpr int ReadChunk = 4096;
// Bytes read this soon after a speed change may have been queued before it: the kernel hands
// the change to this side at once but the bytes a moment later.
constexpr qint64 SpeedChangeWindowNs = 2 * 1000 * 1000;
constexpr uint32_t OpenCloseEvents = IN_OPEN | IN_CLOSE_WRITE | IN_CLOSE_NOWRITE;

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

// An entry at the link's place that the simulator may not take over; empty when it may.
QString refusal(const QString &linkPath, bool replaceLink)
{
    const QFileInfo entry(linkPath);
    if (!entry.isSymLink() && !entry.exists())
        return QString();
    if (!entry.isSymLink())
        return QStringLiteral("%1 exists and is not a link; it is left alone").arg(linkPath);
    if (!replaceLink)
        return QStringLiteral("%1 exists (a link to %2) and was not made by this simulator; it is left "
                              "alone, as it may name a real adapter. Remove it, or let the simulator "
                              "replace it.")
            .arg(linkPath, entry.symLinkTarget());
    return QString();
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

bool SimPty::open(const QString &linkPath, bool replaceLink, QString *error)
{
    close();
    const QString refused = refusal(linkPath, replaceLink);
    if (!refused.isEmpty()) {
        *error = refused;
        return false;
    }
    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (master < 0) {
        *error = systemError("posix_openpt");
        return false;
    }
    char name[128];
    const int packetMode = 1;
    if (grantpt(master) != 0 || unlockpt(master) != 0 || ptsname_r(master, name, sizeof name) != 0
        || ioctl(master, TIOCPKT, &packetMode) != 0) {
        *error = systemError("pseudo-terminal set-up");
        ::close(master);
        return false;
    }
    // Raw 9600 baud, set once through the slave: the settings stay with the terminal. External
    // processing makes every later change of them an event on this side (packet mode).
    const int slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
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
    tio.c_lflag |= EXTPROC;
    cfsetispeed(&tio, B9600);
    cfsetospeed(&tio, B9600);
    tcsetattr(slave, TCSANOW, &tio);
    ::close(slave);

    const int events = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (events < 0 || inotify_add_watch(events, name, OpenCloseEvents) < 0) {
        *error = systemError("watching the pseudo-terminal");
        if (events >= 0)
            ::close(events);
        ::close(master);
        return false;
    }

    QDir().mkpath(QFileInfo(linkPath).absolutePath());
    QFile::remove(linkPath);
    if (!QFile::link(QString::fromLocal8Bit(name), linkPath)) {
        *error = QStringLiteral("cannot link %1 to %2").arg(linkPath, QString::fromLocal8Bit(name));
        ::close(events);
        ::close(master);
        return false;
    }

    m_master = master;
    m_events = events;
    m_opens = 0;
    m_slaveName = QString::fromLocal8Bit(name);
    m_linkPath = linkPath;
    m_speed = lineSpeed();
    m_speedBefore = m_speed;
    m_speedChanged.invalidate();
    // Drops the packet that told of the set-up above.
    readMaster();
    m_dataNotifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
    m_dataNotifier->setEnabled(false);
    connect(m_dataNotifier, &QSocketNotifier::activated, this, &SimPty::service);
    m_eventNotifier = new QSocketNotifier(m_events, QSocketNotifier::Read, this);
    connect(m_eventNotifier, &QSocketNotifier::activated, this, &SimPty::service);
    return true;
}

void SimPty::close()
{
    if (m_master < 0)
        return;
    delete m_eventNotifier;
    m_eventNotifier = nullptr;
    delete m_dataNotifier;
    m_dataNotifier = nullptr;
    ::close(m_events);
    m_events = -1;
    ::close(m_master);
    m_master = -1;
    const QFileInfo link(m_linkPath);
    if (link.isSymLink() && link.symLinkTarget() == m_slaveName)
        QFile::remove(m_linkPath);
    const bool wasOpen = m_opens > 0;
    m_opens = 0;
    if (wasOpen)
        emit slaveClosed();
}

qint64 SimPty::write(const QByteArray &bytes)
{
    if (m_master < 0 || m_opens == 0)
        return -1;
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(m_master, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // A full buffer: the program does not read. What does not fit is lost, as on a line.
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

// Opens and closes of the far end, in the order they happened, and the bytes between them:
// bytes that wait when the far end closes were sent before the close; bytes sent after an open
// can only be read once the open is known.
void SimPty::service()
{
    alignas(inotify_event) char buffer[ReadChunk];
    for (;;) {
        if (m_events < 0)
            return;
        const ssize_t n = ::read(m_events, buffer, sizeof buffer);
        if (n <= 0)
            break;
        for (ssize_t at = 0; at < n;) {
            const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
            at += ssize_t(sizeof(inotify_event) + event->len);
            if (event->mask & IN_OPEN) {
                setOpens(m_opens + 1);
            } else if (event->mask & (IN_CLOSE_WRITE | IN_CLOSE_NOWRITE)) {
                if (m_opens == 1)
                    readMaster();
                setOpens(m_opens - 1);
            }
            if (m_master < 0)
                return; // closed by a receiver
        }
    }
    if (m_opens > 0)
        readMaster();
}

void SimPty::poll()
{
    if (m_opens > 0)
        readMaster();
}

void SimPty::setOpens(int opens)
{
    const int before = m_opens;
    m_opens = qMax(0, opens);
    if (before == 0 && m_opens > 0) {
        m_speed = lineSpeed();
        m_speedBefore = m_speed;
        m_dataNotifier->setEnabled(true);
        emit slaveOpened();
    } else if (before > 0 && m_opens == 0) {
        m_dataNotifier->setEnabled(false);
        // Nothing stale for the next opener: what the program had not read yet goes with the close.
        tcflush(m_master, TCOFLUSH);
        emit slaveClosed();
    }
}

void SimPty::readMaster()
{
    char buffer[ReadChunk];
    for (;;) {
        if (m_master < 0)
            return;
        // Taken before the read: the thread may be held up between the read and any later look.
        const qint64 checkedNs = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                                     .count();
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EAGAIN) {
            emit drained(checkedNs);
            return;
        }
        if (n <= 0)
            return; // EIO while the far end is closed
        if (buffer[0] != TIOCPKT_DATA) {
            if (buffer[0] & TIOCPKT_IOCTL) {
                m_speedBefore = m_speed;
                m_speed = lineSpeed();
                m_speedChanged.start();
            }
            continue;
        }
        if (n == 1)
            continue;
        const bool nearChange = m_speedChanged.isValid() && m_speedChanged.nsecsElapsed() < SpeedChangeWindowNs
                                && m_speedBefore != m_speed;
        emit received(QByteArray(buffer + 1, int(n - 1)), m_speed, nearChange ? m_speedBefore : 0);
    }
}
