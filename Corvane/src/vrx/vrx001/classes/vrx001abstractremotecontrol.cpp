/*
 * Keeps one map of value codes in step with the chips on the bus: writes build register bytes from
 * it, and a full read decodes the replies into it. The model is copied into the map before a full
 * write and out of it only after a complete read. Single changes go through updateDeviceValue,
 * which picks the chip, while the full sequences add chip set-up, pauses and watchdog service
 * around the same writers. Expander 2 carries both switches and the watchdog line, so serving the
 * watchdog also rewrites those switches from the map. The map must therefore hold current values
 * before the watchdog is served.
 */
#include "vrx001abstractremotecontrol.h"

#include "memory.h"

#include <QTimer>

namespace {

// Line 6 of expander 1, lines 5 and 6 of expander 2 (the watchdog on 5) start high; line 7 of
// each carries a switch.
constexpr unsigned char Vrx001RcExpander1Start = 0xC0;
constexpr unsigned char Vrx001RcExpander2Start = 0xE0;
constexpr unsigned char Vrx001RcLine7 = 0x80;
constexpr unsigned char Vrx001RcWatchDogLine = 0x20;
// Selector values 0 to 4 each raise one line; decodeExpanders returns 5 when none of the lines is
// high.
constexpr int Vrx001RcSelectorLines = 5;
// GPIO: the unit drives bit 7 while transmitting and bit 6 while a call is active.
constexpr unsigned char Vrx001RcTxActiveBit = 0x80;
constexpr unsigned char Vrx001RcCallActiveBit = 0x40;

// The read sequence follows this order, so the two reply bytes of entry i start at byte 2 * i,
// which is where decodeExpanders looks for them.
const int Vrx001RcExpanders[] = {Vrx001AbstractRemoteControl::IoExpander0, Vrx001AbstractRemoteControl::IoExpander1,
                                 Vrx001AbstractRemoteControl::IoExpander2};
// The position here is also the row in the wiper table and the place in the wiper reply, so the
// three must be reordered together.
const int Vrx001RcPotentiometers[] = {
    Vrx001AbstractRemoteControl::Potentiometer3, Vrx001AbstractRemoteControl::Potentiometer4,
    Vrx001AbstractRemoteControl::Potentiometer5, Vrx001AbstractRemoteControl::Potentiometer6};

// The value codes on wiper registers 0 to 3 of each potentiometer, -1 where none is; writes and
// reads use the same table.
const int Vrx001RcWiperValues[4][4] = {{0, 2, 1, -1}, {20, 21, 19, 18}, {23, 25, 22, 24}, {26, 28, -1, 27}};

int vrx001RcPotentiometerIndex(const int &address)
{
    for (int i = 0; i < 4; ++i) {
        if (Vrx001RcPotentiometers[i] == address)
            return i;
    }
    return -1;
}

QString vrx001RcEnabled(const bool &enabled)
{
    return enabled ? QStringLiteral("ENABLED") : QStringLiteral("DISABLED");
}

unsigned char vrx001RcByte(const QByteArray &bytes, const int &at)
{
    return static_cast<unsigned char>(bytes.at(at));
}

} // namespace

Vrx001AbstractRemoteControl::Vrx001AbstractRemoteControl(CvnModel *model, QObject *parent,
                                                         const openActions &openAction)
    : AbstractRemoteControl(model, parent, openAction)
{
    setPollInterval(PollInterval);
}

Vrx001AbstractRemoteControl::~Vrx001AbstractRemoteControl() = default;

// Searches the potentiometer's table row for the code. For example, code 19 on Potentiometer4 is
// found at index 2 of {20, 21, 19, 18}, so it is register 2.
int Vrx001AbstractRemoteControl::wiperRegister(const int &address, const int &value)
{
    const int pot = vrx001RcPotentiometerIndex(address);
    // The check for negative codes is needed because -1 marks an unused register in the table and
    // would otherwise be found as a match.
    if (pot < 0 || value < 0)
        return -1;
    for (int reg = 0; reg < 4; ++reg) {
        if (Vrx001RcWiperValues[pot][reg] == value)
            return reg;
    }
    return -1;
}

int Vrx001AbstractRemoteControl::wiperValue(const int &address, const int &reg)
{
    const int pot = vrx001RcPotentiometerIndex(address);
    return pot < 0 || reg < 0 || reg > 3 ? -1 : Vrx001RcWiperValues[pot][reg];
}

// Used for both directions, knobTap on writing and tapKnob on reading, so a knob's byte is scaled
// against the same number of taps each way. A generation with other chips overrides it.
int Vrx001AbstractRemoteControl::wiperTaps() const
{
    return Isl22343Taps;
}

// The map is rebuilt from the model here, so values that were only in the map are lost.
void Vrx001AbstractRemoteControl::loadModelData()
{
    onWindow([this] { getModelData(); });
}

void Vrx001AbstractRemoteControl::storeModelData()
{
    storeRows([this] { setModelData(); });
}

int Vrx001AbstractRemoteControl::deviceValue(const int &value) const
{
    return deviceValues.value(value, 0).toInt();
}

void Vrx001AbstractRemoteControl::readGPIO()
{
    if (!isOpen())
        return;
    // Comes before the pin read, so the poll timer keeps the watchdog line moving as long as the
    // link is open.
    serveWatchDog();
    AbstractRemoteControl::readGPIO();
}

// Both signals go out for each non-empty reply, changed or not, so receivers must accept repeats.
// With pins at 0x40, for example, txActive carries false and callActive true.
void Vrx001AbstractRemoteControl::onGPIORead(const QByteArray &reply)
{
    if (reply.isEmpty())
        return;
    const unsigned char pins = vrx001RcByte(reply, 0);
    emit txActive((pins & Vrx001RcTxActiveBit) != 0);
    emit callActive((pins & Vrx001RcCallActiveBit) != 0);
}

void Vrx001AbstractRemoteControl::initializeInterface()
{
    logInfo(QStringLiteral("Initializing..."));
    AbstractRemoteControl::initializeInterface();
    // Two serves in a row move an enabled watchdog line both ways: from the starting state of 1 it
    // goes to 0 and back to 1.
    serveWatchDog();
    serveWatchDog();
    initializeIoExpanders(false);
    serveWatchDog();
    initializeDigitalPotentiometers(false);
    logInfo(QStringLiteral("Initializing Finished."));
}

// Flips the watchdog line's level once per call and does nothing when the model has the watchdog
// disabled.
void Vrx001AbstractRemoteControl::serveWatchDog()
{
    bool enabled = false;
    // The lambda fills a local variable by reference and the result is tested right after, so
    // onWindow has to finish the call before it returns.
    onWindow([this, &enabled] { enabled = watchDogEnabled(); });
    if (!enabled)
        return;
    // Served on every poll: the log keeps it, the console would drown in it.
    consoleTrace = false;
    watchDogState = watchDogState ? 0 : 1;
    logTrace(QStringLiteral("Serving watchdog timer..."));
    // The expander is written whole, so this also sends the switch codes 10 to 14 and 16 as the
    // map holds them at this moment.
    writeDevice2();
    pause(TransferGap);
    consoleTrace = true;
}

void Vrx001AbstractRemoteControl::initializeIoExpanders(const bool &eepromWrites)
{
    logTrace(QStringLiteral("Initializing I/O Expander Devices EEPROM Writes %1 ...").arg(vrx001RcEnabled(eepromWrites)));
    for (const int address : Vrx001RcExpanders) {
        initializeIoExpander(address, eepromWrites);
        pause(TransferGap);
    }
}

void Vrx001AbstractRemoteControl::initializeIoExpander(const int &address, const bool &eepromWrites)
{
    logTrace(QStringLiteral("Initializing I/O Expander Device %1 EEPROM Writes %2 ...")
                 .arg(Memory::IntToHexString(address), vrx001RcEnabled(eepromWrites)));
    // Chooses whether the register writes that follow also reach the chip's EEPROM or change the
    // current state only.
    writeDS4520Configuration(address, eepromWrites ? Ds4520EepromWrites : Ds4520VolatileWrites);
}

void Vrx001AbstractRemoteControl::initializeDigitalPotentiometers(const bool &eepromWrites)
{
    logTrace(QStringLiteral("Initializing Digital Potentiometer Devices EEPROM Read/Writes %1 ...")
                 .arg(vrx001RcEnabled(eepromWrites)));
    for (const int address : Vrx001RcPotentiometers) {
        initializeDigitalPotentiometer(address, eepromWrites);
        pause(TransferGap);
    }
}

// Virtual and called once per address by the loop above, so a generation with other potentiometers
// replaces only this step.
void Vrx001AbstractRemoteControl::initializeDigitalPotentiometer(const int &address, const bool &eepromWrites)
{
    logTrace(QStringLiteral("Initializing Digital Potentiometer Device %1 EEPROM Read/Writes %2 ...")
                 .arg(Memory::IntToHexString(address), vrx001RcEnabled(eepromWrites)));
    writeISL22343Configuration(address, eepromWrites ? Isl22343EepromAccess : Isl22343VolatileAccess);
}

// Routes a code to its chip by asking the wiper table for knobs and by comparing ranges for
// switches. Code 8, for example, lies in 4 to 9 and rewrites expander 1, while code 21 is found on
// Potentiometer4 and writes one wiper. The value itself is taken from the map, which must be up to
// date before the call.
void Vrx001AbstractRemoteControl::updateDeviceValue(const Values &value)
{
    const int code = value;
    if (wiperRegister(Potentiometer3, code) >= 0) {
        writeDevice3(value);
    } else if (code == TxSelector || code == Expander0Switch) {
        writeDevice0();
    } else if (code >= FirstToggleSwitch && code <= LastExpander1Switch) {
        writeDevice1();
    } else if (code >= FirstExpander2Switch && code <= LastToggleSwitch) {
        writeDevice2();
    } else if (code == Expander2Switch) {
        // The three-position switch: both expanders that carry its halves.
        writeDevice1();
        writeDevice2();
    } else if (wiperRegister(Potentiometer4, code) >= 0) {
        writeDevice4(value);
    } else if (wiperRegister(Potentiometer5, code) >= 0) {
        writeDevice5(value);
    } else if (wiperRegister(Potentiometer6, code) >= 0) {
        writeDevice6(value);
    }
    // Code 17 is written with code 16; others are no code at all.
}

void Vrx001AbstractRemoteControl::writeDevice0()
{
    const int selector = deviceValue(TxSelector);
    // The range check keeps the shift within the five selector lines; a value such as 5 leaves
    // them all low.
    unsigned char ioControl0 = selector >= 0 && selector < Vrx001RcSelectorLines ? (1u << selector) : 0;
    const bool switched = deviceValue(Expander0Switch) == 1;
    if (!switched)
        ioControl0 |= Vrx001RcLine7;
    writeDS4520(IoExpander0, ioControl0, switched ? 0x00 : 0x01, Ds4520PullUps0, Ds4520PullUps1);
}

void Vrx001AbstractRemoteControl::writeDevice1()
{
    unsigned char ioControl0 = Vrx001RcExpander1Start;
    for (int code = FirstToggleSwitch; code <= LastExpander1Switch; ++code) {
        if (deviceValue(code) == 1)
            ioControl0 |= 1u << (code - FirstToggleSwitch);
    }
    const bool switched = deviceValue(Expander1Switch) == 0;
    if (switched)
        ioControl0 &= ~Vrx001RcLine7;
    writeDS4520(IoExpander1, ioControl0, switched ? 0x00 : 0x01, Ds4520PullUps0, Ds4520PullUps1);
}

// Codes 10 to 14 become bits 0 to 4, below the watchdog on bit 5. With only codes 10 and 16 at 1
// and the watchdog state at 0, 0xE0 | 0x01 gives 0xE1, and clearing bit 5 leaves 0xC1.
void Vrx001AbstractRemoteControl::writeDevice2()
{
    unsigned char ioControl0 = Vrx001RcExpander2Start;
    for (int code = FirstExpander2Switch; code <= LastToggleSwitch; ++code) {
        if (deviceValue(code) == 1)
            ioControl0 |= 1u << (code - FirstExpander2Switch);
    }
    const bool switched = deviceValue(Expander2Switch) == 0;
    if (switched)
        ioControl0 &= ~Vrx001RcLine7;
    if (watchDogState == 0)
        ioControl0 &= ~Vrx001RcWatchDogLine;
    writeDS4520(IoExpander2, ioControl0, switched ? 0x00 : 0x01, Ds4520PullUps0, Ds4520PullUps1);
}

// The chip's write method is passed as a member pointer, so both generations share the register
// lookup and the tap scaling.
void Vrx001AbstractRemoteControl::writeWiper(const int &address, const Values &value, WiperWrite write)
{
    // A code the potentiometer does not carry falls to wiper register 0.
    writeWiperRegister(address, qMax(0, wiperRegister(address, value)), value, write);
}

void Vrx001AbstractRemoteControl::writeWiperRegister(const int &address, const int &reg, const int &value,
                                                     WiperWrite write)
{
    (this->*write)(address, static_cast<unsigned char>(reg),
                   static_cast<unsigned char>(knobTap(deviceValue(value), wiperTaps())));
}

// Carries codes 0 to 2, though not in register order: code 2 is on register 1 and code 1 on
// register 2.
void Vrx001AbstractRemoteControl::writeDevice3(const Values &value)
{
    writeWiper(Potentiometer3, value, &AbstractRemoteControl::writeISL22343);
}

void Vrx001AbstractRemoteControl::writeDevice4(const Values &value)
{
    writeWiper(Potentiometer4, value, &AbstractRemoteControl::writeISL22343);
}

void Vrx001AbstractRemoteControl::writeDevice5(const Values &value)
{
    writeWiper(Potentiometer5, value, &AbstractRemoteControl::writeISL22343);
}

void Vrx001AbstractRemoteControl::writeDevice6(const Values &value)
{
    writeWiper(Potentiometer6, value, &AbstractRemoteControl::writeISL22343);
}

void Vrx001AbstractRemoteControl::writeAll(const bool &volatileMemory)
{
    // updateDeviceValue is virtual and calls virtual writers, so a derived generation gets its own
    // chip writes without overriding writeAll.
    writeAllValues(volatileMemory, [this](const int &code) { updateDeviceValue(Values(code)); }, FirstRtVolume,
                   LastRtVolume);
}

// Runs only on an open link. The order is map, chip set-up, expanders, knobs, and then the return
// to volatile access.
void Vrx001AbstractRemoteControl::writeAllValues(const bool &volatileMemory,
                                                 const std::function<void(const int &)> &writeValue,
                                                 const int &firstKnob, const int &lastKnob)
{
    if (!isOpen())
        return;
    // Must come before the first watchdog service, which already writes expander 2 from the map.
    loadModelData();
    // With the poll timer stopped, polls no longer serve the watchdog, so the sequence serves it
    // itself between its stages.
    pollTimer->stop();
    clearWriteFailures();
    serveWatchDog();
    logInfo(volatileMemory ? QStringLiteral("Writing All Values to Volatile Memory...")
                           : QStringLiteral("Writing All Values to Non-Volatile Memory..."));
    // The flag is inverted: writeAll(false) passes true here and so opens the EEPROM for the
    // writes below.
    initializeIoExpanders(!volatileMemory);
    initializeDigitalPotentiometers(!volatileMemory);

    writeDevice0();
    pause(TransferGap);
    writeDevice1();
    pause(TransferGap);
    writeDevice2();
    pause(TransferGap);
    serveWatchDog();
    for (int code = RxVolume; code <= IcsVolume; ++code) {
        writeValue(code);
        pause(TransferGap);
    }
    serveWatchDog();
    for (int code = firstKnob; code <= lastKnob; ++code) {
        writeValue(code);
        pause(TransferGap);
    }
    serveWatchDog();

    // Later single changes touch the current state only.
    if (!volatileMemory) {
        initializeIoExpanders(false);
        initializeDigitalPotentiometers(false);
    }
    finishWriteAll();
}

QString Vrx001AbstractRemoteControl::readAllHeading(const bool &volatileMemory)
{
    return volatileMemory ? QStringLiteral("Reading All values from Volatile Memory...")
                          : QStringLiteral("Reading All values from Non-Volatile Memory...");
}

bool Vrx001AbstractRemoteControl::readAll(const bool &volatileMemory)
{
    return readAllValues(volatileMemory, readAllHeading(volatileMemory),
                         [this](const int &address) { readISL22343(address); });
}

// Fills in this generation's four potentiometers and decoders, then hands over to the general
// sequence; a derived class varies only the call that reads the wipers.
bool Vrx001AbstractRemoteControl::readAllValues(const bool &volatileMemory, const QString &heading,
                                                const std::function<void(const int &)> &readWipers)
{
    ChipReads chips;
    chips.readWipers = readWipers;
    for (const int address : Vrx001RcPotentiometers)
        chips.potentiometers << address;
    chips.decodeExpanders = [this](const QByteArray &reply) { decodeExpanders(reply); };
    chips.decodeWipers = [this](const QByteArray &reply) { decodeWipers(reply); };
    return readAllValues(volatileMemory, heading, chips);
}

// Reads the expanders first and the wipers second, decoding each reply as it arrives. The model is
// stored only when both are complete, so a failed read leaves its rows unchanged.
bool Vrx001AbstractRemoteControl::readAllValues(const bool &volatileMemory, const QString &heading,
                                                const ChipReads &chips)
{
    if (!startReadAll(volatileMemory, heading))
        return false;

    // Current state: the pin levels; power-on settings: the I/O control registers.
    for (const int address : Vrx001RcExpanders) {
        logTrace(QStringLiteral("Reading DEVICE %1...").arg(Memory::IntToHexString(address)));
        readDS4520(address, volatileMemory);
        pause(TransferGap);
    }
    QByteArray reply;
    bool result = readAllReply(&reply, ExpanderReplyBytes);
    if (result) {
        // Cleared only once the expander reply is in, so a read that fails earlier keeps the old
        // values.
        deviceValues.clear();
        chips.decodeExpanders(reply);
        // Has to follow the decoding: serving from the emptied map would write the switches of
        // expander 2 as 0.
        serveWatchDog();
        reply.clear();
        for (const int address : chips.potentiometers) {
            logTrace(QStringLiteral("Reading DEVICE %1...").arg(Memory::IntToHexString(address)));
            chips.readWipers(address);
            pause(TransferGap);
        }
        // Four registers of each listed potentiometer, so 4 * 4 = 16 bytes for this generation.
        result = readAllReply(&reply, WiperRegisters * chips.potentiometers.size());
        if (result) {
            chips.decodeWipers(reply);
            storeModelData();
        }
    }

    // Done after failed reads too, so later wiper writes do not stay on non-volatile access.
    if (!volatileMemory)
        initializeDigitalPotentiometers(false);
    pollTimer->start();
    logInfo(QStringLiteral("Read Finished."));
    return result;
}

void Vrx001AbstractRemoteControl::decodeExpanders(const QByteArray &reply)
{
    const unsigned char b0 = vrx001RcByte(reply, 0);
    const unsigned char b2 = vrx001RcByte(reply, 2);
    const unsigned char b4 = vrx001RcByte(reply, 4);

    int selector = Vrx001RcSelectorLines;
    // Counts down so that the lowest high line wins: bits 1 and 3 both set give selector 1.
    for (int line = Vrx001RcSelectorLines - 1; line >= 0; --line) {
        if (b0 & (1u << line))
            selector = line;
    }
    deviceValues.insert(TxSelector, selector);
    deviceValues.insert(Expander0Switch, (b0 & Vrx001RcLine7) ? 0 : 1);
    for (int code = FirstToggleSwitch; code <= LastExpander1Switch; ++code)
        deviceValues.insert(code, (b2 >> (code - FirstToggleSwitch)) & 0x01);
    // A low line on expander 1 settles the three-position switch, and code 16 is then set to 1
    // whatever expander 2 reports. The pair is thus one of the three that the model mapping also
    // produces.
    if (!(b2 & Vrx001RcLine7)) {
        deviceValues.insert(Expander1Switch, 0);
        deviceValues.insert(Expander2Switch, 1);
    } else {
        deviceValues.insert(Expander1Switch, 1);
        deviceValues.insert(Expander2Switch, (b4 & Vrx001RcLine7) ? 1 : 0);
    }
    for (int code = FirstExpander2Switch; code <= LastToggleSwitch; ++code)
        deviceValues.insert(code, (b4 >> (code - FirstExpander2Switch)) & 0x01);
}

// Expects 16 bytes, four registers per potentiometer in table order. Byte 2 * 4 + 3 = 11, for
// example, is register 3 of Potentiometer5 and goes to code 24; bytes of unused registers are
// skipped.
void Vrx001AbstractRemoteControl::decodeWipers(const QByteArray &reply)
{
    for (int pot = 0; pot < 4; ++pot) {
        for (int reg = 0; reg < 4; ++reg) {
            const int code = Vrx001RcWiperValues[pot][reg];
            if (code >= 0)
                deviceValues.insert(code, tapKnob(vrx001RcByte(reply, pot * 4 + reg), wiperTaps()));
        }
    }
}
