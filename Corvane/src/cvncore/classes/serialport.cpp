/*
 * Drives one QSerialPort through its life: an open builds a fresh port object, close() deletes it,
 * and a lost device or a line pulse closes or reopens that same object underneath. Writes block
 * until handed over and push m_lineFreeNs forward, the moment the line falls idle, which
 * setBaudRate() waits for before it changes the rate. A write can also start m_readTimer;
 * receive() stops it when bytes come, otherwise timeout() reports the silence. The m_lost flag
 * joins the error handler to the deferred close, so that one loss is handled once.
 */
#include "serialport.h"

#include "logger.h"
#include "portresolver.h"

#include <QThread>
#include <QTimer>

#include <sys/ioctl.h>

namespace {

// Stripped from names, so "\\.\COM12" and "COM12" are the same port in the log and in the
// comparison with the device.
const char *const windowsDevicePrefixPort = "\\\\.\\";
const int writeWaitMs = 1000;
const int readyReadWaitMs = 5;
constexpr qint64 nsPerSecond = 1000000000;
constexpr qint64 nsPerMs = 1000000;

} // namespace

SerialPort::SerialPort(QObject *parent)
    : QObject(parent),
      m_readTimer(new QTimer(this))
{
    connect(m_readTimer, &QTimer::timeout, this, &SerialPort::timeout);
    // m_lineFreeNs is a time on this clock, so the clock has to run before the first write or
    // wait.
    m_clock.start();
}

SerialPort::~SerialPort()
{
    // Closing here, and not leaving the port to QObject's deletion of children, still gives the
    // log line and the closed signal.
    close();
}

bool SerialPort::open(const QString &name, const int &baud, const int &parity, const int &dataBits,
                      const int &stopBits, const SerialPort::Mode &mode)
{
    QString bare = name;
    bare.remove(QLatin1String(windowsDevicePrefixPort));
    return openDevice(bare, PortResolver::resolve(bare), baud, parity, dataBits, stopBits, mode);
}

bool SerialPort::openDevice(const QString &name, const QString &device, const int &baud, const int &parity,
                            const int &dataBits, const int &stopBits, const SerialPort::Mode &mode)
{
    m_mode = mode;
    LOG_TRACE(QStringLiteral("[%1] Opening --> Baud=%2 Parity=%3 Data=%4 Stop=%5...")
                  .arg(name, baudRate(baud), this->parity(parity), this->dataBits(dataBits),
                       this->stopBits(stopBits)));
    // Runs while m_name still holds the old name, so that the closed signal names the port that is
    // going and not the one being opened.
    if (m_port)
        close();

    m_name = name;
    m_name.remove(QLatin1String(windowsDevicePrefixPort));
    // State of the previous port: cleared so that the once-only messages can appear again for this
    // one, and no old line level or wire time is carried over.
    m_lineFailureLogged = false;
    m_reopenFailureLogged = false;
    m_lost = false;
    m_dtr = false;
    m_rts = false;
    m_lineFreeNs = 0;
    if (device != m_name)
        LOG_DEBUG(QStringLiteral("[%1] Device %2").arg(m_name, device.isEmpty() ? QStringLiteral("none") : device));

    // The object is kept even if the open below fails: portName() goes on answering, isOpen() says
    // false, and the end of a line pulse can try the same object again.
    m_port = new QSerialPort(device.isEmpty() ? m_name : device, this);
    m_port->setBaudRate(baud, QSerialPort::AllDirections);
    m_port->setFlowControl(QSerialPort::NoFlowControl);
    m_port->setParity(static_cast<QSerialPort::Parity>(parity));
    m_port->setDataBits(static_cast<QSerialPort::DataBits>(dataBits));
    m_port->setStopBits(static_cast<QSerialPort::StopBits>(stopBits));

    connect(m_port, &QSerialPort::errorOccurred, this, &SerialPort::onPortError);
    const bool result = m_port->open(QIODevice::ReadWrite);
    if (result) {
        LOG_INFO(QStringLiteral("[%1] Opened --> Baud=%2 Parity=%3 Data=%4 Stop=%5.")
                     .arg(portName(), baudRate(), this->parity(), this->dataBits(), this->stopBits()));
        emit opened(portName());
    } else {
        LOG_DEBUG(QStringLiteral("[%1] %2").arg(portName(), m_port->errorString()));
        const QString text = QStringLiteral("[%1] Failed to open port.").arg(portName());
        // A port tried over and over (a user looking for a device) fails quietly after the first.
        if (m_lineLogLevel == LineLogDebug) {
            LOG_DEBUG(text);
        } else {
            LOG_ERROR(text);
            emit error(text);
        }
    }

    // Connected after a failed open too, since reopenDevice() may open this same object later; the
    // connections last until close() deletes it.
    if (m_mode == EventDriven) {
        connect(m_port, &QSerialPort::readyRead, this, &SerialPort::receive);
        connect(m_port, &QSerialPort::bytesWritten, this, &SerialPort::bytesWritten);
    }
    return result;
}

void SerialPort::close()
{
    if (!m_port)
        return;
    // A port already closed as lost skips this and gives no closed signal. The signal has to come
    // before the delete, because portName() is empty without a port.
    if (m_port->isOpen()) {
        m_port->close();
        LOG_INFO(QStringLiteral("[%1] Closed.").arg(portName()));
        emit closed(portName());
    }
    delete m_port;
    m_port = nullptr;
}

bool SerialPort::isOpen() const
{
    return m_port && m_port->isOpen();
}

QString SerialPort::portName() const
{
    return m_port ? m_name : QString();
}

QSerialPort *SerialPort::port() const
{
    return m_port;
}

// Blocks the calling thread for the wait. The wait is worked out from the port's current rate, so
// it must come before the change.
void SerialPort::setBaudRate(const int &baud)
{
    if (!m_port)
        return;
    // Bytes still on their way would go out at the new rate, garbled.
    sleep(ulong(msUntilSent()));
    m_port->setBaudRate(baud, QSerialPort::AllDirections);
}

bool SerialPort::setDtr(const bool &on)
{
    return setLine("DTR", on, &m_dtr, &QSerialPort::setDataTerminalReady);
}

bool SerialPort::setRts(const bool &on)
{
    return setLine("RTS", on, &m_rts, &QSerialPort::setRequestToSend);
}

// Shared by DTR and RTS: `state` points at the remembered level and `setter` is the Qt call for
// that line. The level is remembered even where the call fails, as the end of a pulse is
// recognised from these levels alone.
bool SerialPort::setLine(const char *line, const bool &on, bool *state, bool (QSerialPort::*setter)(bool))
{
    if (!m_port)
        return false;
    const QString change =
        QStringLiteral("[%1] %2 %3").arg(portName(), QLatin1String(line), on ? QStringLiteral("Set") : QStringLiteral("Clr"));
    if (m_lineLogLevel == LineLogDebug)
        LOG_DEBUG(change);
    else
        LOG_INFO(change);
    // Taken before the new level is stored. With both lines set, clearing DTR leaves RTS on and
    // nothing is reopened; clearing RTS then makes both false after a pulse, and the device is
    // reopened.
    const bool pulsing = m_dtr || m_rts;
    *state = on;
    // A port whose device went away has no lines either; its pulse's end tries to open it.
    const bool open = m_port->isOpen();
    const bool result = open && (m_port->*setter)(on);
    if (!result) {
        // Pseudo-terminals (the simulated product) have no modem lines; that is no fault of
        // the link, so it is said once and the port's error state is cleared.
        if (!m_lineFailureLogged && open)
            LOG_DEBUG(QStringLiteral("[%1] Modem lines not available: %2; the port is reopened where "
                                     "a line pulse ends")
                          .arg(portName(), m_port->errorString()));
        // Only a failure on an open port uses up the message; a closed one fails because its
        // device is away.
        m_lineFailureLogged = m_lineFailureLogged || open;
        m_port->clearError();
        // The bridge on the far end leaves reset when the pulse ends; without the lines, a
        // fresh open is what resets it.
        if (pulsing && !m_dtr && !m_rts)
            reopenDevice();
    }
    return result;
}

// Works on m_port directly and not through close(), so the object, its settings and its
// connections stay and no closed or opened signal goes out.
void SerialPort::reopenDevice()
{
    m_port->close();
    m_lineFreeNs = 0;
    // Also cancels a closeLostDevice() still waiting in the event queue, which would otherwise
    // close the port just opened.
    m_lost = false;
    m_port->clearError();
    if (m_port->open(QIODevice::ReadWrite)) {
        if (m_reopenFailureLogged)
            LOG_INFO(QStringLiteral("[%1] Reopened.").arg(portName()));
        m_reopenFailureLogged = false;
        return;
    }
    // Tried again at every pulse while the device is away: said once.
    if (!m_reopenFailureLogged)
        LOG_WARNING(QStringLiteral("[%1] Reopening failed: %2").arg(portName(), m_port->errorString()));
    m_reopenFailureLogged = true;
    m_port->clearError();
}

void SerialPort::onPortError(QSerialPort::SerialPortError error)
{
    // A read that fails (the device hung up: its reads end at once with nothing) or a device
    // that is no longer there. The port's read notifier would fire again at once, without end.
    if ((error != QSerialPort::ResourceError && error != QSerialPort::ReadError) || m_lost || !m_port
        || !m_port->isOpen())
        return;
    // Set before the close is queued, so that further errors arriving until then are ignored by
    // the check above.
    m_lost = true;
    LOG_WARNING(QStringLiteral("[%1] The device went away.").arg(portName()));
    // Not inside the port's own notification.
    QMetaObject::invokeMethod(this, &SerialPort::closeLostDevice, Qt::QueuedConnection);
}

void SerialPort::closeLostDevice()
{
    // The port may have been closed, replaced or reopened since this call was queued; each of
    // these clears m_lost or m_port.
    if (!m_lost || !m_port)
        return;
    m_port->close();
    m_port->clearError();
    emit lost(portName());
}

QSerialPort::PinoutSignals SerialPort::lineStatus() const
{
    return m_port ? m_port->pinoutSignals() : QSerialPort::PinoutSignals(QSerialPort::NoSignal);
}

// Collects until minCount bytes are there or the passes run out, then returns whatever has
// arrived, which may be fewer or more than minCount. A stepMs of 0 is turned away because it is
// the divisor below.
QByteArray SerialPort::readBuffer(const int &minCount, const unsigned long &stepMs,
                                  const unsigned long &totalMs)
{
    if (!m_port || stepMs == 0)
        return QByteArray();
    // Whole steps only: 100 ms in steps of 30 gives 3 passes. A total shorter than one step gives
    // none, and just the bytes already buffered are returned.
    const unsigned long passes = totalMs / stepMs;
    for (unsigned long pass = 0; pass < passes; ++pass) {
        if (!m_port->waitForReadyRead(readyReadWaitMs))
            continue;
        if (m_port->bytesAvailable() >= minCount)
            break;
        sleep(stepMs);
    }
    return m_port->readAll();
}

int SerialPort::writeBuffer(const QByteArray &data, const int &timeoutMs)
{
    if (!m_port)
        return 0;
    LOG_TRACE(QStringLiteral("[%1] Tx: %2").arg(portName(), QString::fromLatin1(data.toHex())));
    // Started before the write, so sending counts towards the timeout. With 0 the timer is left as
    // it is.
    if (timeoutMs != 0) {
        m_readTimer->setInterval(timeoutMs);
        m_readTimer->start();
    }
    // Nothing to send is no failed send.
    if (data.isEmpty())
        return 0;

    const int size = data.size();
    int remaining = size;
    for (;;) {
        // Goes on where the last pass stopped: of 10 bytes with 4 remaining, it starts at offset
        // 6. A pass that fails is not counted in the returned number.
        const qint64 written = m_port->write(data.constData() + (size - remaining), remaining);
        // A write error (-1) is a failure like a write of nothing; counting it would grow the rest.
        if (written <= 0 || !m_port->waitForBytesWritten(writeWaitMs)) {
            LOG_ERROR(QStringLiteral("[%1] Tx FAIL").arg(portName()));
            return size - remaining;
        }
        remaining -= int(written);
        // An idle line starts from now, a busy one from the end of what is already queued, so
        // writes close together add up.
        m_lineFreeNs = qMax(m_lineFreeNs, m_clock.nsecsElapsed()) + written * byteTimeNs();
        if (remaining <= 0)
            return size - remaining;
        LOG_TRACE(QStringLiteral("[%1] %2 bytes sent, %3 of %4 bytes.")
                      .arg(portName())
                      .arg(written)
                      .arg(size - remaining)
                      .arg(size));
    }
}

int SerialPort::writeString(const QString &text, const int &timeoutMs)
{
    return writeBuffer(text.toLatin1(), timeoutMs);
}

int SerialPort::msUntilSent() const
{
    const qint64 ns = nsUntilSent();
    // Rounded up, so that a wait of this length does not end early: 10416660 ns gives 11 ms.
    return int((ns + nsPerMs - 1) / nsPerMs);
}

qint64 SerialPort::nsUntilSent() const
{
    if (!m_port)
        return 0;
    // Negative once the line has gone idle; the last line turns that into 0.
    qint64 ns = m_lineFreeNs - m_clock.nsecsElapsed();
    // A real port's driver still holds these; a pseudo-terminal passes everything on at once.
    int queued = 0;
    // The larger estimate wins. Where the query fails, the computed wire time stands alone.
    if (m_port->isOpen() && ::ioctl(int(m_port->handle()), TIOCOUTQ, &queued) == 0)
        ns = qMax(ns, queued * byteTimeNs());
    return qMax<qint64>(0, ns);
}

// Start bit, data bits, parity bit and stop bits at the output rate. At 9600 baud with 8 data
// bits, no parity and one stop bit that is 10 bits, or 1041666 ns. One and a half stop bits count
// as 2, and a missing port or rate gives 0.
qint64 SerialPort::byteTimeNs() const
{
    const int baud = m_port ? m_port->baudRate(QSerialPort::Output) : 0;
    if (baud <= 0)
        return 0;
    const int parityBits = m_port->parity() == QSerialPort::NoParity ? 0 : 1;
    const int stopBits = m_port->stopBits() == QSerialPort::OneStop ? 1 : 2;
    return (1 + int(m_port->dataBits()) + parityBits + stopBits) * nsPerSecond / baud;
}

// Discards the bytes waiting in both directions; it does not wait for them to be sent.
void SerialPort::flush()
{
    if (m_port)
        m_port->clear(QSerialPort::AllDirections);
}

void SerialPort::sleep(const unsigned long &ms)
{
    QThread::msleep(ms);
}

QMap<int, QString> SerialPort::availablePorts()
{
    return PortResolver::availablePorts();
}

QString SerialPort::baudRate(const int &baud) const
{
    return QString::number(baud);
}

QString SerialPort::dataBits(const int &bits) const
{
    return QString::number(bits);
}

QString SerialPort::parity(const int &parity) const
{
    switch (parity) {
    case QSerialPort::NoParity:
        return QStringLiteral("NONE");
    // Qt's parity values go from 0 to 2, so 1 matches none of them.
    case 1:
        return QStringLiteral("INVALID");
    case QSerialPort::EvenParity:
        return QStringLiteral("EVEN");
    case QSerialPort::OddParity:
        return QStringLiteral("ODD");
    case QSerialPort::SpaceParity:
        return QStringLiteral("SPACE");
    case QSerialPort::MarkParity:
        return QStringLiteral("MARK");
    default:
        return QString();
    }
}

QString SerialPort::stopBits(const int &bits) const
{
    switch (bits) {
    case QSerialPort::OneStop:
        return QStringLiteral("1");
    case QSerialPort::TwoStop:
        return QStringLiteral("2");
    case QSerialPort::OneAndHalfStop:
        return QStringLiteral("1.5");
    default:
        return QStringLiteral("Unknown");
    }
}

QString SerialPort::baudRate() const
{
    return m_port ? baudRate(m_port->baudRate(QSerialPort::AllDirections)) : QString();
}

QString SerialPort::dataBits() const
{
    return m_port ? dataBits(m_port->dataBits()) : QString();
}

QString SerialPort::parity() const
{
    return m_port ? parity(m_port->parity()) : QString();
}

QString SerialPort::stopBits() const
{
    return m_port ? stopBits(m_port->stopBits()) : QString();
}

void SerialPort::receive()
{
    // The first bytes to come end the wait for a reply, even if the rest is still on its way.
    m_readTimer->stop();
    m_rxBuffer = m_port ? m_port->readAll() : QByteArray();
    QList<QVariant> bytes;
    bytes.reserve(m_rxBuffer.size());
    // Through quint8, so that 0xFF becomes 255 and not -1 where char is signed.
    for (const char byte : qAsConst(m_rxBuffer))
        bytes.append(int(quint8(byte)));
    emit dataReceived(bytes);
}

void SerialPort::timeout()
{
    // The timer repeats by itself, so without the stop one missing reply would be reported over
    // and over. What has come in so far is dropped, to keep it out of the next reply.
    m_readTimer->stop();
    if (m_port)
        m_port->readAll();
    emit readtimeout();
}
