#pragma once

#include "cvncom_export.h"

#include "devicecommand.h"
#include "productdataheader.h"

#ifndef Q_MOC_RUN
#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#endif

#include <functional>

class QEventLoop;
class QTimer;
class SerialPort;

// The one link to the connected product: owns the product's serial port, greets the product's
// SC18IM700 bridge, identifies the product by its 56-byte data header and runs device command
// lists, one command at a time, each reply collected within a time-out. In direct mode raw
// bytes go out and come back untouched by the state machine (console, bridge set-up, the
// Bluetooth module).
//
// A user of command lists hands its list to runDeviceCommands and lets the event loop run: every
// list that was started ends exactly once, and its end reaches the caller that started it, with
// that list's own result. One list runs at a time: a list started while another runs waits its
// turn, and lists end in the order they were started, so the end of whatever list comes next is
// never an answer to anyone else's.
//
// After a list failed, a frame of it may still wait in the bridge for bytes it was promised (a
// count garbled on the line): the next list first resets the bridge with the connect's line
// pulse and waits for its greeting, so no later frame is taken as data of that one. A reply that
// shows the wrong bus selected (DeviceCommand::proveBus) fails the list as a missing one does.
// A direct write after a failed list resets the bridge the same way first.
//
// No byte that answers an earlier request becomes data: the first request of a list that
// follows a failure, and of every header read, waits for a quiet line (quietPeriod, the bytes
// meanwhile dropped); a header is announced only when the line stays quiet for the quiet
// period after it, and a list succeeds only when no byte follows its last reply within the
// tail guard (more bytes show its replies were shifted), and a list's ping is answered only by
// one byte with the tail guard quiet behind it; and bytes while a command without
// reply is out fail the list, so the time such commands take after the last reply counts
// towards the tail guard.
//
// A command without reply is followed by the transmit delay, counted from when its bytes have
// left the line. A command that starts a chip's non-volatile store leaves that chip busy for the
// wait the command carries (the chip's store time): a busy chip refuses its own address only, so
// the link holds back the next command to that chip (a write or a read-back, in this list or a
// later one, raw bytes in direct mode and the header read too) until the store is done, and lets
// commands to other chips go meanwhile.
//
// A header read whose reply does not come as asked may have left the bridge taking its pointer
// write's data (a count garbled on the line; 00h makes the bridge take 256 bytes): before the next
// header read, filler bytes meet any count and a repeated start ends that write, which an EEPROM
// stores only at a stop. A header that fails its check is announced only when a second read finds
// it the same; the requests of the header reads that did not end as asked are kept for the
// listeners of connectionOpened (headerReadsAstray), which judge the header chip.
//
// A product that goes away is said once: its port's device went away (the link then looks for
// the device again by the port's name, and identifies whatever answers there), or it did not
// answer a list's ping. While its port is gone, every list ends failed at once. The loss ends
// when a product is identified or a ping is answered again; closing or opening the port forgets it.
class CVNCOM_EXPORT CvnCom : public QObject
{
    Q_OBJECT

public:
    enum ComState {
        Closed = 0,
        Idle = 1,
        Connected = 2,
        HeaderRead = 3,
        ProductConnected = 4,
        PingingProduct = 5,
        Writing = 6,
        WriteResponse = 7
    };
    Q_ENUM(ComState)

    enum ComMode { ProtocolMode = 0, DirectMode = 1 };
    Q_ENUM(ComMode)

    enum Loss { NotLost = 0, PortGone, NoAnswer };
    Q_ENUM(Loss)

    static constexpr int DefaultConnectInterval = 1000;
    static constexpr int DefaultResponseTimeout = 4000;
    static constexpr int DefaultTxDelay = 20;
    static constexpr int DefaultQuietPeriod = 50;
    // The bridge sends a reply's bytes back to back; a byte past the last reply comes within a
    // few byte times, or a USB adapter's latency (16 ms by default) later.
    static constexpr int DefaultTailGuard = 20;
    static constexpr int ConnectPulseWidth = 200;
    static constexpr int HeaderSize = ProductDataHeader::HeaderSize;
    static constexpr int HeaderFirstChunk = 48;
    static constexpr quint8 HeaderDeviceAddress = 0xA0;
    // The most data bytes the bridge may still want of a write: its count byte, 00h taken for 256.
    static constexpr int BridgeLongestWrite = 256;
    // What meets such a count: a byte that starts no command of the bridge.
    static constexpr char FillerByte = char(0xFF);

    explicit CvnCom(QObject *parent = nullptr);
    ~CvnCom() override;

    // The port of the link; other classes clear its buffers or take its name.
    SerialPort *serialPort() const { return m_serialPort; }
    ComState comState() const { return m_comState; }
    ComMode comMode() const { return m_comMode; }
    QString stateName(const ComState &state) const;
    QStringList stateNames() const { return m_stateNames; }

    // The header of the identified product; cleared until one was read.
    const ProductDataHeader &dataHeader() const { return m_dataHeader; }
    // The header of the unit identified last, kept through a loss: a unit found again is the
    // same unit when its header names it (isSameUnit).
    const ProductDataHeader &identifiedHeader() const { return m_identifiedHeader; }
    // The requests (bridge bytes) of this identification's header reads whose replies did not come
    // as asked: a count garbled on the line may have made one a write into the header's chip.
    // Empty when the first read was answered as asked; kept until the next identification.
    QList<QByteArray> headerReadsAstray() const { return m_headerAstray; }
    // The header of the unit identified last whose check passed (cleared until one did): what a
    // header read that went astray may be written back to.
    const ProductDataHeader &lastUnitHeader() const { return m_lastUnitHeader; }
    // Its bytes as read.
    QByteArray lastUnitHeaderImage() const { return m_lastUnitHeaderImage; }

    int connectInterval() const { return m_connectInterval; }
    int responseTimeout() const { return m_responseTimeout; }
    // The pause after a command without reply, counted from when its bytes have left the line.
    int txDelay() const;
    int quietPeriod() const { return m_quietPeriod; }
    int tailGuard() const { return m_tailGuard; }
    int connectPulseWidth() const { return m_connectPulseWidth; }
    void setConnectInterval(const int &ms);
    void setResponseTimeout(const int &ms);
    void setTxDelay(const int &ms);
    void setQuietPeriod(const int &ms);
    void setTailGuard(const int &ms);
    void setConnectPulseWidth(const int &ms);

    // A port that cannot be opened is tried again every connect interval, quietly, until it
    // opens or the link is closed (looksForPort).
    void comOpen(const int &portNumber);
    void comOpen(const QString &portName);
    // Whether the port asked for last could not be opened and is being tried again.
    bool looksForPort() const;
    void comClose();
    void reset();
    void reconnect();
    void setComState(const ComState &state);

    // One unit's header and another's name the same unit: both pass their check value and name
    // the same model, hardware version (as the products list gives it for the build
    // configuration) and serial number.
    static bool isSameUnit(const ProductDataHeader &one, const ProductDataHeader &other);
    // A header that is whole: valid, its check value as stored.
    static bool passesCheck(const ProductDataHeader &header);

    Loss loss() const { return m_loss; }
    // Why the product cannot be reached, for the texts of what failed ("COM5 went away", "the
    // VA39-001 does not answer on COM5"); empty while it is not lost.
    QString lossText() const;

    // Runs the list, or queues it behind the running and waiting ones; with ping set the bridge
    // must answer a register read first. Returns the list's number (rising from 1); an empty
    // list is ignored without a signal and gets 0. The commands must live until the list ends.
    int executeDeviceCommands(const DeviceCommandList &commands, const bool &ping);
    // The same, and done hears this list's end (and no other), once, while context lives; it is
    // called after listFinished. An empty list is ignored and done is not called.
    int runDeviceCommands(const DeviceCommandList &commands, const bool &ping, QObject *context,
                          std::function<void(bool success)> done);
    // The number of the list that ended last (0 before any); inside listFinished, its own.
    int finishedList() const { return m_finishedList; }
    // Lists started that have not ended yet, the running one included.
    int listsInFlight() const { return m_waitingLists.size() + (m_listRunning ? 1 : 0); }

    // Whether a list of this connection set up the bridge's GPIO port (a register write of both
    // port configuration registers) and ended well since the port last opened: a reopen resets
    // the bridge, whose port then routes no bus select. Forgotten on every open and close, when the
    // link starts identifying the product again (a bridge that restarted and greets between lists
    // sends bytes nothing asked for), on a failed list and on raw bytes sent in direct mode.
    bool busSetUp() const { return m_busSetUp; }

    // One operation on the unit at a time, whatever its road (a product's run with the waits
    // between its lists, a module's exchange in direct mode): each holds the link from its start
    // to its end, nested calls included. Whoever would start one while operationUnderWay() waits
    // for operationsEnded() or refuses with a reason: an operation started from inside another's
    // local event loop would put its bytes between that one's. Direct mode alone holds nothing:
    // a port given up to an outside tool waits for a command that gives it back.
    void beginOperation();
    void endOperation();
    // An operation held or a list in flight.
    bool operationUnderWay() const;

    void setComMode(const ComMode &mode);
    int directWrite(const QString &text, const int &replyTimeout);
    int directWriteBuffer(const QByteArray &bytes, const int &replyTimeout);

    void setDtr(const int &on);
    void setRts(const int &on);
    void setBaudRate(const int &baud);
    static void sleep(const int &ms);

    // The last holds of a command for a chip still storing (up to ChipWaitsKept): the command's
    // chip (bus number << 8 | address, -1 for raw bytes that may address any) and how long.
    struct ChipWait
    {
        int chip = -1;
        int waitedUs = 0;
    };
    QList<ChipWait> chipWaits() const { return m_chipWaits; }
    static constexpr int ChipWaitsKept = 256;

signals:
    void comClosed(const QString &portName);
    void comOpened(const QString &portName);
    void comError(const QString &text);
    void connected(const bool &on);
    // Emitted whatever the header holds: its validity and CRCs are the listener's to judge.
    void connectionOpened(const ProductDataHeader &header);
    void connectionClosed();
    void executingCommand(const int &position);
    // Every list's end, with its number: for watchers of the link as a whole (a request waiting
    // for the link to go idle, the tests). A caller hears its own list through runDeviceCommands.
    void listFinished(const int &list, const bool &success);
    void receivedData(const QByteArray &bytes);
    void transmittedData();
    // Once per loss, with lossText().
    void productLost(const QString &text);
    void productFound();
    // The link is free again (operationUnderWay() false); emitted from inside the link's own
    // steps: a listener starts its operation from a queued call.
    void operationsEnded();

private slots:
    void dataReceived(const QVariantList &bytes);
    void onComOpened(const QString &portName);
    void onComClosed(const QString &portName);
    void timeout();
    void dataTransmitted(const qint64 &count);
    void txTimerTimeout();
    void quietTimeout();
    void chipHoldTimeout();
    void onPortLost(const QString &portName);
    void retryOpen();

private:
    void readHeaderChunck(const quint8 &offset, const quint8 &count);
    void readHeaderRest(const quint8 &count);
    // The header read under way did not end as asked: its requests are kept, and the next one
    // first ends whatever the bridge took of them.
    void noteHeaderAstray();
    void flushHeaderRead();
    // What the header read after one that went astray found, for the log.
    void sayHeaderAfterAstray();
    void executeDeviceCommands();
    void beginList(const DeviceCommandList &commands, bool ping, int number);
    void startWaitingList();
    void executeCurrentCommand();
    void executeNextCommand();
    void pingProduct();
    void writeBuffer(const QByteArray &bytes, const bool &clearRx);
    void startTxTimer();
    // Store waits.
    void noteStore(const DeviceCommand *command);
    qint64 chipReadyNs(const DeviceCommand *command) const;
    qint64 anyChipReadyNs() const;
    bool holdForChip();
    void recordChipWait(int chip, qint64 waitedNs);
    void waitForAnyChip();

    // What the link waits for a quiet line for.
    // BridgeReset: the reset pulse is on; BridgeGreeting: after it, the bridge's greeting is due.
    // AfterPing: the ping's one byte came, and no other may follow it within the tail guard.
    enum Settle { NoSettle, BeforeList, BeforeHeader, AfterList, AfterHeader, AfterPing, BridgeReset, BridgeGreeting };

    void receiveInState();
    bool isGreeting() const;
    void startList();
    void failList();
    bool replyTakenLate();
    void finishList(bool success);
    // The end of list number: its signal, then its caller.
    void endList(int number, bool success);
    void abandonList();
    void restartHeaderRead();
    void startSettle(Settle settle);
    int tailGuardLeft() const;
    int quietBefore(Settle settle);
    void cancelSettle();
    void settleReceived();
    // Says operationsEnded() once the last operation and list have ended.
    void noteOperationEnd();
    void noteLoss(Loss loss);
    void noteFound(const QString &model);
    void resetBridge();
    // The same reset before a direct write, when a list failed since the last one.
    void resetBridgeForDirectWrite();

    SerialPort *m_serialPort;
    ComMode m_comMode = ProtocolMode;
    ProductDataHeader m_dataHeader;
    QByteArray m_rxBuffer;
    DeviceCommandList m_commands;
    DeviceCommand *m_currentCommand = nullptr;
    int m_position = -1;
    bool m_listRunning = false;
    // Lists started while another ran, in order, with their ping flags and numbers.
    struct WaitingList
    {
        DeviceCommandList commands;
        bool ping = false;
        int number = 0;
    };
    QList<WaitingList> m_waitingLists;
    int m_lastListNumber = 0;
    // The callers waiting for their lists' ends, by list number.
    struct ListCaller
    {
        QPointer<QObject> context;
        std::function<void(bool)> done;
    };
    QHash<int, ListCaller> m_listCallers;
    int m_runningList = 0;
    int m_finishedList = 0;
    bool m_ping = false;
    bool m_busSetUp = false;
    bool m_listSetsUpBus = false;
    // The list before failed: what it asked for may still be on its way.
    bool m_afterFailure = false;
    // A frame of the failed list may still wait for bytes in the bridge: it is reset before the
    // next list, as the connect does.
    bool m_bridgeResetDue = false;
    // While a direct write waits for the greeting of the reset before it.
    QEventLoop *m_directGreetingWait = nullptr;
    // The header bytes asked for so far (0, the first chunk, the whole header); when the read
    // last sent or received; when it began.
    int m_headerAskedFor = 0;
    QElapsedTimer m_headerActivity;
    QElapsedTimer m_headerClock;
    // The requests of the header read under way, of the ones that did not end as asked, and
    // whether the next read first ends what the bridge took of them.
    QByteArray m_headerRequests;
    QList<QByteArray> m_headerAstray;
    bool m_headerFlushDue = false;
    // A header that failed its check, read once; the bytes of the header read last.
    QByteArray m_headerFirstLook;
    QByteArray m_headerImage;
    ProductDataHeader m_lastUnitHeader;
    QByteArray m_lastUnitHeaderImage;
    int m_connectInterval = DefaultConnectInterval;
    int m_responseTimeout = DefaultResponseTimeout;
    int m_txDelay = DefaultTxDelay;
    int m_quietPeriod = DefaultQuietPeriod;
    int m_tailGuard = DefaultTailGuard;
    // When the command without reply that is out may be followed (m_lineClock's time).
    QElapsedTimer m_lineClock;
    qint64 m_nextCommandNs = 0;
    // When the list's last reply was taken, or its commands began (m_lineClock's time).
    qint64 m_lastReplyNs = 0;
    int m_connectPulseWidth = ConnectPulseWidth;
    Settle m_settle = NoSettle;
    QStringList m_stateNames;
    ComState m_comState = Closed;
    QTimer *m_stateTimer;
    QTimer *m_txTimer;
    QTimer *m_quietTimer;
    // Chip (bus number << 8 | address, or AnyChip for a store whose command names no chip) ->
    // when its store ends (m_lineClock's time); kept across lists, reopens and modes, as a chip
    // goes on storing whatever the bridge does.
    QHash<int, qint64> m_chipBusyUntilNs;
    QTimer *m_chipHoldTimer;
    // Tries the port asked for again while it cannot be opened.
    QTimer *m_openRetryTimer;
    QString m_wantedPort;
    // When the current command's hold began; -1 while none is held.
    qint64 m_chipHoldStartNs = -1;
    QList<ChipWait> m_chipWaits;
    Loss m_loss = NotLost;
    int m_operations = 0;
    // The port and the model code of the product identified last, for the texts of a loss.
    QString m_linkPortName;
    QString m_identifiedModel;
    // The serial number of the product identified last.
    QString m_identifiedSerial;
    // Its whole header: a header read while it is lost finds it again only when it names the same
    // unit (isSameUnit).
    ProductDataHeader m_identifiedHeader;
};

// The program's one product link, created by the application at start-up.
extern CVNCOM_EXPORT CvnCom *g_cvnCom;
