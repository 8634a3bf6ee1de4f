/*
 * Declares static conversions in pairs that undo each other, such as UintToBuffer() with
 * BufferToUint() and BitsToBytes() with BytesToBits(). The QByteArray versions check the size,
 * while the raw-pointer ones rely on the caller.
 */
#pragma once

#include "vacore_export.h"

#ifndef Q_MOC_RUN
#include <QBitArray>
#include <QByteArray>
#include <QChar>
#include <QString>
#endif

// Little-endian number <-> byte conversions, hex text and bit helpers. Text that is not hex
// reads as zero digits; nothing is skipped.
class VACORE_EXPORT VHex
{
public:
    VHex() = delete;

    static QByteArray UintToBuffer(const uint &value);
    static QByteArray UshortToBuffer(const ushort &value);
    static uint BufferToUint(const QByteArray &buffer);
    static ushort BufferToUshort(const QByteArray &buffer);

    // The buffer must hold at least 4 bytes, or 2 for ucharToUshort(); no length is passed, so
    // none can be checked.
    static uint ucharToUint(const uchar *buffer);
    static ushort ucharToUshort(const uchar *buffer);
    static QString ucharToQString(const uchar *buffer, const int &length);

    static uchar StringToByte(const QChar &high, const QChar &low);
    // Returns 0 for a character that is not a hex digit, the same as for '0'.
    static int AsciiVal(char c);
    static QByteArray StringToBuffer(const QString &text);
    static QString HexStringToString(QString text);

    static QString ByteToString(uchar value);
    // A size of 0 or less returns an empty string without touching the pointer.
    static QString BufferToString(const uchar *buffer, int size);
    static QString BufferToHexString(const QByteArray &buffer);
    static QString IntToString(uint value);
    static QString UshortToHexString(const ushort &value);
    static QString LeIntToBeHex(uint value);

    static uint ByteSwap(uint value);
    static ushort UshortByteSwap(ushort value);
    static uchar NibbleSwap(const uchar &value);
    static uchar ReverseByte(const uchar &value);
    static QByteArray ReverseBytes(const QByteArray &bytes);

    static QString BitArrayToString(const QBitArray &bits);
    static QByteArray BitsToBytes(const QBitArray &bits);
    static QBitArray BytesToBits(const QByteArray &bytes);
};
