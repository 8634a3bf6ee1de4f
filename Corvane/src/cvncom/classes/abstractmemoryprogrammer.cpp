#include "abstractmemoryprogrammer.h"

#include "logger.h"
#include "sc18im700.h"
#include "tserial.h"
#include "vhex.h"

#include <QElapsedTimer>
#include <QThread>

#include <algorithm>

namespace {

constexpr int LinkBaudRate = 9600;
constexpr int DtrOn = 1;
constexpr int DtrOff = 0;
constexpr int RtsOff = 0;
// Lets the bridge settle after each change of the line.
constexpr unsigned long LineSettleMs = 100;
const QByteArray Greeting("OK");
constexpr int BitsPerByte = 10; // start, 8 data, stop
// A reply's bytes follow each other at the line rate: a line quiet for this many byte times
// (and the host's allowance) has nothing more of it on the way.
constexpr int QuietByteTimes = 3;
// How long the greeting may keep a babbling line from being flushed, in receive time-outs.
constexpr int GreetingWaitLimit = 3;

// The bridge's baud-rate generator registers.
constexpr char BridgeBrgLow = 0x00;
constexpr char BridgeBrgHigh = 0x01;
// Bridge clock; the UART runs at clock / (16 + divisor).
constexpr int BridgeClockHz = 7372800;
constexpr int BridgeClockPrescale = 16;

int bridgeDivisor(int speed)
{
    switch (speed) {
    case 38400:
    case 57600:
    case 115200:
        return BridgeClockHz / speed - BridgeClockPrescale;
    default:
        return BridgeClockHz / LinkBaudRate - BridgeClockPrescale;
    }
}

} // namespace

AbstractMemoryProgrammer::AbstractMemoryProgrammer(const int &maxDevice)
    : QObject(nullptr), maxDevice(maxDevice), serial(new Tserial)
{
    stopwatch.start();
}

AbstractMemoryProgrammer::~AbstractMemoryProgrammer()
{
    close();
    delete serial;
}

AbstractMemoryProgrammer::Errors AbstractMemoryProgrammer::setDevice(const int &number)
{
    if (number < 0 || number > maxDevice)
        return DeviceRangeError;
    device = number;
    return NoError;
}

AbstractMemoryProgrammer::Errors AbstractMemoryProgrammer::open()
{
    const QByteArray name = portName.toLocal8Bit();
    // The first call opens the port, the second applies 9600 8N1 with DTR and RTS low.
    if (serial->connect(name.constData(), LinkBaudRate, DtrOn, RtsOff, parity_none) != Tserial::ConnectOk)
        return OpenPortError;
    QThread::msleep(LineSettleMs);
    if (serial->connect(name.constData(), LinkBaudRate, DtrOff, RtsOff, parity_none) != Tserial::ConnectOk) {
        // Not left half set up: the next start tries the whole opening again.
        serial->disconnect();
        return OpenPortError;
    }
    QThread::msleep(LineSettleMs);
    drainLine(awaitGreeting());
    emit messageGenerated(tr("%1 Opened.").arg(portName));
    configureBridge();
    return NoError;
}

// The bridge greets when it leaves reset. A greeting that landed after the flush would be read
// as the start of the first page, so the flush waits for it (a product that does not greet
// gives a quiet line for the receive time-out) and then for the line to fall quiet.
QByteArray AbstractMemoryProgrammer::awaitGreeting()
{
    const int step = std::max(rxPollInterval, 1);
    const int quiet = quietMs();
    QElapsedTimer clock;
    clock.start();
    qint64 lastByteMs = 0;
    QByteArray seen;
    char buffer[RxBufferSize];
    for (;;) {
        const int n = serial->getArray(buffer, RxBufferSize);
        if (n > 0) {
            seen.append(buffer, n);
            lastByteMs = clock.elapsed();
        }
        const qint64 now = clock.elapsed();
        const bool quietNow = now - lastByteMs >= quiet;
        if (quietNow && (seen.contains(Greeting) || now >= rxTimeout))
            return seen;
        if (now >= qint64(GreetingWaitLimit) * std::max(rxTimeout, step))
            return seen;
        QThread::msleep(ulong(n > 0 ? 0 : std::min(step, quiet)));
    }
}

// A run starts on a clean line: replies that an earlier run gave up on may still be coming, and
// the first of this run's replies would take them in. The line is read until it has been quiet
// for the drain time; what came besides the greeting is logged.
void AbstractMemoryProgrammer::drainLine(QByteArray seen)
{
    const int step = std::max(rxPollInterval, 1);
    const int quiet = std::max(drainQuietMs, quietMs());
    QElapsedTimer clock;
    clock.start();
    qint64 lastByteMs = 0;
    qint64 count = seen.size();
    char buffer[RxBufferSize];
    for (;;) {
        const int n = serial->getArray(buffer, RxBufferSize);
        if (n > 0) {
            count += n;
            // The log shows the first bytes only: a babbling line costs no memory.
            if (seen.size() < RxBufferSize)
                seen.append(buffer, n);
            lastByteMs = clock.elapsed();
        } else if (clock.elapsed() - lastByteMs >= quiet) {
            break;
        }
        // A line that never falls quiet is left to fail the run's first reply.
        if (clock.elapsed() >= qint64(GreetingWaitLimit) * std::max(quiet, rxTimeout))
            break;
        if (n == 0)
            QThread::msleep(ulong(std::min(step, quiet)));
    }
    const int greeting = seen.indexOf(Greeting);
    if (greeting >= 0) {
        seen.remove(greeting, Greeting.size());
        count -= Greeting.size();
    }
    if (count == 0)
        return;
    const QString text = tr("%1: %2 bytes left on the line before the run, drained: %3")
                             .arg(portName)
                             .arg(count)
                             .arg(VHex::BufferToHexString(seen.left(RxBufferSize)));
    LOG_WARNING() << qPrintable(text);
    emit messageGenerated(text);
}

int AbstractMemoryProgrammer::quietMs() const
{
    return std::max(quietHostMs, 0) + lineMs(QuietByteTimes);
}

int AbstractMemoryProgrammer::lineMs(int bytes) const
{
    const int rate = std::max(serial->getRate(), 1);
    return int((qint64(bytes) * BitsPerByte * 1000 + rate - 1) / rate);
}

int AbstractMemoryProgrammer::drainLateReplies()
{
    const int step = std::max(rxPollInterval, 1);
    const int quiet = quietMs();
    const qint64 until = m_requestSentMs + qint64(LateReplyTimeouts) * std::max(rxTimeout, 1);
    // A line that never falls quiet is left to fail the next reply.
    const qint64 limit = until + qint64(GreetingWaitLimit) * std::max(rxTimeout, step);
    qint64 lastByteMs = stopwatch.elapsed();
    int dropped = 0;
    char buffer[RxBufferSize];
    for (;;) {
        const int n = serial->getArray(buffer, RxBufferSize);
        const qint64 now = stopwatch.elapsed();
        if (n > 0) {
            dropped += n;
            lastByteMs = now;
        } else if (now >= until && now - lastByteMs >= quiet) {
            break;
        }
        if (now >= limit)
            break;
        if (n == 0)
            QThread::msleep(ulong(std::min(step, quiet)));
    }
    if (dropped > 0 && traceEnabled)
        emit messageGenerated(QStringLiteral("Rx [%1]: %2 late bytes dropped.").arg(device).arg(dropped));
    return dropped;
}

bool AbstractMemoryProgrammer::quietAfterReply(int count)
{
    int extra = serial->flush_rx();
    if (extra == 0) {
        char byte = 0;
        if (serial->getArrayIfThere(&byte, 1, std::max(quietHostMs, 0) + lineMs(count), 1) == 0)
            return true;
        extra = 1 + serial->flush_rx();
    }
    if (traceEnabled)
        emit messageGenerated(QStringLiteral("Rx [%1]: %2 bytes followed the reply; all dropped.\n").arg(device).arg(extra));
    return false;
}

void AbstractMemoryProgrammer::close()
{
    serial->disconnect();
    emit messageGenerated(tr("%1 Closed.").arg(portName));
}

void AbstractMemoryProgrammer::start()
{
    elapsedMs = 0;
    error = NoError;
    stopwatch.restart();
    if (!serial->isConnected())
        error = open();
    if (error == NoError) {
        switch (operation) {
        case EraseFlashOperation:
            error = eraseFlash();
            break;
        case ReadFlashOperation:
            error = readFlash();
            break;
        case WriteFlashOperation:
            error = writeFlash();
            break;
        case ReadEepromOperation:
            error = readEeprom();
            break;
        case WriteEepromOperation:
            error = writeEeprom();
            break;
        default:
            error = NoOperationError;
            break;
        }
    }
    elapsedMs = int(stopwatch.elapsed());
    emit finished();
}

QString AbstractMemoryProgrammer::errorMessage(const Errors &code)
{
    switch (code) {
    case OpenPortError:
        return tr("Unable to open com port.");
    case ReadTimeoutError:
        return tr("Timeout reading memory device.");
    case WipTimeoutError:
        return tr("Timeout waiting for WIP clear.");
    case NoOperationError:
        return tr("Flash operation not specified.");
    default:
        return tr("Error code %1.").arg(int(code));
    }
}

void AbstractMemoryProgrammer::comTx(const QByteArray &bytes)
{
    if (traceEnabled)
        emit messageGenerated(QStringLiteral("Tx [%1]: %2").arg(device).arg(VHex::BufferToHexString(bytes)));
    serial->sendArray(bytes.constData(), bytes.size());
    m_requestSentMs = stopwatch.elapsed() + lineMs(bytes.size());
}

int AbstractMemoryProgrammer::comRx(QByteArray *bytes, const int &count, bool awaitQuiet)
{
    bytes->clear();
    const int pollInterval = std::max(rxPollInterval, 1);
    const int polls = rxTimeout / pollInterval;
    char buffer[RxBufferSize];
    QByteArray received;
    // One piece per buffer load. The result counts the bytes taken so far plus those waiting
    // at the last look, so it is below count exactly when the bytes did not all come.
    int result = 0;
    while (received.size() < count) {
        const int piece = std::min(count - received.size(), RxBufferSize);
        const int waiting = serial->getArrayIfThere(buffer, piece, pollInterval, polls);
        result = received.size() + waiting;
        if (waiting < piece) {
            if (traceEnabled)
                emit messageGenerated(QStringLiteral("Rx [%1]: Timed Out. Waiting for %2 bytes.  Only got %3\n")
                                          .arg(device)
                                          .arg(count)
                                          .arg(result));
            return result;
        }
        received.append(buffer, piece);
    }
    // More than asked for is no reply to this request: bytes in front of it (a late greeting,
    // an earlier reply) or inside it shifted it. Bytes that belong to it come right after the
    // last one, so a short quiet line shows that nothing more is on the way.
    if (awaitQuiet && serial->getNbrOfBytes() == 0)
        QThread::msleep(ulong(quietMs()));
    const int extra = serial->getNbrOfBytes();
    if (extra > 0) {
        serial->flush_rx();
        if (traceEnabled)
            emit messageGenerated(QStringLiteral("Rx [%1]: %2 bytes came where %3 were asked for; all dropped.\n")
                                      .arg(device)
                                      .arg(count + extra)
                                      .arg(count));
        return 0;
    }
    bytes->append(received);
    if (traceEnabled)
        emit messageGenerated(QStringLiteral("Rx [%1]: %2").arg(device).arg(VHex::BufferToHexString(received)));
    return result;
}

QByteArray AbstractMemoryProgrammer::SC18IM700SetUartSpeedCommand(const int &speed) const
{
    const int divisor = bridgeDivisor(speed);
    QByteArray pairs;
    pairs.append(BridgeBrgLow);
    pairs.append(char(divisor & 0xFF));
    pairs.append(BridgeBrgHigh);
    pairs.append(char((divisor >> 8) & 0xFF));
    return SC18IM700::writeInternalRegisterCommand(pairs);
}

void AbstractMemoryProgrammer::setSpeed(const int &speed)
{
    comTx(SC18IM700SetUartSpeedCommand(speed));
    QThread::msleep(LineSettleMs);
    serial->connect(portName.toLocal8Bit().constData(), speed, DtrOff, RtsOff, parity_none);
}

void AbstractMemoryProgrammer::message(const QString &text)
{
    emit messageGenerated(text);
}

int AbstractMemoryProgrammer::operationByteRate() const
{
    if (elapsedMs == 0)
        return 0;
    return int(qint64(data.size()) * 1000 / elapsedMs);
}

AbstractMemoryProgrammer::Errors AbstractMemoryProgrammer::eraseFlash()
{
    return NoError;
}

void AbstractMemoryProgrammer::configureBridge()
{
}

AbstractMemoryProgrammer::Errors AbstractMemoryProgrammer::readFlash()
{
    return NoError;
}

AbstractMemoryProgrammer::Errors AbstractMemoryProgrammer::readEeprom()
{
    return NoError;
}

AbstractMemoryProgrammer::Errors AbstractMemoryProgrammer::writeFlash()
{
    return NoError;
}

AbstractMemoryProgrammer::Errors AbstractMemoryProgrammer::writeEeprom()
{
    return NoError;
}
