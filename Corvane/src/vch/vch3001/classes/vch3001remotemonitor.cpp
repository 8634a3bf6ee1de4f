#include "vch3001remotemonitor.h"

#include "cvnmodel.h"
#include "serialport.h"
#include "vch3001model.h"
#include "vhex.h"
#include "vrx001abstractremotecontrol.h"

#include <QSerialPort>
#include <QTimer>

namespace {

constexpr char Vch3001RmStart = 'S';
constexpr char Vch3001RmStop = 'P';
constexpr char Vch3001RmDataCount = 0x02;
// The places in a frame.
constexpr int Vch3001RmAddressAt = 1;
constexpr int Vch3001RmCountAt = 2;
constexpr int Vch3001RmRegisterAt = 3;
constexpr int Vch3001RmDataAt = 4;
constexpr int Vch3001RmStopAt = 5;
// Expander A4h carries the watchdog on line 5, and each of A2h and A4h one half of the XMIT
// switch on line 7.
constexpr uchar Vch3001RmWatchDogBit = 0x20;
constexpr uchar Vch3001RmSwitchBit = 0x80;

uchar vch3001RmByte(const QByteArray &bytes, const int &at)
{
    return static_cast<uchar>(bytes.at(at));
}

} // namespace

Vch3001RemoteMonitor::Vch3001RemoteMonitor(CvnModel *model, QObject *parent)
    : AbstractRemoteControl(model, parent, ReadAllOnOpen)
{
}

Vch3001RemoteMonitor::~Vch3001RemoteMonitor() = default;

void Vch3001RemoteMonitor::close()
{
    AbstractRemoteControl::close();
    logInfo(QStringLiteral("VCH3 Monitor closed."));
}

bool Vch3001RemoteMonitor::open()
{
    if (!AbstractRemoteControl::open())
        return false;
    post([this] {
        // The Qt port is made anew by every open and goes with the close, and this connection
        // with it: no arrival is handled twice. Arrivals are taken on the link's thread.
        QSerialPort *serial = port->port();
        if (serial)
            connect(serial, &QSerialPort::readyRead, serial, [this] { onReadyRead(); });
        logInfo(QStringLiteral("VCH3 Monitor open."));
        // A head's bus is only listened to: no GPIO poll.
        pollTimer->stop();
    });
    return true;
}

bool Vch3001RemoteMonitor::readAll(const bool &)
{
    return false;
}

void Vch3001RemoteMonitor::writeAll(const bool &)
{
}

void Vch3001RemoteMonitor::initializeInterface()
{
}

void Vch3001RemoteMonitor::onGPIORead(const QByteArray &)
{
}

void Vch3001RemoteMonitor::updateRowInDevice(const int &)
{
}

void Vch3001RemoteMonitor::onReadyRead()
{
    QSerialPort *serial = port->port();
    if (serial)
        receive(serial->readAll());
}

void Vch3001RemoteMonitor::receive(const QByteArray &bytes)
{
    logTrace(QStringLiteral("Rx: %1")
                 .arg(VHex::BufferToString(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size())));
    m_receiveBuffer.append(bytes);
    // Every whole frame that has come is shown. What does not start a frame is skipped up to the
    // next frame start, so a stray byte costs no frame behind it and less than a frame is ever
    // kept, whatever a unit floods the line with. A run of such bytes is one error, however long.
    QList<QByteArray> frames;
    while (m_receiveBuffer.size() >= FrameBytes
           || (!m_receiveBuffer.isEmpty() && m_receiveBuffer.at(0) != Vch3001RmStart)) {
        if (m_receiveBuffer.at(0) != Vch3001RmStart || m_receiveBuffer.at(Vch3001RmCountAt) != Vch3001RmDataCount
            || m_receiveBuffer.at(Vch3001RmStopAt) != Vch3001RmStop) {
            int next = m_receiveBuffer.indexOf(Vch3001RmStart, 1);
            if (next < 0)
                next = m_receiveBuffer.size();
            if (m_skippedBytes == 0)
                logError(
                    QStringLiteral("VCH3 Monitor: received bytes that are not a frame, skipped up to the next frame."));
            m_skippedBytes += next;
            m_receiveBuffer.remove(0, next);
            continue;
        }
        if (m_skippedBytes > 0) {
            logInfo(QStringLiteral("VCH3 Monitor: in step again after %1 skipped bytes.").arg(m_skippedBytes));
            m_skippedBytes = 0;
        }
        frames.append(m_receiveBuffer.left(FrameBytes));
        m_receiveBuffer.remove(0, FrameBytes);
    }
    if (!frames.isEmpty())
        onWindow([this, &frames] {
            for (const QByteArray &frame : qAsConst(frames))
                processReceivedPacket(frame);
        });
}

void Vch3001RemoteMonitor::processReceivedPacket(const QByteArray &frame)
{
    if (frame.size() < FrameBytes)
        return;
    const uchar address = vch3001RmByte(frame, Vch3001RmAddressAt);
    const uchar reg = vch3001RmByte(frame, Vch3001RmRegisterAt);
    const uchar data = vch3001RmByte(frame, Vch3001RmDataAt);
    QByteArray embedded(1, char(data));

    switch (address) {
    case Vrx001AbstractRemoteControl::IoExpander0:
        setEmbedded(Vch3001Model::TxRotaryKnobRow, embedded);
        setEmbedded(Vch3001Model::EmerToggleRow, embedded);
        break;
    case Vrx001AbstractRemoteControl::IoExpander1:
        for (int row = Vch3001Model::FirstComToggleRow; row <= Vch3001Model::LastComToggleRow; ++row)
            setEmbedded(row, embedded);
        m_monitoredValues.insert(Vrx001AbstractRemoteControl::Expander1Switch, data & Vch3001RmSwitchBit ? 1 : 0);
        deriveXmit();
        break;
    case Vrx001AbstractRemoteControl::IoExpander2:
        // The watchdog line is no part of the NAV switches.
        embedded[0] = char(data & ~Vch3001RmWatchDogBit);
        setEmbedded(Vch3001Model::Nav12ToggleRow, embedded);
        setEmbedded(Vch3001Model::Nav34ToggleRow, embedded);
        emit watchDogActive((data & Vch3001RmWatchDogBit) != 0);
        m_monitoredValues.insert(Vrx001AbstractRemoteControl::Expander2Switch, data & Vch3001RmSwitchBit ? 1 : 0);
        deriveXmit();
        break;
    case Vrx001AbstractRemoteControl::Potentiometer3:
        if (reg == 0)
            setEmbedded(Vch3001Model::RxVolumeKnobRow, embedded);
        else if (reg == 1)
            setEmbedded(Vch3001Model::IcsVolumeKnobRow, embedded);
        else if (reg == 2)
            setEmbedded(Vch3001Model::VoxVolumeKnobRow, embedded);
        break;
    default:
        break;
    }
}

void Vch3001RemoteMonitor::setEmbedded(const int &row, const QByteArray &bytes)
{
    if (model)
        model->setData(model->index(row, CvnModel::EmbeddedValueColumn), bytes, Qt::EditRole);
}

void Vch3001RemoteMonitor::deriveXmit()
{
    const bool first = m_monitoredValues.value(Vrx001AbstractRemoteControl::Expander2Switch, 0).toInt() != 0;
    const bool second = m_monitoredValues.value(Vrx001AbstractRemoteControl::Expander1Switch, 0).toInt() != 0;
    const char position = !first ? 0 : (second ? 2 : 1);
    setEmbedded(Vch3001Model::XmitToggleRow, QByteArray(1, position));
}
