#include "cvncom.h"

#include "cvnoptions.h"
#include "logger.h"
#include "productsmodel.h"
#include "sc18im700.h"
#include "serialport.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSerialPort>
#include <QThread>
#include <QTimer>

#include <algorithm>

CvnCom *g_cvnCom = nullptr;

namespace {

constexpr int ProductLinkBaudRate = QSerialPort::Baud9600;
constexpr quint8 BridgeStatusRegister = 0x00;
const QByteArray LinkGreeting("OK");
constexpr qint64 NsPerMs = 1000 * 1000;
// How much sooner than the end of a pause the transmit timer wakes the link.
constexpr qint64 TxTimerLeadNs = NsPerMs;
// The busy-chip entry of a store whose command names no chip: it holds back whatever may
// address a chip.
constexpr int AnyChip = -1;

int chipOf(const DeviceCommand *command)
{
    return command->chipBus() >= 0 ? command->chipBus() << 8 | command->chipAddress() : AnyChip;
}

QString hexTextLink(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex().toUpper());
}

// A bridge register write that sets both GPIO port configuration registers (02h, 03h).
bool setsUpGpioPort(const QByteArray &bytes)
{
    constexpr char PortConfiguration1 = 0x02;
    constexpr char PortConfiguration2 = 0x03;
    if (bytes.size() < 6 || bytes.at(0) != char(SC18IM700::WriteRegistersCommand) || bytes.size() % 2 != 0)
        return false;
    bool first = false;
    bool second = false;
    for (int i = 1; i + 1 < bytes.size(); i += 2) {
        first = first || bytes.at(i) == PortConfiguration1;
        second = second || bytes.at(i) == PortConfiguration2;
    }
    return first && second;
}

} // namespace

CvnCom::CvnCom(QObject *parent)
    : QObject(parent)
{
    m_dataHeader.clear();
    m_lastUnitHeader.clear();
    m_connectInterval = DefaultConnectInterval;
    m_responseTimeout = DefaultResponseTimeout;
    m_currentCommand = nullptr;
    m_comState = Closed;
    m_stateNames = QStringList{QStringLiteral("Closed"),           QStringLiteral("Idle"),
                               QStringLiteral("Connected"),        QStringLiteral("Header Read"),
                               QStringLiteral("Product Connected"), QStringLiteral("Pinging Product"),
                               QStringLiteral("Writing"),          QStringLiteral("Write Response")};
    m_serialPort = new SerialPort(this);
    m_stateTimer = new QTimer(this);
    m_txTimer = new QTimer(this);
    m_txTimer->setInterval(DefaultTxDelay);
    // The transmit delay is a least pause: a coarse timer may fire early.
    m_txTimer->setTimerType(Qt::PreciseTimer);
    // Each write restarts it; repeating would spin through later replies at a pause of 0.
    m_txTimer->setSingleShot(true);
    m_quietTimer = new QTimer(this);
    m_quietTimer->setSingleShot(true);
    m_quietTimer->setTimerType(Qt::PreciseTimer);
    m_chipHoldTimer = new QTimer(this);
    m_chipHoldTimer->setSingleShot(true);
    m_chipHoldTimer->setTimerType(Qt::PreciseTimer);
    // Named, so that a harness driving the link's clock can tell its timers apart.
    m_stateTimer->setObjectName(QStringLiteral("stateTimer"));
    m_txTimer->setObjectName(QStringLiteral("transmitTimer"));
    m_quietTimer->setObjectName(QStringLiteral("quietTimer"));
    m_chipHoldTimer->setObjectName(QStringLiteral("chipHoldTimer"));
    m_openRetryTimer = new QTimer(this);
    m_openRetryTimer->setSingleShot(true);
    m_openRetryTimer->setObjectName(QStringLiteral("openRetryTimer"));
    m_lineClock.start();
    setComMode(ProtocolMode);
    m_comState = Closed;
    reset();
    LOG_TRACE() << "CvnCom Tx Signal Off.";

    // Received bytes take a queued hop: a product operation started from one of the link's
    // signals waits in a local event loop, and the port does not report new bytes while its
    // own ready-read handler is still on the stack.
    connect(m_serialPort, &SerialPort::dataReceived, this, &CvnCom::dataReceived, Qt::QueuedConnection);
    connect(m_serialPort, &SerialPort::opened, this, &CvnCom::onComOpened);
    connect(m_serialPort, &SerialPort::closed, this, &CvnCom::onComClosed);
    connect(m_serialPort, &SerialPort::error, this, &CvnCom::comError);
    connect(m_serialPort, &SerialPort::lost, this, &CvnCom::onPortLost);
    connect(m_txTimer, &QTimer::timeout, this, &CvnCom::txTimerTimeout);
    connect(m_stateTimer, &QTimer::timeout, this, &CvnCom::timeout);
    connect(m_quietTimer, &QTimer::timeout, this, &CvnCom::quietTimeout);
    connect(m_chipHoldTimer, &QTimer::timeout, this, &CvnCom::chipHoldTimeout);
    connect(m_openRetryTimer, &QTimer::timeout, this, &CvnCom::retryOpen);
}

CvnCom::~CvnCom() = default;

QString CvnCom::stateName(const ComState &state) const
{
    return m_stateNames.value(int(state));
}

int CvnCom::txDelay() const
{
    return m_txDelay;
}

void CvnCom::setConnectInterval(const int &ms)
{
    m_connectInterval = ms;
    if (m_openRetryTimer->isActive())
        m_openRetryTimer->start(ms);
}

void CvnCom::setResponseTimeout(const int &ms)
{
    m_responseTimeout = ms;
}

void CvnCom::setTxDelay(const int &ms)
{
    m_txDelay = ms;
    m_txTimer->setInterval(ms);
}

void CvnCom::setQuietPeriod(const int &ms)
{
    m_quietPeriod = ms;
}

void CvnCom::setTailGuard(const int &ms)
{
    m_tailGuard = ms;
}

void CvnCom::setConnectPulseWidth(const int &ms)
{
    m_connectPulseWidth = ms;
}

void CvnCom::comOpen(const int &portNumber)
{
    comOpen(QStringLiteral("COM%1").arg(portNumber));
}

void CvnCom::comOpen(const QString &portName)
{
    // Opened by hand: whatever was lost is looked for anew.
    m_loss = NotLost;
    m_openRetryTimer->stop();
    m_wantedPort = portName;
    m_serialPort->setLineLogLevel(SerialPort::LineLogInfo);
    if (m_serialPort->open(portName, ProductLinkBaudRate, QSerialPort::NoParity, QSerialPort::Data8,
                           QSerialPort::OneStop, SerialPort::EventDriven))
        return;
    // A unit powered after the program started (a bench), or an adapter plugged in later: the
    // port is looked for as a lost unit is, its failures no news.
    LOG_INFO().noquote() << QStringLiteral("Product link: %1 is looked for.").arg(portName);
    m_openRetryTimer->start(m_connectInterval);
}

bool CvnCom::looksForPort() const
{
    return m_openRetryTimer->isActive();
}

void CvnCom::retryOpen()
{
    if (m_comState != Closed || m_serialPort->isOpen() || m_wantedPort.isEmpty())
        return;
    m_serialPort->setLineLogLevel(SerialPort::LineLogDebug);
    // The first failure was said; the next ones only at debug level.
    const bool opened = m_serialPort->open(m_wantedPort, ProductLinkBaudRate, QSerialPort::NoParity,
                                           QSerialPort::Data8, QSerialPort::OneStop, SerialPort::EventDriven);
    if (m_serialPort->isOpen())
        m_serialPort->setLineLogLevel(SerialPort::LineLogInfo);
    else if (!opened)
        m_openRetryTimer->start(m_connectInterval);
}

void CvnCom::comClose()
{
    m_openRetryTimer->stop();
    cancelSettle();
    m_comState = Closed;
    // Closed by hand: the product is let go, not lost.
    m_loss = NotLost;
    m_serialPort->setLineLogLevel(SerialPort::LineLogInfo);
    reset();
    m_serialPort->close();
    abandonList();
}

void CvnCom::reset()
{
    m_busSetUp = false;
    m_stateTimer->stop();
    m_dataHeader.clear();
    emit connectionClosed();
}

void CvnCom::reconnect()
{
    setComState(Idle);
}

void CvnCom::setComState(const ComState &state)
{
    const ComState previous = m_comState;
    m_comState = state;
    // A new state ends whatever the link was waiting on a quiet line for.
    cancelSettle();
    if (state != Connected)
        m_headerAskedFor = 0;
    // A new identification: the bridge was reset (the handshake's pulse, or a bridge that
    // restarted and greets), which ended whatever it took of the header reads before.
    if (state <= Idle || (state == Connected && previous != Connected)) {
        m_headerAstray.clear();
        m_headerRequests.clear();
        m_headerFirstLook.clear();
        m_headerFlushDue = false;
    }
    switch (state) {
    case Closed:
        reset();
        break;
    case Idle:
        m_serialPort->setDtr(true);
        m_serialPort->setRts(true);
        if (previous > Idle)
            emit connected(false);
        reset();
        m_stateTimer->setInterval(m_connectInterval);
        m_stateTimer->start();
        break;
    case Connected:
        emit connected(true);
        break;
    case HeaderRead:
        LOG_TRACE() << "Found Product: " << m_dataHeader.model();
        sayHeaderAfterAstray();
        if (m_loss != NotLost) {
            if (isSameUnit(m_dataHeader, m_identifiedHeader)) {
                noteFound(m_dataHeader.model());
            } else if (!passesCheck(m_dataHeader)) {
                // Nothing can be told of what answers: never the lost unit.
                m_loss = NotLost;
                m_serialPort->setLineLogLevel(SerialPort::LineLogInfo);
                LOG_WARNING().noquote() << QStringLiteral("Product link read a header that fails its check on %1 in "
                                                          "place of the lost %2 (serial number %3).")
                                               .arg(m_linkPortName, m_identifiedModel, m_identifiedSerial);
                emit productFound();
            } else {
                // Another unit answers where the lost one was: named as such, never as the lost one.
                m_loss = NotLost;
                m_serialPort->setLineLogLevel(SerialPort::LineLogInfo);
                LOG_INFO().noquote() << QStringLiteral("Product link found a %1 (serial number %2) on %3 in place of "
                                                       "the lost %4 (serial number %5).")
                                            .arg(m_dataHeader.model(), m_dataHeader.serialNumber(), m_linkPortName,
                                                 m_identifiedModel, m_identifiedSerial);
                emit productFound();
            }
        }
        m_identifiedModel = m_dataHeader.model();
        m_identifiedSerial = m_dataHeader.serialNumber();
        m_identifiedHeader.copyWhole(m_dataHeader);
        if (passesCheck(m_dataHeader)) {
            m_lastUnitHeader.copyWhole(m_dataHeader);
            m_lastUnitHeaderImage = m_headerImage;
        }
        emit connectionOpened(m_dataHeader);
        break;
    case ProductConnected:
        m_txTimer->stop();
        m_stateTimer->stop();
        break;
    case PingingProduct:
        m_stateTimer->stop();
        m_stateTimer->setInterval(m_responseTimeout);
        m_stateTimer->start();
        pingProduct();
        break;
    case Writing:
        m_stateTimer->stop();
        if (!m_currentCommand)
            break;
        LOG_TRACE() << m_currentCommand->name();
        writeBuffer(m_currentCommand->bytes(), true);
        break;
    case WriteResponse:
        m_stateTimer->stop();
        m_stateTimer->setInterval(m_responseTimeout);
        m_stateTimer->start();
        if (!m_currentCommand)
            break;
        LOG_TRACE() << m_currentCommand->name() << "Waiting for" << m_currentCommand->responseBytes()
                    << "Bytes...";
        writeBuffer(m_currentCommand->bytes(), true);
        break;
    }
    // Sent back to the handshake (reconnect) or closed in the middle of a list: the list is
    // over, and its caller waits to hear so.
    if (m_listRunning && state < ProductConnected)
        finishList(false);
}

void CvnCom::readHeaderChunck(const quint8 &offset, const quint8 &count)
{
    m_headerAskedFor = offset + count;
    m_headerActivity.start();
    // Each reply has the time-out from its own request: the quiet line and any flush before it
    // are not the reply's time.
    m_headerClock.start();
    m_headerRequests = SC18IM700::readExternalDeviceCommands(HeaderDeviceAddress, offset, count);
    writeBuffer(m_headerRequests, false);
}

// The rest of the header from where the first chunk left the chip's address counter (its last
// byte read, plus one): a read with no pointer write, so that no count garbled on the line can
// turn the request into a write of its own bytes over the programmed time and the data check
// value, which the header's own check value does not cover.
void CvnCom::readHeaderRest(const quint8 &count)
{
    m_headerAskedFor += count;
    m_headerActivity.start();
    m_headerClock.start();
    const QByteArray request = SC18IM700::readExternalDeviceCommands(HeaderDeviceAddress, count);
    m_headerRequests += request;
    writeBuffer(request, false);
}

void CvnCom::noteHeaderAstray()
{
    if (!m_headerRequests.isEmpty())
        m_headerAstray << m_headerRequests;
    m_headerRequests.clear();
    m_headerFlushDue = true;
}

// The pointer write of a header read whose reply did not come as asked may still be taking data:
// its count garbled on the line, and 00h, which the bridge's data sheet leaves open, taken for 256
// bytes. Filler that starts no command meets any count; the repeated start after it ends the
// write without a stop, so the EEPROM stores none of it (it stores a page only at a stop), and a
// read of one byte ends the frame. What comes back is dropped with the quiet line before the read.
void CvnCom::flushHeaderRead()
{
    m_headerFlushDue = false;
    LOG_DEBUG() << "Ending what the bridge may still take of the header read before.";
    m_headerActivity.start();
    writeBuffer(QByteArray(BridgeLongestWrite, FillerByte) + SC18IM700::readExternalDeviceCommands(HeaderDeviceAddress, 1),
                true);
    m_settle = BeforeHeader;
    m_quietTimer->start(quietBefore(BeforeHeader) + int(m_serialPort->nsUntilSent() / NsPerMs) + 1);
}

void CvnCom::sayHeaderAfterAstray()
{
    if (m_headerAstray.isEmpty())
        return;
    if (passesCheck(m_dataHeader)) {
        LOG_INFO().noquote() << QStringLiteral("A header read whose reply did not come as asked went before: the header "
                                               "read after it passes its check%1.")
                                    .arg(isSameUnit(m_dataHeader, m_lastUnitHeader)
                                             ? QStringLiteral(" and names the unit identified before")
                                             : QString());
        return;
    }
    // Where a request's pointer write, its count arriving larger, left its own next bytes.
    const QByteArray &image = m_headerImage;
    QStringList landed;
    for (const QByteArray &request : qAsConst(m_headerAstray)) {
        if (request.size() < 5 || request.at(0) != SC18IM700::StartCommand
            || quint8(request.at(1)) != HeaderDeviceAddress || request.at(2) != 1)
            continue;
        const int pointer = quint8(request.at(3));
        const QByteArray next = request.mid(4);
        int run = 0;
        while (run < next.size() && pointer + run < image.size() && image.at(pointer + run) == next.at(run))
            ++run;
        if (run == 0)
            continue;
        const QString place = QStringLiteral("%1").arg(pointer, 2, 16, QLatin1Char('0')).toUpper() + QLatin1Char('h');
        const QString last = QStringLiteral("%1").arg(pointer + run - 1, 2, 16, QLatin1Char('0')).toUpper() + QLatin1Char('h');
        const QString text = QStringLiteral("%1 hold%2 %3")
                                 .arg(run > 1 ? place + QLatin1Char('-') + last : place,
                                      run > 1 ? QString() : QStringLiteral("s"),
                                      QString::fromLatin1(next.left(run).toHex(' ').toUpper()));
        if (!landed.contains(text))
            landed << text;
    }
    LOG_ERROR().noquote() << QStringLiteral("*** The header at %1h on bus 0 fails its check after a header read whose reply "
                                            "did not come as asked%2.")
                                 .arg(QString::number(HeaderDeviceAddress, 16).toUpper(),
                                      landed.isEmpty() ? QString()
                                                       : QStringLiteral(": ") + landed.join(QStringLiteral(", "))
                                                             + QStringLiteral(", bytes of that read's request"));
}

void CvnCom::onComOpened(const QString &portName)
{
    m_busSetUp = false;
    m_linkPortName = portName;
    // Opening resets the bridge.
    m_bridgeResetDue = false;
    if (m_comMode == DirectMode)
        return;
    emit comOpened(portName);
    setComState(Idle);
}

void CvnCom::onComClosed(const QString &portName)
{
    m_busSetUp = false;
    if (m_comMode == DirectMode)
        return;
    emit comClosed(portName);
    abandonList();
}

void CvnCom::timeout()
{
    if (m_settle == BeforeList || m_settle == BridgeReset || m_settle == BridgeGreeting) {
        LOG_DEBUG() << (m_settle == BeforeList ? "The line did not fall quiet for the list; the list failed."
                                               : "The bridge did not greet after its reset; the list failed.");
        cancelSettle();
        failList();
        return;
    }
    switch (m_comState) {
    case Idle:
        m_rxBuffer.clear();
        m_serialPort->setDtr(true);
        m_serialPort->setRts(true);
        sleep(m_connectPulseWidth);
        m_serialPort->setDtr(false);
        m_serialPort->setRts(false);
        emit connected(false);
        break;
    case Connected:
        restartHeaderRead();
        break;
    case PingingProduct:
    case WriteResponse:
        if (replyTakenLate())
            break;
        // The bridge answers every ping: a unit that leaves it without a byte is gone.
        if (m_comState == PingingProduct && m_rxBuffer.isEmpty())
            noteLoss(NoAnswer);
        failList();
        break;
    default:
        break;
    }
}

// A thread kept busy past the time-out wakes to the timer and to the port's bytes at once, and
// the bytes still have their queued hop to take: a reply that came in time is taken first.
bool CvnCom::replyTakenLate()
{
    const ComState state = m_comState;
    const Settle settle = m_settle;
    const DeviceCommand *command = m_currentCommand;
    const int position = m_position;
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    // The ping's byte keeps the state: the link then waits for the quiet line behind it.
    return !m_listRunning || m_comState != state || m_settle != settle || m_currentCommand != command
           || m_position != position;
}

void CvnCom::dataReceived(const QVariantList &values)
{
    // Bytes of a port that has been closed meanwhile (they took the queued hop) belong to
    // no link any more.
    if (!m_serialPort->isOpen())
        return;

    QByteArray bytes;
    bytes.reserve(values.size());
    for (const QVariant &value : values) {
        const ushort code = value.toChar().unicode();
        bytes.append(char(code > 0xFF ? 0 : code));
    }

    if (m_directGreetingWait) {
        // The greeting of the reset before a direct write is the link's, not its user's.
        m_rxBuffer.append(bytes);
        if (m_rxBuffer.contains(LinkGreeting))
            m_directGreetingWait->quit();
        return;
    }
    if (m_comMode == DirectMode) {
        LOG_TRACE() << "Direct Mode " << hexTextLink(bytes) << "(" << bytes.size() << " Bytes ).";
        emit receivedData(bytes);
        return;
    }

    m_rxBuffer.append(bytes);
    LOG_TRACE() << hexTextLink(bytes) << "(" << bytes.size() << " Bytes ). Rx Buffer:" << hexTextLink(m_rxBuffer);

    if (m_comState == Connected)
        m_headerActivity.start();
    if (m_settle != NoSettle) {
        settleReceived();
        return;
    }
    if (isGreeting()) {
        if (m_listRunning) {
            // A bridge that restarted in the middle of a list: the list cannot go on, and its
            // caller must hear so. The caller decides whether to identify the product again.
            m_rxBuffer.clear();
            failList();
        } else {
            setComState(Connected);
        }
        return;
    }
    receiveInState();
}

bool CvnCom::isGreeting() const
{
    if (m_rxBuffer != LinkGreeting)
        return false;
    // The first two bytes of a reply or of a header chunk that happen to spell the greeting
    // are read as what was asked for. A bridge that really restarted sends nothing more, and
    // the time-out ends the list.
    if (m_comState == WriteResponse && m_currentCommand && m_currentCommand->responseBytes() >= LinkGreeting.size())
        return false;
    return !(m_comState == Connected && m_headerAskedFor > 0);
}

void CvnCom::receiveInState()
{
    switch (m_comState) {
    case Idle:
        if (m_rxBuffer.contains(LinkGreeting))
            setComState(Connected);
        else if (m_rxBuffer.size() > 1)
            m_rxBuffer.clear();
        break;
    case Connected:
        // Only the bytes of header chunks that were asked for count; more than was asked for
        // (bytes of an earlier request in front) is a misframed read, left for the next expiry
        // of the state timer to start again.
        if (m_rxBuffer.size() != m_headerAskedFor)
            break;
        if (m_headerAskedFor == HeaderFirstChunk)
            readHeaderRest(HeaderSize - HeaderFirstChunk);
        else if (m_headerAskedFor == HeaderSize)
            startSettle(AfterHeader);
        break;
    case ProductConnected:
        m_rxBuffer.clear();
        if (m_chipHoldTimer->isActive()) {
            // A command is held back for a busy chip: no reply is due.
            LOG_DEBUG() << "Bytes while no reply was due; the list failed.";
            failList();
            break;
        }
        setComState(Idle);
        break;
    case Writing:
        // A command without reply is out: these bytes answer nothing of this list, so its
        // replies so far may have been shifted.
        if (m_listRunning) {
            LOG_DEBUG() << "Bytes while no reply was due; the list failed.";
            m_rxBuffer.clear();
            failList();
        }
        break;
    case PingingProduct:
        // The ping's byte counts only with the line quiet behind it: a register read left open
        // by a lost stop answers the ping's register letter too, and the byte that answers the
        // ping itself would land in the first command's reply. The byte came in time: the
        // quiet line behind it is a wait of its own, which may outlast the reply's time-out.
        if (m_rxBuffer.size() == 1) {
            m_stateTimer->stop();
            startSettle(AfterPing);
        }
        break;
    case WriteResponse:
        if (m_currentCommand && m_rxBuffer.size() == m_currentCommand->responseBytes()) {
            m_lastReplyNs = m_lineClock.nsecsElapsed();
            setComState(ProductConnected);
            m_currentCommand->setRxData(m_rxBuffer);
            if (g_cvnOptions && (g_cvnOptions->flags() & CvnOptions::LogEnabled))
                LOG_INFO() << m_currentCommand;
            if (!m_currentCommand->busProven()) {
                LOG_ERROR() << qPrintable(m_currentCommand->name()) << "went to another bus than bus"
                            << m_currentCommand->busProofBus() << ": the bridge's port read"
                            << m_currentCommand->busState().toHex().toUpper().constData();
                failList();
                break;
            }
            executeNextCommand();
        }
        break;
    default:
        break;
    }
}

int CvnCom::executeDeviceCommands(const DeviceCommandList &commands, const bool &ping)
{
    if (commands.isEmpty())
        return 0;
    const int number = ++m_lastListNumber;
    if (m_loss == PortGone) {
        // Nothing can go out; the list ends as every list does, from the event loop.
        LOG_DEBUG() << "List" << number << "not run:" << lossText();
        QMetaObject::invokeMethod(this, [this, number] { endList(number, false); }, Qt::QueuedConnection);
        return number;
    }
    // Never in place of the running list: its caller would take this one's result.
    if (m_listRunning || !m_waitingLists.isEmpty()) {
        LOG_DEBUG() << "List" << number << "waits for the list before it.";
        m_waitingLists.append({commands, ping, number});
        return number;
    }
    beginList(commands, ping, number);
    return number;
}

int CvnCom::runDeviceCommands(const DeviceCommandList &commands, const bool &ping, QObject *context,
                              std::function<void(bool)> done)
{
    if (commands.isEmpty())
        return 0;
    // Known before the list starts: a list may end before executeDeviceCommands returns (a port
    // that fails the first write).
    const int number = m_lastListNumber + 1;
    if (done)
        m_listCallers.insert(number, {QPointer<QObject>(context), std::move(done)});
    executeDeviceCommands(commands, ping);
    return number;
}

void CvnCom::beginList(const DeviceCommandList &commands, bool ping, int number)
{
    m_commands = commands;
    m_runningList = number;
    m_listRunning = true;
    m_listSetsUpBus = std::any_of(commands.cbegin(), commands.cend(), [](const DeviceCommand *command) {
        return command && setsUpGpioPort(command->bytes());
    });
    m_ping = ping;
    if (!m_afterFailure) {
        startList();
        return;
    }
    // What the failed list asked for may still come: not into this one. A line that does not
    // fall quiet within the response time-out fails the list.
    m_stateTimer->stop();
    m_stateTimer->setInterval(m_responseTimeout);
    m_stateTimer->start();
    if (m_bridgeResetDue) {
        resetBridge();
        return;
    }
    startSettle(BeforeList);
}

// The connect's line pulse, without holding the thread: the pulse's end resets the bridge, which
// greets; the quiet line after the greeting starts the list.
void CvnCom::resetBridge()
{
    LOG_DEBUG() << "Resetting the bridge after the failed list.";
    m_bridgeResetDue = false;
    m_busSetUp = false;
    m_settle = BridgeReset;
    m_rxBuffer.clear();
    m_serialPort->setDtr(true);
    m_serialPort->setRts(true);
    m_quietTimer->start(m_connectPulseWidth);
}

// From the event loop after a list's end, so that its listeners have seen the end first.
void CvnCom::startWaitingList()
{
    if (m_listRunning || m_waitingLists.isEmpty())
        return;
    // A link that closed or went back to identifying the product runs none of them.
    if (m_comState < HeaderRead) {
        const QList<WaitingList> failed = m_waitingLists;
        m_waitingLists.clear();
        for (const WaitingList &list : failed)
            endList(list.number, false);
        return;
    }
    const WaitingList next = m_waitingLists.takeFirst();
    beginList(next.commands, next.ping, next.number);
}

void CvnCom::startList()
{
    if (m_ping)
        setComState(PingingProduct);
    else
        executeDeviceCommands();
}

void CvnCom::executeDeviceCommands()
{
    m_position = 0;
    m_currentCommand = m_commands.value(m_position);
    // The ping's reply, if any, was the last so far.
    m_lastReplyNs = m_lineClock.nsecsElapsed();
    executeCurrentCommand();
}

void CvnCom::executeCurrentCommand()
{
    if (!m_currentCommand)
        return;
    if (holdForChip())
        return;
    emit executingCommand(m_position + 1);
    setComState(m_currentCommand->responseBytes() != 0 ? WriteResponse : Writing);
}

void CvnCom::executeNextCommand()
{
    if (m_position + 1 < m_commands.size()) {
        ++m_position;
        m_currentCommand = m_commands.at(m_position);
        executeCurrentCommand();
        return;
    }
    setComState(ProductConnected);
    startSettle(AfterList);
}

void CvnCom::pingProduct()
{
    LOG_TRACE() << "Pinging product...";
    QByteArray ping;
    ping.append(SC18IM700::ReadRegistersCommand).append(char(BridgeStatusRegister)).append(SC18IM700::StopCommand);
    writeBuffer(ping, true);
}

void CvnCom::failList()
{
    // Idle-connected first, as on success, so that a list started by a listener runs.
    setComState(ProductConnected);
    finishList(false);
}

void CvnCom::finishList(bool success)
{
    m_chipHoldTimer->stop();
    m_chipHoldStartNs = -1;
    m_listRunning = false;
    m_busSetUp = success && (m_busSetUp || m_listSetsUpBus);
    m_afterFailure = !success;
    m_bridgeResetDue = m_bridgeResetDue || !success;
    if (!m_waitingLists.isEmpty())
        QMetaObject::invokeMethod(this, [this] { startWaitingList(); }, Qt::QueuedConnection);
    endList(m_runningList, success);
}

void CvnCom::endList(int number, bool success)
{
    m_finishedList = number;
    // Taken out first: the caller may start lists of its own, or wait in a local event loop
    // while later lists end.
    const ListCaller caller = m_listCallers.take(number);
    emit listFinished(number, success);
    if (caller.done && caller.context)
        caller.done(success);
    noteOperationEnd();
}

void CvnCom::restartHeaderRead()
{
    // A read that is starting or finishing goes on; so does one that is still receiving (a
    // request or a byte within the interval), for as long as a reply may take.
    if (m_settle == BeforeHeader || m_settle == AfterHeader)
        return;
    if (m_headerAskedFor > 0 && m_headerActivity.elapsed() < m_connectInterval && m_rxBuffer.size() <= m_headerAskedFor
        && m_headerClock.elapsed() < m_responseTimeout)
        return;
    // One that is given up did not end as asked.
    if (m_headerAskedFor > 0)
        noteHeaderAstray();
    LOG_INFO() << "Identifying product. Reading Device0 Header (" << HeaderSize << "Bytes ).";
    m_headerAskedFor = 0;
    m_headerClock.start();
    m_dataHeader.clear();
    startSettle(BeforeHeader);
}

void CvnCom::startSettle(Settle settle)
{
    m_settle = settle;
    if (settle == BeforeList || settle == BeforeHeader) {
        m_rxBuffer.clear();
        if (QSerialPort *port = m_serialPort->port())
            port->clear(QSerialPort::Input);
    }
    m_quietTimer->start(settle == AfterList ? tailGuardLeft() : settle == AfterPing ? m_tailGuard : quietBefore(settle));
}

// The quiet line before a list or a header read; the header read goes to whichever chip answers
// device 0's address on the selected bus, so it also waits out every store.
int CvnCom::quietBefore(Settle settle)
{
    if (settle != BeforeHeader)
        return m_quietPeriod;
    const qint64 busyNs = anyChipReadyNs() - m_lineClock.nsecsElapsed();
    if (busyNs <= qint64(m_quietPeriod) * NsPerMs)
        return m_quietPeriod;
    recordChipWait(AnyChip, busyNs);
    return int((busyNs + NsPerMs - 1) / NsPerMs);
}

// The tail guard counts from the list's last reply: while commands without reply went out after
// it, any byte would already have failed the list.
int CvnCom::tailGuardLeft() const
{
    const qint64 leftNs = qint64(m_tailGuard) * NsPerMs - (m_lineClock.nsecsElapsed() - m_lastReplyNs);
    return leftNs > 0 ? int((leftNs + NsPerMs - 1) / NsPerMs) : 0;
}

void CvnCom::cancelSettle()
{
    m_settle = NoSettle;
    m_quietTimer->stop();
}

// Bytes while the link waits for a quiet line.
void CvnCom::settleReceived()
{
    switch (m_settle) {
    case BeforeList:
    case BeforeHeader:
        // Still answering something earlier: the quiet period starts again.
        m_quietTimer->start(quietBefore(m_settle));
        break;
    case AfterList:
        // More bytes after the list's last reply: its replies were not the ones asked for.
        LOG_DEBUG() << "Bytes after the last reply; the list failed.";
        cancelSettle();
        m_rxBuffer.clear();
        finishList(false);
        break;
    case AfterHeader:
        // Misframed: more than the header. The next expiry of the state timer reads again.
        cancelSettle();
        break;
    case AfterPing:
        // More than one byte answered the one register asked for: the bridge was still in a
        // frame of its own, and which byte answers the ping nothing tells.
        LOG_DEBUG() << "More than one byte answered the ping; the list failed.";
        cancelSettle();
        m_rxBuffer.clear();
        failList();
        break;
    case BridgeReset:
        // Whatever the bridge still sent before its reset.
        m_rxBuffer.clear();
        break;
    case BridgeGreeting:
        if (m_rxBuffer.contains(LinkGreeting))
            startSettle(BeforeList);
        break;
    case NoSettle:
        break;
    }
}

void CvnCom::quietTimeout()
{
    const Settle settle = m_settle;
    m_settle = NoSettle;
    switch (settle) {
    case BeforeList: {
        // A greeting among the dropped bytes: the bridge may have restarted under the list.
        const bool greeted = m_rxBuffer.contains(LinkGreeting);
        m_rxBuffer.clear();
        if (greeted) {
            LOG_DEBUG() << "The bridge greeted before the list; the list failed.";
            failList();
        } else {
            startList();
        }
        break;
    }
    case BeforeHeader:
        m_rxBuffer.clear();
        m_dataHeader.clear();
        if (m_headerFlushDue) {
            flushHeaderRead();
            break;
        }
        readHeaderChunck(0, HeaderFirstChunk);
        break;
    case AfterList:
        finishList(true);
        break;
    case AfterPing:
        if (m_loss == NoAnswer)
            noteFound(m_identifiedModel);
        m_rxBuffer.clear();
        executeDeviceCommands();
        break;
    case AfterHeader: {
        const QByteArray image = m_rxBuffer;
        m_rxBuffer.clear();
        m_dataHeader.setData(image);
        // One that fails its check may have been read misframed, or from a chip a garbled request
        // reached: it is announced only when a second read finds it the same.
        if (!passesCheck(m_dataHeader) && image != m_headerFirstLook) {
            LOG_INFO() << "The header read fails its check: reading it again.";
            m_headerFirstLook = image;
            m_headerRequests.clear();
            m_headerAskedFor = 0;
            m_headerClock.start();
            m_dataHeader.clear();
            startSettle(BeforeHeader);
            break;
        }
        m_headerFirstLook.clear();
        m_headerImage = image;
        m_afterFailure = false;
        m_bridgeResetDue = false;
        setComState(HeaderRead);
        break;
    }
    case BridgeReset:
        m_rxBuffer.clear();
        m_settle = BridgeGreeting;
        // The greeting's deadline; the state timer may be the handshake's.
        m_quietTimer->start(m_responseTimeout);
        m_serialPort->setDtr(false);
        m_serialPort->setRts(false);
        break;
    case BridgeGreeting:
        LOG_DEBUG() << "The bridge did not greet after its reset; the list failed.";
        failList();
        break;
    case NoSettle:
        break;
    }
}

void CvnCom::abandonList()
{
    if (!m_listRunning)
        return;
    m_txTimer->stop();
    if (m_comState != Closed)
        setComState(Closed);
    else
        finishList(false);
}

void CvnCom::writeBuffer(const QByteArray &bytes, const bool &clearRx)
{
    if (clearRx)
        m_rxBuffer.clear();
    LOG_TRACE() << hexTextLink(bytes) << "(" << bytes.size() << "Bytes ).";
    dataTransmitted(m_serialPort->writeBuffer(bytes, 0));
}

void CvnCom::dataTransmitted(const qint64 &)
{
    if (m_comMode == DirectMode) {
        emit transmittedData();
        return;
    }
    if (m_comState == Writing || m_comState == WriteResponse)
        noteStore(m_currentCommand);
    // The delay counts from when the bytes have left the line, not from when the port took them.
    if (m_comState != Writing)
        return;
    m_nextCommandNs = m_lineClock.nsecsElapsed() + m_serialPort->nsUntilSent() + m_txDelay * NsPerMs;
    startTxTimer();
}

// A store starts when the frame's last byte has left the line.
void CvnCom::noteStore(const DeviceCommand *command)
{
    if (!command || command->waitAfterMs() <= 0)
        return;
    const int chip = chipOf(command);
    const qint64 untilNs =
        m_lineClock.nsecsElapsed() + m_serialPort->nsUntilSent() + command->waitAfterMs() * NsPerMs;
    m_chipBusyUntilNs.insert(chip, std::max(untilNs, m_chipBusyUntilNs.value(chip, 0)));
}

// When the command may go: once its chip's store is done, and any store whose chip is not
// known. Raw bytes with an I2C start in them may address any chip; bridge commands address none.
qint64 CvnCom::chipReadyNs(const DeviceCommand *command) const
{
    if (!command)
        return 0;
    if (command->chipBus() < 0)
        return command->bytes().contains(SC18IM700::StartCommand) ? anyChipReadyNs() : 0;
    return std::max(m_chipBusyUntilNs.value(chipOf(command), 0), m_chipBusyUntilNs.value(AnyChip, 0));
}

qint64 CvnCom::anyChipReadyNs() const
{
    qint64 readyNs = 0;
    for (const qint64 untilNs : m_chipBusyUntilNs)
        readyNs = std::max(readyNs, untilNs);
    return readyNs;
}

// Holds the current command back while its chip is still storing; true when it does.
bool CvnCom::holdForChip()
{
    const qint64 nowNs = m_lineClock.nsecsElapsed();
    const qint64 leftNs = chipReadyNs(m_currentCommand) - nowNs;
    if (leftNs <= 0) {
        if (m_chipHoldStartNs >= 0)
            recordChipWait(chipOf(m_currentCommand), nowNs - m_chipHoldStartNs);
        m_chipHoldStartNs = -1;
        return false;
    }
    if (m_chipHoldStartNs < 0)
        m_chipHoldStartNs = nowNs;
    // Nothing is out and no reply is due meanwhile.
    if (m_comState != ProductConnected)
        setComState(ProductConnected);
    m_chipHoldTimer->start(int((leftNs + NsPerMs - 1) / NsPerMs));
    return true;
}

void CvnCom::chipHoldTimeout()
{
    if (!m_listRunning || !m_currentCommand)
        return;
    executeCurrentCommand();
}

void CvnCom::recordChipWait(int chip, qint64 waitedNs)
{
    if (m_chipWaits.size() == ChipWaitsKept)
        m_chipWaits.removeFirst();
    m_chipWaits.append({chip, int(waitedNs / 1000)});
}

// Raw bytes may address any chip, and a direct write returns only once its bytes are out.
void CvnCom::waitForAnyChip()
{
    const qint64 leftNs = anyChipReadyNs() - m_lineClock.nsecsElapsed();
    if (leftNs <= 0)
        return;
    QThread::usleep(ulong((leftNs + 999) / 1000));
    recordChipWait(AnyChip, leftNs);
}

// Whole milliseconds of the pause by the timer, the last of them and the rest at the following
// passes of the event loop: a pause rounded up to the millisecond would cost up to one per
// command, and a thread woken from sleep on a busy machine often runs a good part of one late.
void CvnCom::startTxTimer()
{
    const qint64 leftNs = m_nextCommandNs - m_lineClock.nsecsElapsed() - TxTimerLeadNs;
    m_txTimer->start(leftNs > 0 ? int(leftNs / NsPerMs) : 0);
}

void CvnCom::txTimerTimeout()
{
    if (m_comState != Writing)
        return;
    if (m_lineClock.nsecsElapsed() < m_nextCommandNs) {
        startTxTimer();
        return;
    }
    executeNextCommand();
}

void CvnCom::onPortLost(const QString &portName)
{
    if (m_comState == Closed)
        return;
    if (!portName.isEmpty())
        m_linkPortName = portName;
    noteLoss(PortGone);
    m_txTimer->stop();
    // The running list ends failed, the waiting ones when their turn comes. The port reopens its
    // device where a connect pulse's lines cannot be set, as on a closed port: the pulses look
    // for the device.
    setComState(Idle);
}

void CvnCom::noteLoss(Loss loss)
{
    if (m_loss == loss || (m_loss == PortGone && loss == NoAnswer))
        return;
    const bool said = m_loss != NotLost;
    m_loss = loss;
    // The pulses that look for it go on every second: their line changes are no news.
    m_serialPort->setLineLogLevel(SerialPort::LineLogDebug);
    // A silent unit whose port then went is looked for by its port from now on, said once.
    if (said)
        return;
    const QString text = lossText();
    LOG_ERROR().noquote() << QStringLiteral("Product link lost: %1.").arg(text);
    emit productLost(text);
}

bool CvnCom::passesCheck(const ProductDataHeader &header)
{
    return header.isValid() && header.headerCrc() == header.calculatedHeaderCrc();
}

bool CvnCom::isSameUnit(const ProductDataHeader &one, const ProductDataHeader &other)
{
    if (!passesCheck(one) || !passesCheck(other) || one.model() != other.model()
        || one.serialNumber() != other.serialNumber())
        return false;
    const ProductsModel *products = ProductsModel::instance();
    return products->hardwareConfiguration(one.model(), one.buildConfiguration())
           == products->hardwareConfiguration(other.model(), other.buildConfiguration());
}

void CvnCom::noteFound(const QString &model)
{
    m_loss = NotLost;
    m_serialPort->setLineLogLevel(SerialPort::LineLogInfo);
    LOG_INFO().noquote() << QStringLiteral("Product link found the %1 again on %2.")
                                .arg(model.isEmpty() ? QStringLiteral("product") : model, m_linkPortName);
    emit productFound();
}

QString CvnCom::lossText() const
{
    switch (m_loss) {
    case PortGone:
        return QStringLiteral("%1 went away").arg(m_linkPortName);
    case NoAnswer:
        return QStringLiteral("the %1 does not answer on %2")
            .arg(m_identifiedModel.isEmpty() ? QStringLiteral("product") : m_identifiedModel, m_linkPortName);
    case NotLost:
        break;
    }
    return QString();
}

void CvnCom::setComMode(const ComMode &mode)
{
    m_comMode = mode;
    LOG_TRACE() << int(mode);
}

void CvnCom::beginOperation()
{
    ++m_operations;
}

void CvnCom::endOperation()
{
    if (m_operations > 0)
        --m_operations;
    noteOperationEnd();
}

bool CvnCom::operationUnderWay() const
{
    return m_operations > 0 || listsInFlight() > 0;
}

void CvnCom::noteOperationEnd()
{
    if (!operationUnderWay())
        emit operationsEnded();
}

int CvnCom::directWrite(const QString &text, const int &replyTimeout)
{
    QByteArray traced = text.toLatin1();
    const int zero = traced.indexOf('\0');
    if (zero >= 0)
        traced.truncate(zero);
    LOG_TRACE() << hexTextLink(traced) << "(" << traced.size() << "Bytes).";
    resetBridgeForDirectWrite();
    m_busSetUp = false;
    waitForAnyChip();
    const int written = m_serialPort->writeString(text, replyTimeout);
    dataTransmitted(written);
    return written;
}

int CvnCom::directWriteBuffer(const QByteArray &bytes, const int &replyTimeout)
{
    LOG_TRACE() << hexTextLink(bytes) << "(" << bytes.size() << "Bytes ).";
    resetBridgeForDirectWrite();
    m_busSetUp = false;
    waitForAnyChip();
    const int written = m_serialPort->writeBuffer(bytes, replyTimeout);
    dataTransmitted(written);
    return written;
}

// Direct writes hold the thread for their own pulses already; the reset's pulse is the
// connect's, and the bytes wait for the bridge's greeting (or the response time-out).
void CvnCom::resetBridgeForDirectWrite()
{
    if (!m_bridgeResetDue || !m_serialPort->isOpen())
        return;
    LOG_DEBUG() << "Resetting the bridge after the failed list, before the direct write.";
    m_bridgeResetDue = false;
    m_busSetUp = false;
    m_rxBuffer.clear();
    QEventLoop wait;
    m_directGreetingWait = &wait;
    m_serialPort->setDtr(true);
    m_serialPort->setRts(true);
    sleep(m_connectPulseWidth);
    m_serialPort->setDtr(false);
    m_serialPort->setRts(false);
    QTimer::singleShot(m_responseTimeout, &wait, &QEventLoop::quit);
    if (!m_rxBuffer.contains(LinkGreeting))
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    m_directGreetingWait = nullptr;
    if (!m_rxBuffer.contains(LinkGreeting))
        LOG_WARNING() << "The bridge did not greet after its reset before the direct write.";
    m_rxBuffer.clear();
}

void CvnCom::setDtr(const int &on)
{
    m_serialPort->setDtr(on != 0);
}

void CvnCom::setRts(const int &on)
{
    m_serialPort->setRts(on != 0);
}

void CvnCom::setBaudRate(const int &baud)
{
    m_serialPort->setBaudRate(baud);
}

void CvnCom::sleep(const int &ms)
{
    QThread::msleep(ulong(qMax(0, ms)));
}
