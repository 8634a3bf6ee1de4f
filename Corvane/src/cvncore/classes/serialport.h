#pragma once

#include "cvncore_export.h"

#ifndef Q_MOC_RUN
#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSerialPort>
#include <QString>
#include <QVariant>
#endif

class QTimer;

// The program's wrapper of a Qt serial port: opens a port by name (a "COM<n>" name goes
// through PortResolver), logs every open, close, line change and write with the port name in
// square brackets, hands received bytes on as dataReceived (event-driven mode) or leaves them
// for readBuffer (polled mode), and reports a reply that does not come with readtimeout.
//
// A port without modem lines (a pseudo-terminal such as the simulated product's) cannot pulse
// DTR and RTS to reset the product's bridge; there the port closes and reopens its device when
// the lines fall back after a pulse, without a signal to its users, and the far end sees a
// fresh open, which it takes as the reset.
//
// A device that goes away under the open port (an adapter unplugged, the far end of a terminal
// closed) is said once as lost; the port is then closed underneath, without the closed signal,
// and the end of the next line pulse tries to open it again (a failure said once until an open
// succeeds).
class CVNCORE_EXPORT SerialPort : public QObject
{
    Q_OBJECT

public:
    enum Mode { Polled = 0, EventDriven = 1 };

    explicit SerialPort(QObject *parent = nullptr);
    ~SerialPort() override;

    void close();
    bool isOpen() const;
    QString portName() const;

    // The Qt port itself, for users that clear its buffers or close and reopen it around a
    // flash programming run; null before the first open and after close.
    QSerialPort *port() const;

    // Opens `device` itself (a path the caller resolved and checked), named `name` in the log
    // and to users: no "COM<n>" name is resolved again, also not where a line pulse reopens it.
    // An empty device fails as a port that nothing answers to.
    bool openDevice(const QString &name, const QString &device, const int &baud, const int &parity,
                    const int &dataBits, const int &stopBits, const SerialPort::Mode &mode);

    // Changes the rate once the bytes written so far have left the line at the old one.
    void setBaudRate(const int &baud);
    bool setDtr(const bool &on);
    bool setRts(const bool &on);
    // The level of the line changes' log lines and of a failed open (which then emits no error):
    // Info, or Debug while a user pulses the lines or opens over and over to look for a device.
    enum LineLogLevel { LineLogInfo = 0, LineLogDebug = 1 };
    void setLineLogLevel(LineLogLevel level) { m_lineLogLevel = level; }
    QSerialPort::PinoutSignals lineStatus() const;

    QByteArray readBuffer(const int &minCount, const unsigned long &stepMs,
                          const unsigned long &totalMs);
    // The write returns when the kernel has the bytes; msUntilSent tells when they will have
    // left the line (their wire time at the port's rate, or what the kernel still holds).
    int writeBuffer(const QByteArray &data, const int &timeoutMs);
    int writeString(const QString &text, const int &timeoutMs);
    int msUntilSent() const;
    qint64 nsUntilSent() const;
    void flush();

    static void sleep(const unsigned long &ms);
    static QMap<int, QString> availablePorts();

    QString baudRate(const int &baud) const;
    QString dataBits(const int &bits) const;
    QString parity(const int &parity) const;
    QString stopBits(const int &bits) const;

    QString baudRate() const;
    QString dataBits() const;
    QString parity() const;
    QString stopBits() const;

public slots:
    virtual bool open(const QString &name, const int &baud, const int &parity, const int &dataBits,
                      const int &stopBits, const SerialPort::Mode &mode);

signals:
    void opened(const QString &portName);
    void closed(const QString &portName);
    void error(const QString &text);
    void dataReceived(const QList<QVariant> &bytes);
    void readtimeout();
    // The device went away under the open port.
    void lost(const QString &portName);
    void bytesWritten(qint64 count);

protected slots:
    void receive();
    void timeout();

private:
    bool setLine(const char *line, const bool &on, bool *state, bool (QSerialPort::*setter)(bool));
    void reopenDevice();
    void onPortError(QSerialPort::SerialPortError error);
    void closeLostDevice();
    qint64 byteTimeNs() const;

    Mode m_mode = Polled;
    QTimer *m_readTimer = nullptr;
    QByteArray m_rxBuffer;
    QSerialPort *m_port = nullptr;
    QString m_name;
    bool m_lineFailureLogged = false;
    bool m_reopenFailureLogged = false;
    // The device went away; its port is closed at the next pass of the event loop.
    bool m_lost = false;
    // The lines as last asked for.
    bool m_dtr = false;
    bool m_rts = false;
    LineLogLevel m_lineLogLevel = LineLogInfo;
    QElapsedTimer m_clock;
    // When the bytes written so far will have left the line, on m_clock.
    qint64 m_lineFreeNs = 0;
};
