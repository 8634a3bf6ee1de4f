#include "abstractremotecontrol.h"

#include "consolewidget.h"
#include "cvnmodel.h"
#include "cvnoptions.h"
#include "logger.h"
#include "memory.h"
#include "portresolver.h"
#include "sc18im700.h"
#include "serialport.h"
#include "vhex.h"

#include <QAction>
#include <QBoxLayout>
#include <QMessageBox>
#include <QSerialPort>
#include <QTime>
#include <QTimer>

namespace {

// Bridge port configuration registers 1 and 2 (GPIO 0-3 and 4-7): every pin an input.
constexpr char PortConfiguration1 = 0x02;
constexpr char PortConfiguration2 = 0x03;
constexpr char AllPinsInput = 0x55;

constexpr unsigned char Ds4520PullUp0 = 0xF0;
constexpr unsigned char Ds4520IoControl0 = 0xF2;
constexpr unsigned char Ds4520Configuration = 0xF4;
constexpr unsigned char Ds4520IoStatus0 = 0xF8;
constexpr unsigned char Ds4520IoRegisterCount = 2;
constexpr unsigned char Isl22343AccessControl = 0x10;
constexpr unsigned char X95840AccessControl = 0x08;
constexpr unsigned char WiperRegister0 = 0x00;
constexpr unsigned char WiperCount = 4;

int waitSettingMs = AbstractRemoteControl::RealWaits;

QString deviceText(const int &address)
{
    return Memory::IntToHexString(address);
}

QString hexText(const QByteArray &bytes)
{
    return VHex::BufferToString(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size());
}

} // namespace

AbstractRemoteControl::AbstractRemoteControl(CvnModel *model, QObject *parent,
                                             const openActions &openAction)
    : QObject(parent),
      model(model),
      port(new SerialPort(this)),
      pollTimer(new QTimer(this)),
      console(new ConsoleWidget),
      openAction(openAction)
{
    pollTimer->setInterval(DefaultPollInterval);
    connect(pollTimer, &QTimer::timeout, this, &AbstractRemoteControl::readGPIO);
    console->setObjectName(QStringLiteral("consoletextedit"));
    console->setPrompt(QString());
    console->setReadOnly(true);
}

AbstractRemoteControl::~AbstractRemoteControl()
{
    port->close();
    delete port;
    delete console;
}

bool AbstractRemoteControl::isOpen() const
{
    return port->isOpen();
}

int AbstractRemoteControl::portNumber() const
{
    return g_cvnOptions ? g_cvnOptions->comPort2Number() : 0;
}

QString AbstractRemoteControl::portName() const
{
    return PortResolver::portName(portNumber());
}

void AbstractRemoteControl::attachTools(QAction *enable, QAction *programPowerUp, QAction *readPowerUp,
                                        QAction *programCurrent, QAction *readCurrent, QBoxLayout *consoleLayout)
{
    if (enable)
        enable->setText(portNumber() != 0 ? tr("Enable Product Control on %1").arg(portName())
                                          : tr("Set Product Control Port in Options menu."));
    const QList<QPair<QAction *, void (AbstractRemoteControl::*)()>> runs{
        {programPowerUp, &AbstractRemoteControl::writeSettingsToNonVolatileMemory},
        {readPowerUp, &AbstractRemoteControl::readSettingsFromNonVolatileMemory},
        {programCurrent, &AbstractRemoteControl::writeSettingsToVolatileMemory},
        {readCurrent, &AbstractRemoteControl::readSettingsFromVolatileMemory}};
    for (const auto &run : runs) {
        if (run.first)
            connect(run.first, &QAction::triggered, this, run.second);
    }
    console->hide();
    if (consoleLayout)
        consoleLayout->addWidget(console);
}

int AbstractRemoteControl::pollInterval() const
{
    return pollTimer->interval();
}

void AbstractRemoteControl::setPollInterval(const int &ms)
{
    pollTimer->setInterval(ms);
}

void AbstractRemoteControl::close()
{
    pollTimer->stop();
    port->close();
}

bool AbstractRemoteControl::open()
{
    if (isOpen())
        close();

    if (portNumber() == 0) {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Note"),
                        QStringLiteral("The com port to use for control of the %1 has not been set in the Corvane Options.")
                            .arg(productModel()),
                        QMessageBox::Ok);
        box.exec();
        return false;
    }

    const QString name = portName();
    logInfo(QStringLiteral("Opening Remote Control on %1...").arg(name));
    if (!port->open(name, BaudRate, QSerialPort::NoParity, QSerialPort::Data8, QSerialPort::OneStop,
                    SerialPort::Polled)) {
        const QString text = QStringLiteral("Unable to open %1.").arg(name);
        LOG_ERROR(text);
        QMessageBox box(QMessageBox::Information, QStringLiteral("Error"), text, QMessageBox::Ok);
        box.exec();
        return false;
    }

    // The pulse resets the product's bridge; a line without modem control (a pseudo-terminal)
    // only logs it, and the bridge keeps its state.
    logTrace(QStringLiteral("Resetting Product..."));
    logTrace(QStringLiteral("DTR Set"));
    port->setDtr(true);
    pause(ResetPulse);
    logTrace(QStringLiteral("DTR Clr"));
    port->setDtr(false);
    pause(ResetPulse);
    port->flush();

    initializeInterface();

    switch (openAction) {
    case ReadAllOnOpen:
        readAll(true);
        break;
    case WriteAllOnOpen:
        writeAll(true);
        break;
    case NoOpenAction:
        break;
    }

    pollTimer->start();
    logInfo(QStringLiteral("Remote Control Ready."));
    return true;
}

int AbstractRemoteControl::waitMs(Wait wait)
{
    if (waitSettingMs >= 0 && wait != ResetPulse)
        return waitSettingMs;
    switch (wait) {
    case ResetPulse:
        return ResetPulseMs;
    case RegisterWriteSettle:
        return RegisterWriteSettleMs;
    case TransferGap:
        return TransferGapMs;
    case PowerCycle:
        return PowerCycleWaitMs;
    }
    return 0;
}

int AbstractRemoteControl::knobTap(const int &level, const int &taps)
{
    constexpr int top = 255;
    const int last = qBound(1, taps, top + 1) - 1;
    return (qBound(0, level, top) * last + top / 2) / top;
}

int AbstractRemoteControl::tapKnob(const int &tap, const int &taps)
{
    constexpr int top = 255;
    const int last = qBound(1, taps, top + 1) - 1;
    return (qBound(0, tap, last) * top + last / 2) / last;
}

void AbstractRemoteControl::setWaitMs(int ms)
{
    waitSettingMs = ms >= 0 ? ms : RealWaits;
}

void AbstractRemoteControl::pause(Wait wait)
{
    SerialPort::sleep(waitMs(wait));
}

bool AbstractRemoteControl::readAll(const bool &)
{
    return false;
}

void AbstractRemoteControl::writeAll(const bool &)
{
}

void AbstractRemoteControl::logInfo(const QString &message)
{
    LOG_INFO(message);
    logToConsole(message);
}

void AbstractRemoteControl::logTrace(const QString &message)
{
    LOG_TRACE(message);
    if (consoleTrace)
        logToConsole(message);
}

void AbstractRemoteControl::logError(const QString &message)
{
    LOG_ERROR(message);
    logToConsole(message);
}

void AbstractRemoteControl::logToConsole(const QString &message)
{
    console->append(QStringLiteral("%1>  %2")
                        .arg(QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz")), message));
}

int AbstractRemoteControl::writeBuffer(const QByteArray &bytes)
{
    logTrace(QStringLiteral("Tx: %1").arg(hexText(bytes)));
    return port->writeBuffer(bytes, 0);
}

int AbstractRemoteControl::readBuffer(QByteArray *destination, const int &expected)
{
    destination->clear();
    const QByteArray bytes = port->readBuffer(expected, ReadStepMs, unsigned(m_replyWindow));
    if (bytes.size() < expected) {
        logError(QStringLiteral("Rx Timed Out."));
        return bytes.size();
    }
    *destination = bytes;
    logTrace(QStringLiteral("Rx: %1").arg(hexText(bytes.left(expected))));
    return bytes.size();
}

void AbstractRemoteControl::discardReceived()
{
    QSerialPort *serial = port->port();
    if (!serial || !serial->isOpen())
        return;
    // What came late (a reply after its wait ended) would be taken for the first reply.
    QByteArray stray = serial->readAll();
    while (serial->waitForReadyRead(0))
        stray += serial->readAll();
    serial->clear(QSerialPort::Input);
    if (!stray.isEmpty())
        logTrace(QStringLiteral("Rx discarded: %1").arg(hexText(stray)));
}

bool AbstractRemoteControl::readAllReply(QByteArray *destination, const int &expected)
{
    const int count = readBuffer(destination, expected);
    if (count > expected) {
        logError(QStringLiteral("Read of all values not taken: %1 bytes read back, %2 expected.")
                     .arg(count)
                     .arg(expected));
    }
    return count == expected;
}

void AbstractRemoteControl::readGPIO()
{
    if (!isOpen())
        return;
    // A poll every half second would bury the console.
    consoleTrace = false;
    writeBuffer(SC18IM700::readGpioCommands());
    QByteArray reply;
    if (readBuffer(&reply, 1) == 1)
        onGPIORead(reply);
    consoleTrace = true;
}

void AbstractRemoteControl::initializeInterface()
{
    logTrace(QStringLiteral("Initializing BUS MASTER..."));
    const char pairs[] = {PortConfiguration1, AllPinsInput, PortConfiguration2, AllPinsInput};
    writeBuffer(SC18IM700::writeInternalRegisterCommand(QByteArray(pairs, int(sizeof pairs))));
}

void AbstractRemoteControl::onGPIORead(const QByteArray &)
{
}

void AbstractRemoteControl::updateRowInDevice(const int &)
{
}

void AbstractRemoteControl::onRowChanged(const int &row)
{
    if (!isOpen())
        return;
    pollTimer->stop();
    const QString name = rowName(row);
    logInfo(QStringLiteral("*** Change to: %1 start.").arg(name));
    updateRowInDevice(row);
    logInfo(QStringLiteral("*** Change to: %1 finished.").arg(name));
    pollTimer->start();
}

QString AbstractRemoteControl::rowName(const int &row) const
{
    return model ? model->index(row, NameColumn).data(Qt::DisplayRole).toString() : QString();
}

QString AbstractRemoteControl::productModel() const
{
    return model ? model->productModel() : QString();
}

void AbstractRemoteControl::writeSettingsToVolatileMemory()
{
    const QString product = productModel();
    logInfo(QStringLiteral("*** Writing %1 Current Settings...").arg(product));
    clearWriteFailures();
    writeAll(true);
    if (writeFailures() > 0)
        logError(QStringLiteral("*** Error Writing %1 Current Settings.").arg(product));
    else
        logInfo(QStringLiteral("*** Writing %1 Current Settings Finished.").arg(product));
}

void AbstractRemoteControl::writeSettingsToNonVolatileMemory()
{
    const QString product = productModel();
    logInfo(QStringLiteral("*** Writing %1 Power On Settings...").arg(product));
    clearWriteFailures();
    writeAll(false);
    if (writeFailures() > 0)
        logError(QStringLiteral("*** Error Writing %1 Power On Settings.").arg(product));
    else
        logInfo(QStringLiteral("*** Writing %1 Power On Settings Finished.").arg(product));
}

void AbstractRemoteControl::readSettingsFromVolatileMemory()
{
    logInfo(QStringLiteral("*** Reading %1 Current Settings...").arg(productModel()));
    if (readAll(true))
        logInfo(QStringLiteral("*** Reading %1 Current Settings Finished.").arg(productModel()));
    else
        logError(QStringLiteral("*** Error Reading %1 Current Settings.").arg(productModel()));
}

void AbstractRemoteControl::readSettingsFromNonVolatileMemory()
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Read Power On Settings"),
                    QStringLiteral("Cycle the Product's Power Off and On, then press OK."),
                    QMessageBox::Ok | QMessageBox::Cancel);
    if (box.exec() != QMessageBox::Ok)
        return;

    logInfo(QStringLiteral("*** Reading %1 Power On Settings...").arg(productModel()));
    pause(PowerCycle);
    // Reopened only to reset the bridge after the power cycle: the values are read below.
    const openActions action = openAction;
    openAction = NoOpenAction;
    open();
    openAction = action;
    if (readAll(false))
        logInfo(QStringLiteral("*** Reading %1 Power On Settings Finished.").arg(productModel()));
    else
        logError(QStringLiteral("*** Error Reading %1 Power On Settings.").arg(productModel()));
}

void AbstractRemoteControl::readRegisters(const int &address, const unsigned char &reg,
                                          const unsigned char &count, const QString &text)
{
    logTrace(text);
    writeBuffer(SC18IM700::readExternalDeviceCommands(quint8(address), reg, count));
}

void AbstractRemoteControl::readDS4520(const int &address, const bool &status)
{
    readRegisters(address, status ? Ds4520IoStatus0 : Ds4520IoControl0, Ds4520IoRegisterCount,
                  QStringLiteral("Reading DEVICE %1 I/O Registers...").arg(deviceText(address)));
}

void AbstractRemoteControl::readDS4520Configuration(const int &address)
{
    readRegisters(address, Ds4520Configuration, 1,
                  QStringLiteral("Reading DEVICE %1 Configuration Register...").arg(deviceText(address)));
}

void AbstractRemoteControl::readISL22343Configuration(const int &address)
{
    readRegisters(address, Isl22343AccessControl, 1,
                  QStringLiteral("Reading DEVICE %1 ACR Register...").arg(deviceText(address)));
}

void AbstractRemoteControl::readISL22343(const int &address)
{
    readX95840(address);
}

void AbstractRemoteControl::readISL22343(const int &address, const int &reg)
{
    readX95840(address, reg);
}

void AbstractRemoteControl::readX95840(const int &address)
{
    readRegisters(address, WiperRegister0, WiperCount,
                  QStringLiteral("Reading DEVICE %1 IVR Registers...").arg(deviceText(address)));
}

void AbstractRemoteControl::readX95840(const int &address, const int &reg)
{
    readRegisters(address, quint8(reg), 1,
                  QStringLiteral("Reading DEVICE %1 IVR Register %2...").arg(deviceText(address)).arg(int(reg)));
}

void AbstractRemoteControl::readX95840Configuration(const int &address)
{
    readRegisters(address, X95840AccessControl, 1,
                  QStringLiteral("Reading DEVICE %1 Access Control Register...").arg(deviceText(address)));
}

void AbstractRemoteControl::writeVerified(const int &address, const QByteArray &data,
                                          const QString &text, const std::function<void()> &readBack,
                                          const QVector<VerifiedByte> &checks)
{
    logTrace(text);
    writeBuffer(SC18IM700::writeExternalDeviceCommands(quint8(address), data));
    pause(RegisterWriteSettle);
    logTrace(QStringLiteral("Verifying write..."));
    readBack();

    const int expected = checks.size();
    QByteArray reply;
    const int count = readBuffer(&reply, expected);
    if (count < expected) {
        noteWriteFailure(); // the shortfall is logged as "Rx Timed Out."
        return;
    }
    if (count > expected) {
        noteWriteFailure();
        // Bytes from elsewhere came with the reply: which of them are the registers cannot be
        // told, so the write stays unverified rather than passing on a guess.
        logError(QStringLiteral("Write to DEVICE %1 not verified: %2 bytes read back, %3 expected.")
                     .arg(deviceText(address))
                     .arg(count)
                     .arg(expected));
        return;
    }

    QString failures;
    for (int i = 0; i < expected; ++i) {
        const unsigned char read = static_cast<unsigned char>(reply.at(i));
        if (read != checks.at(i).written)
            failures += checks.at(i).label
                + QStringLiteral("Write=%1 Read=%2")
                      .arg(Memory::ByteToHexString(checks.at(i).written), Memory::ByteToHexString(read));
    }
    if (failures.isEmpty()) {
        logTrace(QStringLiteral("Verify OK."));
        return;
    }
    noteWriteFailure();
    logError(QStringLiteral("Verify failed on DEVICE %1!").arg(deviceText(address)) + failures);
}

void AbstractRemoteControl::writeDS4520(const int &address, const unsigned char &ioControl0,
                                        const unsigned char &ioControl1, const unsigned char &pullUp0,
                                        const unsigned char &pullUp1)
{
    // One transfer from F0h: the pull-ups go in before the I/O control registers. The verify
    // reads the pin levels, so a pin held low outside fails it.
    QByteArray data;
    data.append(char(Ds4520PullUp0)).append(char(pullUp0)).append(char(pullUp1));
    data.append(char(ioControl0)).append(char(ioControl1));
    writeVerified(address, data, QStringLiteral("Writing DEVICE %1 I/O Registers...").arg(deviceText(address)),
                  [&] { readDS4520(address, true); },
                  {{QStringLiteral(" IOCtrl 0: "), ioControl0}, {QStringLiteral(" IOCtrl 1: "), ioControl1}});
}

void AbstractRemoteControl::writeRegister(const int &address, const unsigned char &reg,
                                          const unsigned char &value, const QString &text,
                                          const std::function<void()> &readBack, const QString &label)
{
    QByteArray data;
    data.append(char(reg)).append(char(value));
    writeVerified(address, data, text, readBack, {{label, value}});
}

void AbstractRemoteControl::writeDS4520Configuration(const int &address, const unsigned char &value)
{
    writeRegister(address, Ds4520Configuration, value,
                  QStringLiteral("Writing DEVICE %1 Configuration Register...").arg(deviceText(address)),
                  [&] { readDS4520Configuration(address); }, QStringLiteral(" Configuration: "));
}

void AbstractRemoteControl::writeISL22343Configuration(const int &address, const unsigned char &value)
{
    writeRegister(address, Isl22343AccessControl, value,
                  QStringLiteral("Writing DEVICE %1 ACR Register...").arg(deviceText(address)),
                  [&] { readISL22343Configuration(address); }, QStringLiteral(" Configuration: "));
}

void AbstractRemoteControl::writeISL22343(const int &address, const unsigned char &reg,
                                          const unsigned char &value)
{
    writeX95840(address, reg, value);
}

void AbstractRemoteControl::writeX95840(const int &address, const unsigned char &reg,
                                        const unsigned char &value)
{
    writeRegister(address, reg, value,
                  QStringLiteral("Writing DEVICE %1 IVR Register %2...").arg(deviceText(address)).arg(int(reg)),
                  [&] { readX95840(address, reg); }, QStringLiteral(" IVR %1: ").arg(int(reg)));
}

void AbstractRemoteControl::writeX95840Configuration(const int &address, const unsigned char &value)
{
    writeRegister(address, X95840AccessControl, value,
                  QStringLiteral("Writing DEVICE %1 Access Control Register...").arg(deviceText(address)),
                  [&] { readX95840Configuration(address); }, QStringLiteral(" Configuration: "));
}
