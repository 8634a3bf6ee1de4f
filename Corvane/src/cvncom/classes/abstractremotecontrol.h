#pragma once

#include "cvncom_export.h"

#ifndef Q_MOC_RUN
#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QVector>
#endif

#include <atomic>
#include <functional>

class ConsoleWidget;
class CvnModel;
class QAction;
class QBoxLayout;
class QThread;
class QTimer;
class SerialPort;

// Base of the products' remote-control engines: drives a product's I/O expanders and digital
// potentiometers live over the second serial link (the control port of the options, "comport2"),
// through the product's SC18IM700 bridge. Transfers block: a write is sent, then its reply is
// polled for. While open, the bridge's GPIO port is polled on a timer. Every step is logged
// with a time stamp to the engine's own console and to the log.
//
// The transfers run on a thread of the engine's own (the link), one piece of work after the
// other, so the window never waits on the line: the window's calls (open, close, the settings
// runs, row changes) hand their work to the link; the link reads and writes the model and shows
// boxes through the window's thread, and its console lines reach the console in order. A close
// from the window drops what was handed over before it and ends what runs at its next wait.
//
// The product's engine supplies reading and writing all values (readAll, writeAll), what the
// GPIO byte means (onGPIORead) and how one model row reaches its chip (updateRowInDevice).
class CVNCOM_EXPORT AbstractRemoteControl : public QObject
{
    Q_OBJECT

public:
    enum openActions { NoOpenAction = 0, ReadAllOnOpen = 1, WriteAllOnOpen = 2 };
    Q_ENUM(openActions)

    static constexpr int DefaultPollInterval = 500;
    static constexpr int BaudRate = 9600;
    // The engines' fixed waits: each half of the bridge's reset pulse, a verified write's settle
    // before its read-back (the chip may be storing), the pause between two chip operations,
    // and the product's start after the user cycled its power.
    enum Wait { ResetPulse, RegisterWriteSettle, TransferGap, PowerCycle };
    static constexpr int ResetPulseMs = 100;
    static constexpr int RegisterWriteSettleMs = 40;
    static constexpr int TransferGapMs = 20;
    static constexpr int PowerCycleWaitMs = 2000;
    // Polls in a row that go unanswered before the unit counts as lost; while lost, each poll
    // looks for it again, without a line of its own.
    static constexpr int LostAfterUnansweredPolls = 2;
    static constexpr int ReadStepMs = 10;
    static constexpr int ReadTotalMs = 500;
    // Lines the console keeps; older ones go.
    static constexpr int ConsoleLinesKept = 2000;
    // Model column of a row's name.
    static constexpr int NameColumn = 4;
    // The chips' configuration bytes: EEPROM writes on (power-on settings) or off (current
    // state only).
    static constexpr unsigned char Ds4520EepromWrites = 0x00;
    static constexpr unsigned char Ds4520VolatileWrites = 0x01;
    static constexpr unsigned char Isl22343EepromAccess = 0x40;
    static constexpr unsigned char Isl22343VolatileAccess = 0xC0;
    // Wiper taps: the ISL22343 holds seven bits, the X95840 eight.
    static constexpr int Isl22343Taps = 128;
    static constexpr int X95840Taps = 256;
    // A knob's byte (0-255) on a wiper of `taps` taps, spread over the whole wiper, and back:
    // each tap reads as the knob level that writes it, so a level read back writes the same tap.
    static int knobTap(const int &level, const int &taps);
    static int tapKnob(const int &tap, const int &taps);
    // An expander write enables the pull-ups of IO0-IO8.
    static constexpr unsigned char Ds4520PullUps0 = 0xFF;
    static constexpr unsigned char Ds4520PullUps1 = 0x01;

    AbstractRemoteControl(CvnModel *model, QObject *parent, const openActions &openAction);
    ~AbstractRemoteControl() override;

    // Stops the link's thread (what runs ends at its next wait), then deletes the engine: the way
    // an owner deletes it, so that no transfer runs while the engine's parts go.
    static void destroy(AbstractRemoteControl *control);
    // Whether engines made from now on get a link thread of their own, as the program's do
    // (process-wide). Without one an engine runs on the thread that calls it: for tests that
    // drive its chip operations directly.
    static void setLinkThreads(bool on);
    bool hasLinkThread() const { return m_thread != nullptr; }
    // True while work handed to the link has not ended.
    bool isBusy() const { return m_pending.load() > 0; }

    bool isOpen() const;
    // The control port number of the options; 0 when not set.
    int portNumber() const;
    QString portName() const;

    // The log of the link, for the panel that shows it.
    ConsoleWidget *consoleWidget() const { return console; }
    // A product's tools for this link: the caption of the action that opens it (its port, or
    // where to set one), the four settings actions each to its run, and the console, hidden, at
    // the foot of consoleLayout.
    void attachTools(QAction *enable, QAction *programPowerUp, QAction *readPowerUp, QAction *programCurrent,
                     QAction *readCurrent, QBoxLayout *consoleLayout);

    // How long the engines wait: the wait's real time, unless setWaitMs() gave every wait another.
    // The reset pulse always keeps its own: the bridge greets within it, and the open clears the
    // greeting after it, before anything is read.
    static int waitMs(Wait wait);
    // For tests against a simulated unit whose chips store and start at once (0: no wait);
    // below 0, the real times again, as the program always has them. Process-wide.
    static void setWaitMs(int ms);
    static constexpr int RealWaits = -1;

    int pollInterval() const;
    // Takes effect on the link's thread, after the work handed over before.
    void setPollInterval(const int &ms);
    // The total of a polled read (ReadTotalMs); a loaded test machine answers later than a unit.
    int replyWindow() const { return m_replyWindow; }
    void setReplyWindow(int ms) { m_replyWindow = ms; }

    // Virtual operations in the order the products' engines know them.
    virtual void close();
    virtual bool open();
    // true: volatile memory ("Current Settings"); false: non-volatile ("Power On Settings").
    virtual bool readAll(const bool &volatileMemory);
    virtual void writeAll(const bool &volatileMemory);
    // The same handed to the link, for callers on the window's thread.
    void readAllOnLink(const bool &volatileMemory);
    void writeAllOnLink(const bool &volatileMemory);
    // A write of all values as part of a product write: run on the link while the window goes on
    // (user input held back), returning when it has ended; true when every write was verified.
    // A closed link writes nothing and passes. writeAllFailure() then says why it failed.
    bool writeAllAndWait(const bool &volatileMemory);
    // The failure line of the last write of all values; empty when it passed.
    QString writeAllFailure() const;
    // While the open link has lost its unit, what happened ("COM5 went away", "the product on
    // COM5 does not answer"); empty while the unit answers. From any thread.
    QString lossText() const;
    // While the link is open, the action that closes it reads `closeText` ("Close Remote Control
    // on COM5"); while the unit is lost it also says so, and its tip what happened and that it
    // still closes the link. The caller sets the action's text again once the link is closed.
    void showStateOn(QAction *closeAction, const QString &closeText);
    // The unit's current settings read as part of a product read: rows that come from it leave
    // the model unmodified when the read left it so, as the unit holds them.
    void readCurrentSettingsOfRead();

public slots:
    virtual void onRowChanged(const int &row);

signals:
    // A line for the console, from whichever thread wrote it.
    void consoleLine(const QString &line);
    // While the link is open: the unit was lost (false: its port went away, or it stopped
    // answering the polls) or found again (true). Said once each way.
    void answeringChanged(bool answering);
    // What lossText() says changed (the loss began, took another form or ended), or the link closed.
    void lossChanged();

protected slots:
    virtual void readGPIO();

protected:
    virtual void initializeInterface();
    virtual void onGPIORead(const QByteArray &reply);
    virtual void updateRowInDevice(const int &row);

public:
    // Chip writes read the written registers back and log the verdict.
    virtual void writeDS4520(const int &address, const unsigned char &ioControl0,
                             const unsigned char &ioControl1, const unsigned char &pullUp0,
                             const unsigned char &pullUp1);
    virtual void writeDS4520Configuration(const int &address, const unsigned char &value);
    // The potentiometers' access to their non-volatile memory on or off; the base drives none.
    virtual void initializeDigitalPotentiometers(const bool &nonVolatile);
    void writeISL22343Configuration(const int &address, const unsigned char &value);
    void writeISL22343(const int &address, const unsigned char &reg, const unsigned char &value);
    void writeX95840(const int &address, const unsigned char &reg, const unsigned char &value);
    void writeX95840Configuration(const int &address, const unsigned char &value);

    // Chip reads send the read transfer only; the caller collects the reply with readBuffer.
    void readDS4520(const int &address, const bool &status);
    void readDS4520Configuration(const int &address);
    void readISL22343Configuration(const int &address);
    void readISL22343(const int &address);
    void readISL22343(const int &address, const int &reg);
    void readX95840(const int &address);
    void readX95840(const int &address, const int &reg);
    void readX95840Configuration(const int &address);

    void logInfo(const QString &message);
    void logTrace(const QString &message);
    void logError(const QString &message);

    int writeBuffer(const QByteArray &bytes);
    // Reads at least `expected` bytes into the destination, which stays empty when fewer come.
    // Returns the number of bytes read, also when that is not the number expected.
    int readBuffer(QByteArray *destination, const int &expected);
    // The reply of reads sent together: true when exactly `expected` bytes came. More are
    // logged, as which of them are the chips' cannot be told.
    bool readAllReply(QByteArray *destination, const int &expected);
    // Empties the receive buffer (logging what it held) before a sequence that reads replies.
    void discardReceived();

public slots:
    void writeSettingsToNonVolatileMemory();
    void readSettingsFromNonVolatileMemory();
    void writeSettingsToVolatileMemory();
    void readSettingsFromVolatileMemory();

protected:
    // The wait, counted from when the bytes written so far have left the line (a chip's store
    // starts when the frame's last byte reaches it), cut short when a close ends the work.
    void pause(Wait wait) const;
    // The start every read of all values shares: false at once when the link is closed; else
    // the heading logged, the poll stopped, late bytes dropped from the receive buffer, and the
    // potentiometers set to the memory the read is of.
    bool startReadAll(const bool &volatileMemory, const QString &heading);
    // The end every write of all values shares: the poll again, and the verdict logged ("Write
    // Failed: ..." after any unverified write, else "Write Finished.").
    void finishWriteAll();
    // True on the link's thread, or on any where the engine has none.
    bool onLinkThread() const;
    // Runs the work on the link after what was handed over before; at once on the link.
    void post(const std::function<void()> &work);
    // Runs the work on the link and waits for it; at once on the link.
    void runOnLink(const std::function<void()> &work);
    // Runs the work on the window's thread (model rows, boxes) and waits for it; at once there.
    // A close from the window while it waits leaves it undone.
    void onWindow(const std::function<void()> &work) const;
    // True once a close from the window ended the work that runs.
    bool aborted() const;
    int showBox(const int &icon, const QString &title, const QString &text, const int &buttons) const;
    // Sets model rows to what the unit holds, on the window's thread.
    void storeRows(const std::function<void()> &work);
    // Chip writes whose verify failed (or got no answer) since the count was cleared: a run of
    // writes that had any ends failed.
    void clearWriteFailures() { m_writeFailures = 0; }
    void noteWriteFailure() { ++m_writeFailures; }
    int writeFailures() const { return m_writeFailures; }
    // The model's designation of the product ("VA39-001").
    QString productModel() const;
    // Opens the control port on `device`, the path that was resolved and checked for it (never
    // the port's name, resolved again), named as the port in the log.
    virtual bool openPort(const QString &device);

    CvnModel *model;
    SerialPort *port;
    QTimer *pollTimer;
    ConsoleWidget *console;
    openActions openAction;
    bool consoleTrace = true;

private:
    // One register compared by a write's verify: its text in the failure line, the byte written.
    struct VerifiedByte
    {
        QString label;
        unsigned char written;
    };

    void readRegisters(const int &address, const unsigned char &reg, const unsigned char &count,
                       const QString &text);
    void writeVerified(const int &address, const QByteArray &data, const QString &text,
                       const std::function<void()> &readBack, const QVector<VerifiedByte> &checks);
    // A write of one register, verified by the read-back; `label` heads its failure detail.
    void writeRegister(const int &address, const unsigned char &reg, const unsigned char &value,
                       const QString &text, const std::function<void()> &readBack, const QString &label);
    void logToConsole(const QString &message);
    QString rowName(const int &row) const;
    // The reset, the interface's set-up, the open action and the polls of an open.
    void startLink();
    // A write of all values with its first and last lines; it ends failed on an unverified write.
    void writeSettings(const bool &volatileMemory, const QString &settings);
    void stopLinkThread();
    // The poll timer's work: the product's poll while the unit answers, else a look for it.
    void poll();
    enum Loss { Answering, PortGone, Silent };
    // Said once: the light, the log and the console; the port of a gone device is let go.
    void noteLoss(Loss loss);
    void lookForUnit();
    bool portGone() const;
    void setWriteAllFailure(const QString &text);
    QString lossText(int loss) const;

    int m_replyWindow = ReadTotalMs;
    int m_writeFailures = 0;
    // Set on the link's thread by a write of all values (also one that a found unit's open
    // runs), read from the window's: under the lock.
    QString m_writeAllFailure;
    mutable QMutex m_writeAllFailureLock;
    // What the open port led to: a lost port is taken again only where the same device is.
    QString m_deviceIdentity;
    // The loss as the window sees it.
    std::atomic<int> m_lossSeen{0};
    // A port number that now leads to another device is said once a loss.
    bool m_otherDeviceSaid = false;
    // On the link's thread: a read of the current settings for a product read runs.
    bool m_readOfProductRead = false;
    int m_pollInterval = DefaultPollInterval;
    // On the link's thread: whether the unit answers, and the polls in a row it did not answer.
    Loss m_loss = Answering;
    int m_unansweredPolls = 0;
    // Transfers that look for a lost unit: they go out while it is lost, and say nothing.
    bool m_lookingForUnit = false;
    QThread *m_thread = nullptr;
    // Lives on the link's thread: the work handed over is queued to it.
    QObject *m_linkContext = nullptr;
    std::atomic<int> m_pending{0};
    // A close from the window starts a new session: work of the earlier ones is dropped.
    std::atomic<int> m_session{0};
    std::atomic<int> m_runningSession{0};
    std::atomic<bool> m_open{false};
    // Calls of the link being made on the window's thread.
    mutable std::atomic<int> m_windowCalls{0};
};
