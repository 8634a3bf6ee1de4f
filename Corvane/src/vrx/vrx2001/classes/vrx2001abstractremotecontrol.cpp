/*
 * Turns the numbered values of a dual unit's first user into bytes for three I/O expanders and
 * five potentiometers, and decodes replies back into the same numbers. updateDeviceValue picks the
 * chips a value touches. The expander writers rebuild both ports in full from the stored values
 * and watchDogState, so these must be current before a write, while a potentiometer write sends
 * one wiper. Reading runs the other way: readAllDual hands two decoders to readAllValues, and they
 * fill deviceValues.
 */
#include "vrx2001abstractremotecontrol.h"


namespace {

constexpr unsigned char Vrx2001RcLine7 = 0x80;
constexpr unsigned char Vrx2001RcPort1Line = 0x01;
constexpr unsigned char Vrx2001RcWatchDogLine = 0x20;
// Expander 1 starts with the ICS line high, expander 2 with the XMIT and watchdog lines.
constexpr unsigned char Vrx2001RcExpander1Start = 0x80;
constexpr unsigned char Vrx2001RcExpander2Start = 0xA0;
// Selector positions 0-6 on port 0 of expander 0, 7 on its port 1, 8 on port 1 of expander 2.
constexpr int Vrx2001RcPort0Positions = 7;
constexpr int Vrx2001RcExpander0Port1Position = 7;
constexpr int Vrx2001RcExpander2Position = 8;
// Port 0 lines of expander 2: NAV1-NAV4 on 0-3, COM10 on 4, COM9 on 6.
constexpr int Vrx2001RcCom10Line = 4;
constexpr int Vrx2001RcCom9Line = 6;
constexpr unsigned char Vrx2001RcTxActiveBit = 0x80;

// The order matters: an entry's position is its row in the wiper table below and its place in the
// reply that decodeDualWipers takes apart.
const int Vrx2001RcPotentiometers[] = {
    Vrx001AbstractRemoteControl::Potentiometer3, Vrx001AbstractRemoteControl::Potentiometer4,
    Vrx001AbstractRemoteControl::Potentiometer5, Vrx001AbstractRemoteControl::Potentiometer6,
    Vrx2001AbstractRemoteControl::Potentiometer7};
constexpr int Vrx2001RcPotentiometerCount = 5;

// The values on wiper registers 0 to 3 of each potentiometer, -1 where none is; writes and reads
// use the same table.
const int Vrx2001RcWiperValues[Vrx2001RcPotentiometerCount][4] = {
    {0, 2, 1, -1}, {23, 24, 22, 21}, {26, 32, 25, 31}, {33, 30, -1, 34}, {27, 28, -1, 29}};

int vrx2001RcPotentiometerIndex(const int &address)
{
    for (int i = 0; i < Vrx2001RcPotentiometerCount; ++i) {
        if (Vrx2001RcPotentiometers[i] == address)
            return i;
    }
    return -1;
}

unsigned char vrx2001RcByte(const QByteArray &bytes, const int &at)
{
    return static_cast<unsigned char>(bytes.at(at));
}

int vrx2001RcBit(const unsigned char &byte, const int &bit)
{
    return (byte >> bit) & 0x01;
}

} // namespace

Vrx2001AbstractRemoteControl::Vrx2001AbstractRemoteControl(CvnModel *model, QObject *parent,
                                                           const openActions &openAction)
    : Vrx001AbstractRemoteControl(model, parent, openAction)
{
}

Vrx2001AbstractRemoteControl::~Vrx2001AbstractRemoteControl() = default;

// Finds the chip's row, then searches it for the value: Potentiometer4 with value 24 gives
// register 1. Negative values are turned away first because -1 marks an unused register in the
// table and would otherwise match it.
int Vrx2001AbstractRemoteControl::wiperRegister(const int &address, const int &value)
{
    const int pot = vrx2001RcPotentiometerIndex(address);
    if (pot < 0 || value < 0)
        return -1;
    for (int reg = 0; reg < WiperRegisters; ++reg) {
        if (Vrx2001RcWiperValues[pot][reg] == value)
            return reg;
    }
    return -1;
}

// Reports the transmit state from bit 7 of the first byte; an empty reply emits nothing, so the
// last reported state stands.
void Vrx2001AbstractRemoteControl::onGPIORead(const QByteArray &reply)
{
    // The dual unit has no call line.
    if (!reply.isEmpty())
        emit txActive((vrx2001RcByte(reply, 0) & Vrx2001RcTxActiveBit) != 0);
}

void Vrx2001AbstractRemoteControl::initializeDigitalPotentiometers(const bool &eepromWrites)
{
    // The first four as the remote audio controllers have them, then the fifth.
    Vrx001AbstractRemoteControl::initializeDigitalPotentiometers(eepromWrites);
    initializeDigitalPotentiometer(Potentiometer7, eepromWrites);
    pause(TransferGap);
}

void Vrx2001AbstractRemoteControl::updateDeviceValue(const Values &value)
{
    switch (value) {
    case MasterVolume:
    case VoxVolume:
    case IcsVolume:
        writeDevice3(value);
        break;
    case TxSelector:
        writeDevice0();
        writeDevice2();
        break;
    case EmerNormSwitch:
        writeDevice0();
        break;
    // The ICS line sits on expander 1 and the XMIT line on expander 2, and one move of the switch
    // can change both.
    case XmitLine:
    case IcsLine:
        writeDevice1();
        writeDevice2();
        break;
    default:
        // Numbers 4 to 11 live on expander 1 and 12 to 17 on expander 2. The rest are looked up in
        // the wiper table; a number found nowhere, such as -1, ends without a write.
        if (value >= Com1Switch && value <= Com8Switch)
            writeDevice1();
        else if (value >= Com9Switch && value <= Nav4Switch)
            writeDevice2();
        else if (wiperRegister(Potentiometer4, value) >= 0)
            writeDevice4(value);
        else if (wiperRegister(Potentiometer5, value) >= 0)
            writeDevice5(value);
        else if (wiperRegister(Potentiometer6, value) >= 0)
            writeDevice6(value);
        else if (wiperRegister(Potentiometer7, value) >= 0)
            writeDevice7(value);
        break;
    }
}

// Position 2 in NORM makes port 0 0x04, in EMER 0x84; position 7 makes port 1 0x01. Positions 8
// and 9 raise no selector line here, as 8 belongs to writeDevice2.
void Vrx2001AbstractRemoteControl::writeDevice0()
{
    unsigned char port0 = 0;
    unsigned char port1 = 0;
    const int selector = deviceValue(TxSelector);
    if (selector >= 0 && selector < Vrx2001RcPort0Positions)
        port0 |= 1u << selector;
    else if (selector == Vrx2001RcExpander0Port1Position)
        port1 |= Vrx2001RcPort1Line;
    // NORM pulls the line low.
    if (deviceValue(EmerNormSwitch) == 1)
        port0 &= ~Vrx2001RcLine7;
    else
        port0 |= Vrx2001RcLine7;
    writeDS4520(IoExpander0, port0, port1, Ds4520PullUps0, Ds4520PullUps1);
}

// COM1 to COM7 take bits 0 to 6 and the ICS line bit 7, with COM8 alone on port 1. COM1 and COM3
// on with the ICS line high make port 0 0x85.
void Vrx2001AbstractRemoteControl::writeDevice1()
{
    unsigned char port0 = Vrx2001RcExpander1Start;
    unsigned char port1 = 0;
    for (int value = Com1Switch; value <= Com7Switch; ++value) {
        if (deviceValue(value) == 1)
            port0 |= 1u << (value - Com1Switch);
    }
    if (deviceValue(IcsLine) == 0)
        port0 &= ~Vrx2001RcLine7;
    if (deviceValue(Com8Switch) == 1)
        port1 |= Vrx2001RcPort1Line;
    writeDS4520(IoExpander1, port0, port1, Ds4520PullUps0, Ds4520PullUps1);
}

// The XMIT and watchdog lines start high and drop only on a 0. With NAV2 and COM9 on, XMIT low and
// the watchdog high, 0xA0 becomes 0xE2 and then 0x62.
void Vrx2001AbstractRemoteControl::writeDevice2()
{
    unsigned char port0 = Vrx2001RcExpander2Start;
    unsigned char port1 = 0;
    for (int value = Nav1Switch; value <= Nav4Switch; ++value) {
        if (deviceValue(value) == 1)
            port0 |= 1u << (value - Nav1Switch);
    }
    if (deviceValue(Com9Switch) == 1)
        port0 |= 1u << Vrx2001RcCom9Line;
    if (deviceValue(Com10Switch) == 1)
        port0 |= 1u << Vrx2001RcCom10Line;
    if (deviceValue(XmitLine) == 0)
        port0 &= ~Vrx2001RcLine7;
    if (deviceValue(TxSelector) == Vrx2001RcExpander2Position)
        port1 |= Vrx2001RcPort1Line;
    if (watchDogState == 0)
        port0 &= ~Vrx2001RcWatchDogLine;
    writeDS4520(IoExpander2, port0, port1, Ds4520PullUps0, Ds4520PullUps1);
}

void Vrx2001AbstractRemoteControl::writeWiper(const int &address, const Values &value, WiperWrite write)
{
    writeWiperRegister(address, qMax(0, wiperRegister(address, value)), value, write);
}

void Vrx2001AbstractRemoteControl::writeDevice3(const Values &value)
{
    writeWiper(Potentiometer3, value, &AbstractRemoteControl::writeISL22343);
}

void Vrx2001AbstractRemoteControl::writeDevice4(const Values &value)
{
    writeWiper(Potentiometer4, value, &AbstractRemoteControl::writeISL22343);
}

void Vrx2001AbstractRemoteControl::writeDevice5(const Values &value)
{
    writeWiper(Potentiometer5, value, &AbstractRemoteControl::writeISL22343);
}

void Vrx2001AbstractRemoteControl::writeDevice6(const Values &value)
{
    writeWiper(Potentiometer6, value, &AbstractRemoteControl::writeISL22343);
}

void Vrx2001AbstractRemoteControl::writeDevice7(const Values &value)
{
    writeWiper(Potentiometer7, value, &AbstractRemoteControl::writeISL22343);
}

void Vrx2001AbstractRemoteControl::writeAll(const bool &volatileMemory)
{
    // The cast to this class's Values picks its own updateDeviceValue and not the inherited one,
    // whose numbering differs.
    writeAllValues(volatileMemory, [this](const int &value) { updateDeviceValue(Values(value)); }, Com1Volume,
                   Nav4Volume);
}

bool Vrx2001AbstractRemoteControl::readAll(const bool &volatileMemory)
{
    return readAllDual(volatileMemory, readAllHeading(volatileMemory),
                       [this](const int &address) { readISL22343(address); });
}

bool Vrx2001AbstractRemoteControl::readAllDual(const bool &volatileMemory, const QString &heading,
                                               const std::function<void(const int &)> &readWipers)
{
    ChipReads chips;
    chips.readWipers = readWipers;
    for (const int address : Vrx2001RcPotentiometers)
        chips.potentiometers << address;
    chips.decodeExpanders = [this](const QByteArray &reply) { decodeDualExpanders(reply); };
    chips.decodeWipers = [this](const QByteArray &reply) { decodeDualWipers(reply); };
    return readAllValues(volatileMemory, heading, chips);
}

// Takes six port bytes in pairs, port 0 then port 1 of expanders 0, 1 and 2, and undoes
// writeDevice0 to writeDevice2. The reply must hold all six, since they are read before anything
// is decoded.
void Vrx2001AbstractRemoteControl::decodeDualExpanders(const QByteArray &reply)
{
    const unsigned char b0 = vrx2001RcByte(reply, 0);
    const unsigned char b1 = vrx2001RcByte(reply, 1);
    const unsigned char b2 = vrx2001RcByte(reply, 2);
    const unsigned char b3 = vrx2001RcByte(reply, 3);
    const unsigned char b4 = vrx2001RcByte(reply, 4);
    const unsigned char b5 = vrx2001RcByte(reply, 5);

    int selector = NoTxSelectorLine;
    if (b0 & ~Vrx2001RcLine7) {
        // Runs downwards so that the lowest raised line wins if several are up: 0x0C gives
        // position 2. The port 1 lines count only while port 0 has none.
        for (int line = Vrx2001RcPort0Positions - 1; line >= 0; --line) {
            if (b0 & (1u << line))
                selector = line;
        }
    } else if (b1 & Vrx2001RcPort1Line) {
        selector = Vrx2001RcExpander0Port1Position;
    } else if (b5 & Vrx2001RcPort1Line) {
        selector = Vrx2001RcExpander2Position;
    }
    deviceValues.insert(TxSelector, selector);
    deviceValues.insert(EmerNormSwitch, (b0 & Vrx2001RcLine7) ? 0 : 1);
    for (int value = Com1Switch; value <= Com7Switch; ++value)
        deviceValues.insert(value, vrx2001RcBit(b2, value - Com1Switch));
    deviceValues.insert(Com8Switch, vrx2001RcBit(b3, 0));
    // A low ICS line is the ICS position, whatever the XMIT line says.
    if (!(b2 & Vrx2001RcLine7)) {
        // XmitLine is stored as 1 here whatever was read, so this decoder never stores both lines
        // as low.
        deviceValues.insert(IcsLine, 0);
        deviceValues.insert(XmitLine, 1);
    } else {
        deviceValues.insert(IcsLine, 1);
        deviceValues.insert(XmitLine, (b4 & Vrx2001RcLine7) ? 1 : 0);
    }
    for (int value = Nav1Switch; value <= Nav4Switch; ++value)
        deviceValues.insert(value, vrx2001RcBit(b4, value - Nav1Switch));
    deviceValues.insert(Com10Switch, vrx2001RcBit(b4, Vrx2001RcCom10Line));
    deviceValues.insert(Com9Switch, vrx2001RcBit(b4, Vrx2001RcCom9Line));
}

void Vrx2001AbstractRemoteControl::decodeDualWipers(const QByteArray &reply)
{
    // Each chip takes WiperRegisters bytes of the reply, so row 1, register 2 (value 22) sits at
    // WiperRegisters + 2. Unused registers have a byte too and are skipped without shifting the
    // rest. The tap count is virtual, so a derived engine scales to its own potentiometers.
    for (int pot = 0; pot < Vrx2001RcPotentiometerCount; ++pot) {
        for (int reg = 0; reg < WiperRegisters; ++reg) {
            const int value = Vrx2001RcWiperValues[pot][reg];
            if (value >= 0)
                deviceValues.insert(value, tapKnob(vrx2001RcByte(reply, pot * WiperRegisters + reg), wiperTaps()));
        }
    }
}
