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
    : SimChip(address)
    , m_rdac(Wipers, MidScale)
    , m_input(Wipers, MidScale)
    , m_eeprom(Wipers, MidScale)
    , m_control(NewControl)
    , m_readSource(FromRdac)
{
}

void SimAd5144a::begin(bool)
{
    m_frame.clear();
}

bool SimAd5144a::write(quint8 byte)
{
    m_frame.append(char(byte));
    if (m_frame.size() == FrameSize) {
        execute(quint8(m_frame.at(0)), quint8(m_frame.at(1)));
        m_frame.clear();
    }
    return true;
}

quint8 SimAd5144a::read()
{
    switch (m_readSource) {
    case FromInput:
        return quint8(m_input.at(m_readChannel));
    case FromEeprom:
        return quint8(m_eeprom.at(m_readChannel));
    case FromControl:
        return m_control;
    default:
        return quint8(m_rdac.at(m_readChannel));
    }
}

void SimAd5144a::end()
{
    m_frame.clear();
}

void SimAd5144a::execute(quint8 command, quint8 data)
{
    const int code = command >> 4;
    const quint8 address = command & 0x0F;
    QVector<int> channels;
    if (address == AllChannels)
        channels = {0, 1, 2, 3};
    else if (address < Wipers)
        channels = {address};

    switch (code) {
    case WriteRdac:
        for (int c : channels)
            m_rdac[c] = char(data);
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
            const int value = quint8(m_rdac.at(c)) + ((data & 0x01) ? 1 : -1);
            m_rdac[c] = char(qBound(0, value, 0xFF));
        }
        break;
    case CopyInputToRdac:
        for (int c : channels)
            m_rdac[c] = m_input.at(c);
        break;
    case CopyRdacEeprom:
        for (int c : channels) {
            if (data & 0x01)
                m_eeprom[c] = m_rdac.at(c);
            else
                m_rdac[c] = m_eeprom.at(c);
        }
        break;
    case WriteEeprom:
        if (address < Wipers)
            m_eeprom[address] = char(data);
        break;
    case SoftwareReset:
        m_rdac = m_eeprom;
        break;
    case WriteControl:
        m_control = data & 0x0F;
        break;
    default:
        break; // no operation, or a command this product never uses
    }
}

QByteArray SimAd5144a::peek(int offset, int count) const
{
    return m_rdac.mid(offset, count);
}

void SimAd5144a::poke(int offset, const QByteArray &bytes)
{
    for (int i = 0; i < bytes.size() && offset + i < Wipers; ++i) {
        m_rdac[offset + i] = bytes.at(i);
        m_eeprom[offset + i] = bytes.at(i);
    }
}

QJsonObject SimAd5144a::toJson() const
{
    return {{QStringLiteral("memory"), bytesToJson(m_eeprom)},
            {QStringLiteral("wipers"), bytesToJson(m_rdac)}};
}

bool SimAd5144a::fromJson(const QJsonObject &object, QString *error)
{
    m_eeprom.fill(MidScale);
    if (!bytesFromJson(object.value(QStringLiteral("memory")), QStringLiteral("memory"),
                       &m_eeprom, error))
        return false;
    m_rdac = m_eeprom;
    m_input = m_eeprom;
    m_control = NewControl;
    m_readSource = FromRdac;
    return bytesFromJson(object.value(QStringLiteral("wipers")), QStringLiteral("wipers"),
                         &m_rdac, error);
}
