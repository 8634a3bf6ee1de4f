/*
 * Translates the virtual panel's rows into chip register bytes and back. A single row change goes
 * through updateRowInDevice() to the chip or chips holding it, and writeAll() writes the whole set
 * in the chosen memory. readAll() sends its requests first, collects one combined reply and hands
 * it to decode(), which relies on the order of those requests. The write methods and decode()
 * mirror each other bit for bit, so a change to one needs the same change in the other. Model
 * access goes through onWindow() and storeRows().
 */
#include "va41001remotecontrol.h"

#include "cvnmodel.h"
#include "memory.h"
#include "sc18im700.h"
#include "va41001model.h"

#include <QTimer>

namespace {

// Transmit selector positions 0 to 4 each drive one bit of A0h; position 5 none.
constexpr int Va41001LastSelectorBit = 4;
constexpr int Va41001SelectorOff = 5;
constexpr int Va41001SelectorUnknown = 2;
// A2h: bits 6 and 7 always high; A4h: bits 5 to 7 always high, the switch bits cleared.
constexpr unsigned char Va41001Expander1Fixed = 0xC0;
constexpr unsigned char Va41001Expander2Fixed = 0xFF;
constexpr int Va41001FirstSwitchRow = 106;
constexpr int Va41001LastPlainSwitchRow = 111;
constexpr int Va41001NavSwitchRow = 112;
constexpr int Va41001NavOtherSwitchRow = 113;
constexpr int Va41001NavLastSwitchRow = 114;
constexpr int Va41001EmerSwitchRow = 115;
constexpr int Va41001MomentarySwitchRow = 116;

// GPIO: the product drives bit 7 while transmitting and bit 6 while a call is active.
constexpr int Va41001TxActiveBit = 0x80;
constexpr int Va41001CallActiveBit = 0x40;

QString va41001EnabledText(const bool &nonVolatile)
{
    return nonVolatile ? QStringLiteral("ENABLED") : QStringLiteral("DISABLED");
}

unsigned char va41001Byte(const QByteArray &bytes, const int &at)
{
    return static_cast<unsigned char>(bytes.at(at));
}

} // namespace

Va41001RemoteControl::Va41001RemoteControl(CvnModel *model, QObject *parent)
    : AbstractRemoteControl(model, parent, WriteAllOnOpen)
{
}

Va41001RemoteControl::~Va41001RemoteControl() = default;

void Va41001RemoteControl::close()
{
    AbstractRemoteControl::close();
    logInfo(QStringLiteral("VA41-001 Control closed."));
}

bool Va41001RemoteControl::open()
{
    logInfo(QStringLiteral("Opening VA41-001 Control..."));
    const bool opened = AbstractRemoteControl::open();
    if (opened)
        logInfo(QStringLiteral("VA41-001 Control open."));
    return opened;
}

void Va41001RemoteControl::initializeInterface()
{
    logInfo(QStringLiteral("Initializing..."));
    AbstractRemoteControl::initializeInterface();
    // False keeps the EEPROMs out of it, so knob and switch changes made while the control is open
    // alter the current state alone.
    initializeIoExpanders(false);
    initializeDigitalPotentiometers(false);
    logInfo(QStringLiteral("Initializing Finished."));
}

void Va41001RemoteControl::initializeIoExpanders(const bool &nonVolatile)
{
    logTrace(QStringLiteral("Initializing I/O Expander Devices EEPROM Writes %1 ...").arg(va41001EnabledText(nonVolatile)));
    for (const int address : {IoExpander0, IoExpander1, IoExpander2}) {
        initializeIoExpander(address, nonVolatile);
        pause(TransferGap);
    }
}

void Va41001RemoteControl::initializeIoExpander(const int &address, const bool &nonVolatile)
{
    logTrace(QStringLiteral("Initializing I/O Expander Device %1 EEPROM Writes %2 ...")
                 .arg(address)
                 .arg(va41001EnabledText(nonVolatile)));
    writeDS4520Configuration(address, nonVolatile ? Ds4520EepromWrites : Ds4520VolatileWrites);
}

void Va41001RemoteControl::initializeDigitalPotentiometers(const bool &nonVolatile)
{
    logTrace(QStringLiteral("Initializing Digital Potentiometer Devices EEPROM Read/Writes %1 ...")
                 .arg(va41001EnabledText(nonVolatile)));
    initializeDigitalPotentiometer(Potentiometer, nonVolatile);
    pause(TransferGap);
}

void Va41001RemoteControl::initializeDigitalPotentiometer(const int &address, const bool &nonVolatile)
{
    logTrace(QStringLiteral("Initializing Digital Potentiometer Device %1 EEPROM Read/Writes %2 ...")
                 .arg(address)
                 .arg(va41001EnabledText(nonVolatile)));
    writeISL22343Configuration(address, nonVolatile ? Isl22343EepromAccess : Isl22343VolatileAccess);
}

int Va41001RemoteControl::rowValue(const int &row) const
{
    int value = 0;
    // The value is captured by reference and returned straight after, so the lambda must have run
    // by the time onWindow() returns. Without a model the value is 0.
    onWindow([this, &row, &value] {
        value = model ? model->data(model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole).toInt() : 0;
    });
    return value;
}

void Va41001RemoteControl::writeDevice0(const int &)
{
    const int position = rowValue(Va41001Model::TxRotaryKnobRow);
    // One bit per position: 3 gives 0x08. Position 5, and a value out of range, gives 0x00, which
    // selects nothing.
    const unsigned char selector = position >= 0 && position <= Va41001LastSelectorBit ? (1u << position) : 0;
    // The emergency bit is active low: value 1 writes 0x00, anything else 0x01.
    const unsigned char emergency = rowValue(Va41001EmerSwitchRow) == 1 ? 0x00 : 0x01;
    writeDS4520(IoExpander0, selector, emergency, Ds4520PullUps0, Ds4520PullUps1);
}

void Va41001RemoteControl::writeDevice1(const int &)
{
    unsigned char switches = Va41001Expander1Fixed;
    // Row 106 is bit 0 and row 111 bit 5. A switch at 1, its OFF position, sets its bit, and one
    // at 0 leaves it low. With just rows 106 and 108 at 1 the byte is 0xC0 + 0x01 + 0x04 = 0xC5.
    for (int row = Va41001FirstSwitchRow; row <= Va41001LastPlainSwitchRow; ++row) {
        if (rowValue(row) == 1)
            switches |= 1u << (row - Va41001FirstSwitchRow);
    }
    // The three-position switch of row 116 is split over two chips: position 1 pulls this bit low,
    // position 0 the one written by writeDevice2(), and position 2 leaves both high.
    const unsigned char momentary = rowValue(Va41001MomentarySwitchRow) == 1 ? 0x00 : 0x01;
    writeDS4520(IoExpander1, switches, momentary, Ds4520PullUps0, Ds4520PullUps1);
}

void Va41001RemoteControl::writeDevice2(const int &)
{
    // Starts with all bits high and pulls one low for each switch that is not OFF. Rows 112, 113
    // and 114 at 1, 0 and 0 clear 0x01, 0x04 and 0x08, which leaves 0xF2.
    unsigned char switches = Va41001Expander2Fixed;
    switch (rowValue(Va41001NavSwitchRow)) {
    case 0:
        switches &= ~0x02u;
        break;
    case 1:
        switches &= ~0x01u;
        break;
    default:
        break;
    }
    switch (rowValue(Va41001NavOtherSwitchRow)) {
    case 0:
        switches &= ~0x04u;
        break;
    case 1:
        switches &= ~0x10u;
        break;
    default:
        break;
    }
    if (rowValue(Va41001NavLastSwitchRow) == 0)
        switches &= ~0x08u;
    const unsigned char momentary = rowValue(Va41001MomentarySwitchRow) == 0 ? 0x00 : 0x01;
    writeDS4520(IoExpander2, switches, momentary, Ds4520PullUps0, Ds4520PullUps1);
}

void Va41001RemoteControl::writeDevice3(const int &row)
{
    // Just the three knob rows have a wiper here; another row would give a wrong wiper number
    // below.
    if (row < Va41001Model::RxVolumeKnobRow || row > Va41001Model::IcsVolumeKnobRow)
        return;
    // Row 102 is wiper 0, row 103 wiper 1 and row 104 wiper 2.
    const unsigned char wiper = static_cast<unsigned char>(row - Va41001Model::RxVolumeKnobRow);
    // The knob value is converted to a wiper tap here, and decode() converts back with tapKnob().
    // The tap, not the knob value, is what the verification compares.
    const unsigned char value = static_cast<unsigned char>(knobTap(rowValue(row), Isl22343Taps));
    QByteArray data;
    data.append(char(wiper)).append(char(value));
    writeBuffer(SC18IM700::writeExternalDeviceCommands(quint8(Potentiometer), data));
    pause(TransferGap);
    logTrace(QStringLiteral("Verifying write..."));
    // The wiper just written is read back, so a write counts as good only if the chip returns the
    // same tap.
    readISL22343(Potentiometer, wiper);
    QByteArray reply;
    if (readBuffer(&reply, 1) < 1) {
        noteWriteFailure(); // the engine has logged "Rx Timed Out."
        return;
    }
    // Exactly one byte is expected; a longer reply fails even if its first byte matches.
    if (reply.size() == 1 && va41001Byte(reply, 0) == value) {
        logTrace(QStringLiteral("Verify OK."));
    } else {
        noteWriteFailure();
        logError(QStringLiteral("Verify failed!"));
    }
}

void Va41001RemoteControl::updateRowInDevice(const int &row)
{
    switch (row) {
    case Va41001Model::RxVolumeKnobRow:
    case Va41001Model::VoxVolumeKnobRow:
    case Va41001Model::IcsVolumeKnobRow:
        writeDevice3(row);
        break;
    case Va41001Model::TxRotaryKnobRow:
    case Va41001EmerSwitchRow:
        writeDevice0(row);
        break;
    case Va41001NavSwitchRow:
    case Va41001NavOtherSwitchRow:
    case Va41001NavLastSwitchRow:
        writeDevice2(row);
        break;
    case Va41001MomentarySwitchRow:
        // Both halves are needed. Going from position 1 to 0 must raise the bit on expander 1 as
        // well as lower the one on expander 2.
        writeDevice1(row);
        writeDevice2(row);
        break;
    default:
        // Rows 106 to 111 share one expander byte; a row that belongs to no chip is ignored.
        if (row >= Va41001FirstSwitchRow && row <= Va41001LastPlainSwitchRow)
            writeDevice1(row);
        break;
    }
}

void Va41001RemoteControl::onGPIORead(const QByteArray &reply)
{
    // An empty reply says nothing about the pins, so the last reported states stand.
    if (reply.isEmpty())
        return;
    const unsigned char pins = va41001Byte(reply, 0);
    // Both signals go out on each read, changed or not: 0x80 reports transmitting and no call,
    // 0xC0 both.
    emit txActive((pins & Va41001TxActiveBit) != 0);
    emit callActive((pins & Va41001CallActiveBit) != 0);
}

void Va41001RemoteControl::writeAll(const bool &volatileMemory)
{
    if (!isOpen())
        return;
    // Keeps the GPIO poll from cutting in while the knob writes wait for their one-byte replies.
    pollTimer->stop();
    // Failures noted by the knob writes below then belong to this pass alone.
    clearWriteFailures();
    logInfo(volatileMemory ? QStringLiteral("Writing All Values to Volatile Memory...")
                           : QStringLiteral("Writing All Values to Non-Volatile Memory..."));
    // The flag is turned round: callers pass "volatile", the chip setup takes "non-volatile". The
    // chips must be set up before the values go out, since this decides which memory takes them.
    initializeIoExpanders(!volatileMemory);
    initializeDigitalPotentiometers(!volatileMemory);

    // The first three calls ignore their row and write the whole chip; writeDevice3() needs one
    // call for each knob.
    writeDevice0(Va41001Model::TxRotaryKnobRow);
    pause(TransferGap);
    writeDevice1(Va41001FirstSwitchRow);
    pause(TransferGap);
    writeDevice2(Va41001NavSwitchRow);
    pause(TransferGap);
    for (int row = Va41001Model::RxVolumeKnobRow; row <= Va41001Model::IcsVolumeKnobRow; ++row) {
        writeDevice3(row);
        pause(TransferGap);
    }

    // Later single-row changes touch the current state only.
    if (!volatileMemory) {
        initializeIoExpanders(false);
        initializeDigitalPotentiometers(false);
    }
    finishWriteAll();
}

bool Va41001RemoteControl::readAll(const bool &volatileMemory)
{
    // A refused start returns before a request is sent, leaving the model as it was.
    if (!startReadAll(volatileMemory, volatileMemory ? QStringLiteral("Reading All values from Volatile Memory...")
                                                     : QStringLiteral("Reading All values from Non-Volatile Memory...")))
        return false;

    // Current state: the pin levels; power-on settings: the I/O control registers.
    for (const int address : {IoExpander0, IoExpander1, IoExpander2}) {
        readDS4520(address, volatileMemory);
        pause(TransferGap);
    }
    readISL22343(Potentiometer);

    QByteArray reply;
    const bool result = readAllReply(&reply, ReadAllBytes);
    // decode() reads up to byte 8 without checking the length, so it runs on an accepted reply
    // only.
    if (result)
        decode(reply);

    // This and the timer start also run after a failed reply, so the potentiometer returns to
    // volatile access and polling goes on.
    if (!volatileMemory)
        initializeDigitalPotentiometers(false);
    pollTimer->start();
    logInfo(QStringLiteral("Read Finished."));
    return result;
}

void Va41001RemoteControl::decode(const QByteArray &reply)
{
    const unsigned char selectorBits = va41001Byte(reply, 0);
    // Stays in place when the byte matches no single position. So 0x00 gives 5, 0x08 gives 3, and
    // 0x03 falls back to 2.
    int selector = Va41001SelectorUnknown;
    if (selectorBits == 0)
        selector = Va41001SelectorOff;
    for (int position = 0; position <= Va41001LastSelectorBit; ++position) {
        if (selectorBits == (1u << position))
            selector = position;
    }
    const unsigned char emergency = va41001Byte(reply, 1);
    const unsigned char switches1 = va41001Byte(reply, 2);
    const unsigned char momentary1 = va41001Byte(reply, 3);
    const unsigned char switches2 = va41001Byte(reply, 4);
    const unsigned char momentary2 = va41001Byte(reply, 5);

    // Undoes writeDevice2(): a low oneBit means position 1 and is tested first, a low twoBit alone
    // means 0, and both high mean 2. With 0xF2 row 112 reads 1 and row 113 reads 0.
    const auto threeWay = [&switches2](unsigned char oneBit, unsigned char twoBit) {
        if (!(switches2 & oneBit))
            return 1;
        return (switches2 & twoBit) ? 2 : 0;
    };

    QList<QPair<int, int>> values;
    values.append({Va41001Model::TxRotaryKnobRow, selector});
    // Active low, as written by writeDevice0().
    values.append({Va41001EmerSwitchRow, (emergency & 0x01) ? 0 : 1});
    for (int row = Va41001FirstSwitchRow; row <= Va41001LastPlainSwitchRow; ++row)
        values.append({row, (switches1 >> (row - Va41001FirstSwitchRow)) & 0x01});
    // Expander 1 is looked at first: low there is position 1. Otherwise expander 2 decides between
    // 2 when high and 0 when low.
    values.append({Va41001MomentarySwitchRow, momentary1 == 0 ? 1 : (momentary2 != 0 ? 2 : 0)});
    values.append({Va41001NavSwitchRow, threeWay(0x01, 0x02)});
    values.append({Va41001NavOtherSwitchRow, threeWay(0x10, 0x04)});
    values.append({Va41001NavLastSwitchRow, (switches2 & 0x08) ? 1 : 0});
    // RX, VOX and ICS come from bytes 6, 7 and 8. The fourth wiper, byte 9, belongs to no row and
    // is left out.
    for (int row = Va41001Model::RxVolumeKnobRow; row <= Va41001Model::IcsVolumeKnobRow; ++row)
        values.append({row, tapKnob(va41001Byte(reply, 6 + row - Va41001Model::RxVolumeKnobRow), Isl22343Taps)});

    // The rows are gathered first and stored in a single storeRows() call.
    storeRows([this, &values] {
        if (!model)
            return;
        for (const QPair<int, int> &value : values)
            model->setData(model->index(value.first, CvnModel::CurrentValueColumn), value.second, Qt::EditRole);
    });
}
