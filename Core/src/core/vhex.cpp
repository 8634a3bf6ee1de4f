/*
 * Converts between numbers, raw bytes, hex text and bit arrays, one element at a time and without
 * shared state. Numbers are stored lowest byte first, whatever the machine's own byte order,
 * because the bytes are built by shifting. Hex parsing runs from StringToBuffer() through
 * StringToByte() to AsciiVal(), and hex output through ByteToString(). Bit arrays treat bit 0 as
 * the highest bit of the first byte.
 */
#include "vhex.h"

namespace {

int hexValue(const QChar &c)
{
    const ushort u = c.unicode();
    // Without this test the cast to char would drop the high byte, and U+0141 would be read as 'A'
    // (0x41).
    if (u > 0xFF)
        return 0;
    return VHex::AsciiVal(char(u));
}

const char upperDigits[] = "0123456789ABCDEF";

} // namespace

QByteArray VHex::UintToBuffer(const uint &value)
{
    QByteArray out(4, '\0');
    // Byte i takes bits 8*i and up, so 0x12345678 is stored as 78 56 34 12.
    for (int i = 0; i < 4; ++i)
        out[i] = char((value >> (8 * i)) & 0xFFu);
    return out;
}

QByteArray VHex::UshortToBuffer(const ushort &value)
{
    QByteArray out(2, '\0');
    out[0] = char(value & 0xFFu);
    out[1] = char((value >> 8) & 0xFFu);
    return out;
}

uint VHex::BufferToUint(const QByteArray &buffer)
{
    // A buffer that is too short reads as 0, the same as a stored zero. Bytes after the fourth are
    // ignored.
    if (buffer.size() < 4)
        return 0;
    return ucharToUint(reinterpret_cast<const uchar *>(buffer.constData()));
}

ushort VHex::BufferToUshort(const QByteArray &buffer)
{
    if (buffer.size() < 2)
        return 0;
    return ucharToUshort(reinterpret_cast<const uchar *>(buffer.constData()));
}

uint VHex::ucharToUint(const uchar *buffer)
{
    // Each byte is widened to uint before the shift; as an int, a top byte of 0x80 or more would
    // be shifted into the sign bit.
    return uint(buffer[0]) | (uint(buffer[1]) << 8) | (uint(buffer[2]) << 16) | (uint(buffer[3]) << 24);
}

ushort VHex::ucharToUshort(const uchar *buffer)
{
    return ushort(uint(buffer[0]) | (uint(buffer[1]) << 8));
}

QString VHex::ucharToQString(const uchar *buffer, const int &length)
{
    if (length < 1)
        return QString();
    QString out(length, QChar());
    // Maps each byte to the character with the same code, as in Latin-1. Zero bytes are kept and
    // do not end the text.
    for (int i = 0; i < length; ++i)
        out[i] = QChar(ushort(buffer[i]));
    return out;
}

uchar VHex::StringToByte(const QChar &high, const QChar &low)
{
    return uchar((hexValue(high) << 4) | hexValue(low));
}

int VHex::AsciiVal(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return 0;
}

QByteArray VHex::StringToBuffer(const QString &text)
{
    QString t = text;
    // An odd digit count is filled up at the end, so "ABC" becomes AB C0 and not 0A BC.
    if (t.size() % 2)
        t.append(QLatin1Char('0'));
    QByteArray out(t.size() / 2, '\0');
    for (int i = 0; i < out.size(); ++i)
        out[i] = char(StringToByte(t.at(2 * i), t.at(2 * i + 1)));
    return out;
}

QString VHex::HexStringToString(QString text)
{
    const QByteArray bytes = StringToBuffer(text);
    QString out(bytes.size(), QChar());
    // The uchar cast stops bytes from 0x80 up from being sign-extended into codes like 0xFFE9.
    for (int i = 0; i < bytes.size(); ++i)
        out[i] = QChar(ushort(uchar(bytes.at(i))));
    return out;
}

QString VHex::ByteToString(uchar value)
{
    const QChar digits[2] = {QLatin1Char(upperDigits[value >> 4]), QLatin1Char(upperDigits[value & 0x0F])};
    return QString(digits, 2);
}

QString VHex::BufferToString(const uchar *buffer, int size)
{
    QString out;
    if (size <= 0)
        return out;
    out.reserve(size * 2);
    for (int i = 0; i < size; ++i)
        out += ByteToString(buffer[i]);
    return out;
}

QString VHex::BufferToHexString(const QByteArray &buffer)
{
    return BufferToString(reinterpret_cast<const uchar *>(buffer.constData()), buffer.size());
}

QString VHex::IntToString(uint value)
{
    const QString digits = QString::number(value, 16).toUpper();
    // Adds a leading zero for a single digit only: 10 gives "0x0A", while 300 gives "0x12C".
    return value < 16 ? QStringLiteral("0x0") + digits : QStringLiteral("0x") + digits;
}

QString VHex::UshortToHexString(const ushort &value)
{
    return ByteToString(uchar(value >> 8)) + ByteToString(uchar(value & 0xFF));
}

QString VHex::LeIntToBeHex(uint value)
{
    // Swapping first puts the lowest byte in front: 0x12345678 gives "78563412". The digits are
    // lower case here, unlike those of ByteToString().
    return QString::number(ByteSwap(value), 16).rightJustified(8, QLatin1Char('0'));
}

uint VHex::ByteSwap(uint value)
{
    return ((value & 0x000000FFu) << 24) | ((value & 0x0000FF00u) << 8) |
           ((value & 0x00FF0000u) >> 8) | ((value & 0xFF000000u) >> 24);
}

ushort VHex::UshortByteSwap(ushort value)
{
    return ushort(((value & 0x00FF) << 8) | ((value & 0xFF00) >> 8));
}

uchar VHex::NibbleSwap(const uchar &value)
{
    return uchar(((value & 0x0F) << 4) | ((value & 0xF0) >> 4));
}

uchar VHex::ReverseByte(const uchar &value)
{
    uchar out = 0;
    // Bit i moves to bit 7 - i, so 0x13 (00010011) becomes 0xC8 (11001000).
    for (int i = 0; i < 8; ++i)
        if (value & (1u << i))
            out |= uchar(1u << (7 - i));
    return out;
}

QByteArray VHex::ReverseBytes(const QByteArray &bytes)
{
    QByteArray out(bytes.size(), '\0');
    // Bits are mirrored within each byte; the order of the bytes stays the same.
    for (int i = 0; i < bytes.size(); ++i)
        out[i] = char(ReverseByte(uchar(bytes.at(i))));
    return out;
}

QString VHex::BitArrayToString(const QBitArray &bits)
{
    QString out(bits.size(), QLatin1Char('0'));
    for (int i = 0; i < bits.size(); ++i)
        if (bits.testBit(i))
            out[i] = QLatin1Char('1');
    return out;
}

QByteArray VHex::BitsToBytes(const QBitArray &bits)
{
    // Rounds up to whole bytes: 10 bits need 2 bytes, and the 6 spare low bits of the last one
    // stay 0. Bit 0 sets 0x80 in the first byte, bit 9 sets 0x40 in the second.
    QByteArray out((bits.size() + 7) / 8, '\0');
    for (int i = 0; i < bits.size(); ++i)
        if (bits.testBit(i))
            out[i / 8] = char(uchar(out.at(i / 8)) | uchar(1u << (7 - (i % 8))));
    return out;
}

QBitArray VHex::BytesToBits(const QByteArray &bytes)
{
    // The size is a multiple of 8, so 10 bits packed by BitsToBytes() come back as 16.
    QBitArray out(bytes.size() * 8);
    for (int j = 0; j < bytes.size(); ++j)
        for (int k = 0; k < 8; ++k)
            out.setBit(8 * j + k, (uchar(bytes.at(j)) >> (7 - k)) & 1u);
    return out;
}
