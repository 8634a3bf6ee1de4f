#include "tserial.h"

#include "logger.h"
#include "portresolver.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr int NoHandle = -1;
// A write gives up when the port has taken no byte for this long (a peer that stopped reading).
constexpr int WriteStallTimeoutMs = 2000;
constexpr cc_t XonChar = 0x13;
constexpr cc_t XoffChar = 0x19;

struct RateCode
{
    int rate;
    speed_t code;
};

constexpr RateCode rateCodes[] = {
    {50, B50},         {75, B75},         {110, B110},       {134, B134},       {150, B150},
    {200, B200},       {300, B300},       {600, B600},       {1200, B1200},     {1800, B1800},
    {2400, B2400},     {4800, B4800},     {9600, B9600},     {19200, B19200},   {38400, B38400},
    {57600, B57600},   {115200, B115200}, {230400, B230400}, {460800, B460800}, {500000, B500000},
    {576000, B576000}, {921600, B921600}, {1000000, B1000000}, {1152000, B1152000},
    {1500000, B1500000}, {2000000, B2000000}, {2500000, B2500000}, {3000000, B3000000},
    {3500000, B3500000}, {4000000, B4000000},
};

bool speedCode(int rate, speed_t *code)
{
    for (const RateCode &entry : rateCodes) {
        if (entry.rate == rate) {
            *code = entry.code;
            return true;
        }
    }
    return false;
}

// The line as the flash link needs it: bytes pass untouched, no echo, no line editing, and a
// read returns at once with what has arrived. Rate, character size and parity stay as they are.
void makeRaw(termios &tio)
{
    tio.c_iflag &= ~tcflag_t(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF | IXANY);
    tio.c_oflag &= ~tcflag_t(OPOST);
    tio.c_lflag &= ~tcflag_t(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    tio.c_cflag &= ~tcflag_t(CRTSCTS);
    tio.c_cflag |= CLOCAL | CREAD;
    tio.c_cc[VMIN] = 0;
    tio.c_cc[VTIME] = 0;
}

void sleepMs(int ms)
{
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

constexpr int BitsPerLineByte = 10; // start, 8 data, stop

} // namespace

Tserial::Tserial()
    : port{}, rate(0), parityMode(parity_none), serial_handle(NoHandle), opened(false),
      modemLinesReported(false)
{
}

Tserial::~Tserial()
{
    closeHandle();
}

bool Tserial::isConnected() const
{
    return serial_handle != NoHandle;
}

int Tserial::connect(const char *port_name, int rate_arg, int dtrMode, int rtsMode, serial_parity parity)
{
    if (!opened && serial_handle != NoHandle)
        closeHandle();

    if (!port_name) {
        disconnect();
        return NoPortName;
    }

    std::strncpy(port, port_name, PortNameLength);
    port[PortNameLength] = '\0';
    rate = rate_arg;
    parityMode = parity;

    if (opened)
        return configure(dtrMode, rtsMode);

    const QString device = PortResolver::resolve(QString::fromLocal8Bit(port_name));
    if (device.isEmpty())
        return OpenFailed;
    // Non-blocking so that neither the open (carrier) nor a read can hang the worker thread.
    const int fd = ::open(QFile::encodeName(device).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return OpenFailed;
    termios tio;
    if (::tcgetattr(fd, &tio) != 0) {
        ::close(fd);
        return OpenFailed;
    }
    makeRaw(tio);
    if (::tcsetattr(fd, TCSANOW, &tio) != 0) {
        ::close(fd);
        return OpenFailed;
    }
    // The port is ours alone while the programming run lasts.
    ::ioctl(fd, TIOCEXCL);
    serial_handle = fd;
    opened = true;
    return ConnectOk;
}

int Tserial::configure(int dtrMode, int rtsMode)
{
    termios tio;
    speed_t speed;
    if (!speedCode(rate, &speed) || ::tcgetattr(serial_handle, &tio) != 0)
        return ConfigureFailed;
    makeRaw(tio);
    tio.c_cflag &= ~tcflag_t(CSIZE | CSTOPB | PARENB | PARODD);
    tio.c_cflag |= CS8;
    tio.c_iflag &= ~tcflag_t(INPCK);
    if (parityMode == parity_odd || parityMode == parity_even) {
        tio.c_cflag |= PARENB;
        tio.c_iflag |= INPCK;
        if (parityMode == parity_odd)
            tio.c_cflag |= PARODD;
    }
    tio.c_cc[VSTART] = XonChar;
    tio.c_cc[VSTOP] = XoffChar;
    if (::cfsetispeed(&tio, speed) != 0 || ::cfsetospeed(&tio, speed) != 0)
        return ConfigureFailed;
    // TCSANOW: waiting for the output to drain could hang on a peer that does not read.
    if (::tcsetattr(serial_handle, TCSANOW, &tio) != 0)
        return ConfigureFailed;
    // Handshake and toggle modes have no counterpart here; they raise the line.
    setModemLine(TIOCM_DTR, (dtrMode & 3) != 0);
    setModemLine(TIOCM_RTS, (rtsMode & 3) != 0);
    return ConnectOk;
}

void Tserial::setModemLine(int line, bool on)
{
    if (::ioctl(serial_handle, on ? TIOCMBIS : TIOCMBIC, &line) == 0 || modemLinesReported)
        return;
    // Pseudo-terminals have no modem lines; that is no error.
    modemLinesReported = true;
    LOG_DEBUG() << "DTR/RTS not settable on" << port << ":" << std::strerror(errno);
}

void Tserial::disconnect()
{
    closeHandle();
}

void Tserial::closeHandle()
{
    if (serial_handle != NoHandle) {
        ::ioctl(serial_handle, TIOCNXCL);
        ::close(serial_handle);
    }
    serial_handle = NoHandle;
    opened = false;
}

void Tserial::sendChar(char c)
{
    sendArray(&c, 1);
}

void Tserial::sendArray(const char *buffer, int len)
{
    if (serial_handle == NoHandle || !buffer)
        return;
    int done = 0;
    while (done < len) {
        const ssize_t n = ::write(serial_handle, buffer + done, size_t(len - done));
        if (n > 0) {
            done += int(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd p{serial_handle, POLLOUT, 0};
            if (::poll(&p, 1, WriteStallTimeoutMs) > 0 && (p.revents & POLLOUT))
                continue;
        }
        return;
    }
}

char Tserial::getChar()
{
    char c = 0;
    return getArray(&c, 1) == 1 ? c : 0;
}

int Tserial::getArray(char *buffer, int len)
{
    if (serial_handle == NoHandle || !buffer)
        return 0;
    int done = 0;
    while (done < len) {
        const ssize_t n = ::read(serial_handle, buffer + done, size_t(len - done));
        if (n > 0)
            done += int(n);
        else if (n < 0 && errno == EINTR)
            continue;
        else
            break;
    }
    return done;
}

int Tserial::getNbrOfBytes()
{
    int waiting = 0;
    if (serial_handle == NoHandle || ::ioctl(serial_handle, FIONREAD, &waiting) != 0)
        return 0;
    return waiting;
}

int Tserial::flush_rx()
{
    const int waiting = getNbrOfBytes();
    for (int i = 0; i < waiting; ++i)
        getChar();
    return waiting;
}

int Tserial::getArrayIfThere(char *buffer, int len, int stepMs, int steps)
{
    if (steps < 1 || len < 1 || !buffer)
        return 0;
    // A look at least every step, and as soon as bytes may have completed the count: a reply that
    // comes within a step is not left waiting for the step's end.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(qint64(steps) * stepMs);
    for (;;) {
        const int waiting = getNbrOfBytes();
        if (waiting >= len) {
            getArray(buffer, len);
            return waiting;
        }
        const auto left = deadline - std::chrono::steady_clock::now();
        if (left <= std::chrono::steady_clock::duration::zero())
            break;
        awaitInput(waiting, len, std::min<qint64>(stepMs, std::chrono::ceil<std::chrono::milliseconds>(left).count()));
    }
    // The last look: what has come by now, but never more than the buffer takes.
    const int waiting = getNbrOfBytes();
    if (waiting > 0)
        getArray(buffer, std::min(waiting, len));
    return waiting;
}

void Tserial::awaitInput(int waiting, int wanted, qint64 ms)
{
    if (waiting > 0 && rate > 0) {
        // The rest is on its way: the time it takes at the line's rate.
        const qint64 restUs = qint64(wanted - waiting) * BitsPerLineByte * 1000 * 1000 / rate;
        std::this_thread::sleep_for(std::chrono::microseconds(std::min(restUs + 1, ms * 1000)));
        return;
    }
    pollfd p{serial_handle, POLLIN, 0};
    if (serial_handle == NoHandle || ::poll(&p, 1, int(ms)) < 0)
        sleepMs(int(ms));
}

char Tserial::getCharIfThere(int stepMs, int steps)
{
    char c = 0;
    getArrayIfThere(&c, 1, stepMs, steps);
    return c;
}
