/*
 * Models a potentiometer chip as four wiper values, four input values and four EEPROM values,
 * changed by two-byte instructions. execute() decodes one instruction and moves bytes between
 * those arrays, or picks what later read() calls return. startsStore() decodes the same bytes
 * separately, so the bridge can keep the chip busy after an EEPROM write. Both decoders must agree
 * on which instructions change the EEPROM.
 */
#include "simad5144a.h"

#include <QVector>

namespace {
constexpr char MidScale = char(0x80);
constexpr quint8 NewControl = 0x03;
constexpr quint8 AllChannels = 0x08;
constexpr int FrameSize = 2;

enum Command {
    WriteRdac = 0x1,
    WriteInput = 0x2,
    ReadBack = 0x3,
    StepRdac = 0x4,
    CopyInputToRdac = 0x6,
    CopyRdacEeprom = 0x7,
    WriteEeprom = 0x8,
    SoftwareReset = 0xB,
    WriteControl = 0xD,
};

enum ReadSource { FromInput = 0, FromEeprom = 1, FromControl = 2, FromRdac = 3 };
}

SimAd5144a::SimAd5144a(quint8 address)
    : SimInstructionPot(address, FrameSize, Wipers, MidScale)
    , m_input(Wipers, MidScale)
    , m_control(NewControl)
    , m_readSource(FromRdac)
{
}

// The selection made by a read-back instruction stays in force, so repeated reads return the same
// source until another selection or a power-up.
quint8 SimAd5144a::read()
{
    switch (m_readSource) {
    case FromInput:
        return quint8(m_input.at(m_readChannel));
    case FromEeprom:
        return quint8(m_memory.at(m_readChannel));
    case FromControl:
        return m_control;
    default:
        return quint8(m_wipers.at(m_readChannel));
    }
}

bool SimAd5144a::startsStore(const QByteArray &written) const
{
    // The bound skips a trailing odd byte, which has no data byte to pair with.
    for (int i = 0; i + 1 < written.size(); i += FrameSize) {
        const int code = quint8(written.at(i)) >> 4;
        const bool oneChannel = (quint8(written.at(i)) & 0x0F) < Wipers;
        // Bytes 71h 01h copy wiper 1 to the EEPROM and count as a store; 71h 00h copy the other
        // way and do not.
        if (oneChannel && (code == WriteEeprom || (code == CopyRdacEeprom && (written.at(i + 1) & 0x01))))
            return true;
    }
    return false;
}

void SimAd5144a::execute(const QByteArray &frame)
{
    const quint8 command = quint8(frame.at(0));
    const quint8 data = quint8(frame.at(1));
    const int code = command >> 4;
    const quint8 address = command & 0x0F;
    // An address that is neither a wiper nor 8 leaves the list empty, so the loops below do
    // nothing.
    QVector<int> channels;
    if (address == AllChannels)
        channels = {0, 1, 2, 3};
    else if (address < Wipers)
        channels = {address};

    switch (code) {
    case WriteRdac:
        for (int c : channels)
            m_wipers[c] = char(data);
        break;
    case WriteInput:
        for (int c : channels)
            m_input[c] = char(data);
        break;
    case ReadBack:
        if (address < Wipers) {
            m_readChannel = address;
            m_readSource = data & 0x03;
        }
        break;
    case StepRdac:
        for (int c : channels) {
            // The cast keeps 80h and above from turning negative where char is signed; the bound
            // makes FFh stepped up stay FFh.
            const int value = quint8(m_wipers.at(c)) + ((data & 0x01) ? 1 : -1);
            m_wipers[c] = char(qBound(0, value, 0xFF));
        }
        break;
    case CopyInputToRdac:
        for (int c : channels)
            m_wipers[c] = m_input.at(c);
        break;
    case CopyRdacEeprom:
        // One channel at a time: the command has no all-channels form.
        if (address >= Wipers)
            break;
        for (int c : channels) {
            if (data & 0x01)
                m_memory[c] = m_wipers.at(c);
            else
                m_wipers[c] = m_memory.at(c);
        }
        break;
    case WriteEeprom:
        if (address < Wipers)
            m_memory[address] = char(data);
        break;
    case SoftwareReset:
        // Input values, control value and read-back selection stay as they were, unlike in
        // powerUp().
        m_wipers = m_memory;
        break;
    case WriteControl:
        m_control = data & 0x0F;
        break;
    default:
        break; // no operation, or a command this product never uses
    }
}

void SimAd5144a::poke(int offset, const QByteArray &bytes)
{
    // Bytes beyond the last wiper are dropped.
    for (int i = 0; i < bytes.size() && offset + i < Wipers; ++i) {
        m_wipers[offset + i] = bytes.at(i);
        m_memory[offset + i] = bytes.at(i);
    }
}

void SimAd5144a::powerUp()
{
    m_wipers = m_memory;
    m_input = m_memory;
    m_control = NewControl;
    m_readSource = FromRdac;
}
