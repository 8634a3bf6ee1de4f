#pragma once

#include "cvncom_export.h"

#ifndef Q_MOC_RUN
#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#endif

class Tserial;

// Base of the product programmers that move memory pages over a raw serial link to the
// product's bridge. Made to run on a worker thread: created without a parent, driven through
// the start and close slots, and reporting only through signals.
class CVNCOM_EXPORT AbstractMemoryProgrammer : public QObject
{
    Q_OBJECT

public:
    // Both enumerations take any int (owners set them from numbers): a fixed underlying type
    // makes every int a value, so a switch over one is defined for all of them.
    enum Operations : int {
        EraseFlashOperation = 1,
        ReadFlashOperation = 2,
        WriteFlashOperation = 3,
        ReadEepromOperation = 4,
        WriteEepromOperation = 5,
        NoOperation = 6
    };
    Q_ENUM(Operations)

    enum Errors : int {
        NoError = 0,
        OpenPortError = 1,
        DeviceRangeError = 2,
        FirstPageError = 3,
        PageRangeError = 4,
        ReadTimeoutError = 5,
        WipTimeoutError = 6,
        NoOperationError = 7
    };
    Q_ENUM(Errors)

    static constexpr int DefaultBaudRate = 9600;
    static constexpr int DefaultPageSize = 8;
    static constexpr int DefaultRxTimeoutMs = 100;
    static constexpr int DefaultRxPollIntervalMs = 10;
    static constexpr int DefaultDrainQuietMs = 100;
    static constexpr int DefaultQuietHostMs = 2;
    // A reply later than this many receive time-outs after its request counts as lost; until
    // then it may still come, and would be taken for a later request's.
    static constexpr int LateReplyTimeouts = 3;
    // Receive buffer of comRx: longer reads are made in pieces of this size.
    static constexpr int RxBufferSize = 30;

    explicit AbstractMemoryProgrammer(const int &maxDevice);
    ~AbstractMemoryProgrammer() override;

    Errors setDevice(const int &number);
    // Opens the port, pulses the bridge's reset, waits for its greeting and drains the input:
    // whatever else is on the line (replies an earlier, failed run did not wait for) is read
    // until the line has been quiet for drainQuietMs, and logged.
    Errors open();

    static QString errorMessage(const Errors &code);

    void comTx(const QByteArray &bytes);
    // Receives exactly count bytes and returns count. Fewer within rxTimeout: returns how many
    // came, bytes stays empty. More than count: returns 0, bytes stays empty and every byte
    // waiting is dropped, as none of them can be trusted to be the reply. With awaitQuiet clear
    // it takes the bytes waiting as all there are: a run of requests, each sent after the last
    // reply, then ends with a reply received with it set, which sees bytes that trailed any of
    // them.
    int comRx(QByteArray *bytes, const int &count, bool awaitQuiet = true);
    // After a late or broken reply: drops what comes until a reply to the last request can no
    // longer come (LateReplyTimeouts receive time-outs after it left the line) and the line is
    // quiet. Returns how many bytes were dropped.
    int drainLateReplies();
    // True when nothing follows a reply of count bytes within the time such a reply takes on the
    // line: bytes behind it are another reply, and which of them answers the request cannot be
    // told. What came is dropped.
    bool quietAfterReply(int count);
    QByteArray SC18IM700SetUartSpeedCommand(const int &speed) const;
    void message(const QString &text);
    int operationByteRate() const;

    int baudRate = DefaultBaudRate;
    int lastPage = 0;
    int traceEnabled = 0;
    Operations operation = NoOperation;
    QString portName;
    int pageSize = DefaultPageSize;
    int rxTimeout = DefaultRxTimeoutMs;
    int rxPollInterval = DefaultRxPollIntervalMs;
    // How long the line must be quiet before a run's first command.
    int drainQuietMs = DefaultDrainQuietMs;
    // What the host may add to a reply's line time before the rest of it shows: a quiet line
    // this much past the last byte has nothing more of that reply on the way.
    int quietHostMs = DefaultQuietHostMs;
    int firstPage = 0;
    int device = 0;
    int maxDevice;
    QByteArray data;
    Errors error = NoError;
    Tserial *serial;
    int elapsedMs = 0;
    QElapsedTimer stopwatch;

signals:
    void messageGenerated(const QString &text);
    void pageNumberChanged(int page, int pageCount);
    void finished();

public slots:
    void close();
    void start();

protected:
    // What a product's programmer provides; the empty base operations succeed.
    virtual Errors eraseFlash();
    // Called by open once the port is open and its input flushed.
    virtual void configureBridge();
    virtual Errors readFlash();
    virtual Errors readEeprom();
    virtual Errors writeFlash();
    virtual Errors writeEeprom();

public:
    // Switches the bridge's UART, then the computer's side, to the speed.
    virtual void setSpeed(const int &speed);

private:
    // The bytes read while waiting.
    QByteArray awaitGreeting();
    void drainLine(QByteArray seen);
    int quietMs() const;
    int lineMs(int bytes) const;

    // When the bytes sent last will have left the line, on the stopwatch.
    qint64 m_requestSentMs = 0;
};
