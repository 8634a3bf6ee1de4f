#pragma once

#include "cvncom_export.h"

#ifndef Q_MOC_RUN
#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#endif

class ConsoleWidget;
class CvnCom;
class CvnModel;
class QProgressBar;
class QStatusBar;
class QTimer;

// Base of the products' controls of their WT32 Bluetooth module, which sits on the product link
// beside the bridge. With the link in direct mode, the control sends the module one text
// command at a time, waits for the reply keyword of each, keeps what the module reports in a
// cache and shows the exchange on its own console.
//
// A command run (readAll, writeAll, write ...) spins a local event loop without user input
// until the queue is empty or a reply does not come; it starts with `starting`, on which the
// product opens the control when it is not open, and ends with `finished`, on which the product
// closes it. The product decides which model rows feed which setting (getValue, setDefaults).
class CVNCOM_EXPORT WT32BlueToothControl : public QObject
{
    Q_OBJECT

public:
    enum CacheDataValues {
        DeviceName = 0,
        InputGain = 1,
        HfpProfile = 2,
        A2dpSinkProfile = 3,
        A2dpSourceProfile = 4,
        Volume = 5,
        PioState = 6
    };
    Q_ENUM(CacheDataValues)

    static constexpr int DefaultReplyTimeout = 3000;
    // Settling of the module's line after switching to it, and of the bridge after leaving it.
    static constexpr int DefaultOpenWait = 200;
    static constexpr int DefaultCloseWait = 1000;
    static constexpr int ModuleBaudRate = 115200;
    static constexpr int LinkBaudRate = 9600;
    // The module's longest line is far shorter: more bytes without a line end are no reply.
    static constexpr int MaxLineBytes = 1024;

    explicit WT32BlueToothControl(CvnModel *model, QObject *parent = nullptr);
    ~WT32BlueToothControl() override;

    // The link must be in direct mode already; the caller returns it to protocol mode after
    // close.
    bool open(CvnCom *link);
    void close();
    // What a product does around each run: the link in direct mode and the control opened on
    // it, unless open already; closed and the link back in protocol mode, unless closed.
    void openInDirectMode(CvnCom *link);
    void closeToProtocolMode();
    // A run on the product's progress and status bars (either may be null).
    static void showRunStarting(QProgressBar *progress, QStatusBar *status, const int &count);
    static void showRunCommand(QProgressBar *progress);
    static void showRunFinished(QProgressBar *progress, QStatusBar *status);
    static void msSleep(const unsigned long &ms);
    // A module command is one line: control characters would end it early and start another.
    static bool hasControlCharacters(const QString &text);
    static QString withoutControlCharacters(const QString &text);

    int replyTimeout() const { return m_replyTimeout; }
    void setReplyTimeout(const int &ms) { m_replyTimeout = ms; }
    int openWait() const { return m_openWait; }
    void setOpenWait(const int &ms) { m_openWait = ms; }
    int closeWait() const { return m_closeWait; }
    void setCloseWait(const int &ms) { m_closeWait = ms; }

    // Every command sent, every line received; hidden until the product shows it. A product may
    // put it on a page, which then deletes it first.
    QPointer<ConsoleWidget> console;
    // What the module last reported; products keep their own keys from 7 on.
    QMap<CacheDataValues, QVariant> cache;
    // The product link while open; null while closed.
    CvnCom *com = nullptr;

public slots:
    virtual void clearPairingInfo();
    virtual void onValueChanged(const WT32BlueToothControl::CacheDataValues &key);
    virtual void readAll();
    virtual void setDefaults();
    virtual void setDeviceName(const QString &name);
    virtual int write(const QString &command);
    virtual void writeAll();
    virtual void writeCommands(const QStringList &commands);

signals:
    void starting(const int &count);
    void sendingCommand();
    void finished();

protected slots:
    virtual void onReceivedData(const QByteArray &bytes);
    virtual void waitForTimeout();
    virtual void writeNextCommand();
    virtual void writeCommands();

protected:
    virtual QVariant getValue(const WT32BlueToothControl::CacheDataValues &key) const;
    virtual QStringList readAllCommands() const;
    virtual QString setDeviceNameCommand(const QString &name) const;
    virtual QString setInputGainCommand() const;
    virtual QStringList setProfileCommands() const;
    virtual QStringList setVolumeCommands() const;
    virtual bool setCacheValueFromReceivedCommand(const QStringList &words);

    CvnModel *model;
    QByteArray rxBuffer;
    QStringList commands;
    QTimer *timer;
    QString response;

private:
    // Starts a run of the queue as it stands.
    void run(const QStringList &queue);
    QString awaitedKeyword(const QStringList &words);

    // After an overlong line: bytes are dropped up to the next line end.
    bool m_skippingLine = false;
    int m_replyTimeout = DefaultReplyTimeout;
    int m_openWait = DefaultOpenWait;
    int m_closeWait = DefaultCloseWait;
};
