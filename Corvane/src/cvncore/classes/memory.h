#pragma once

#include "cvncore_export.h"

#ifndef Q_MOC_RUN
#include <QByteArray>
#include <QString>
#endif

// Upper-case hexadecimal text of numbers and byte arrays, and back.
class CVNCORE_EXPORT Memory
{
public:
    Memory() = delete;

    // No leading zeros: 0x0A gives "A".
    static QString ByteToHexString(const unsigned char &value);
    // At least two digits: 5 gives "05", 4096 gives "1000".
    static QString IntToHexString(const int &value);
    // 0 when the text is not a hexadecimal number.
    static int HexStringToInt(const QString &text);
    // Two digits per byte, no separators.
    static QString ByteArrayToHexString(const QByteArray &bytes);
    // Characters that are not hex digits are skipped.
    static QByteArray HexStringToByteArray(const QString &text);
};
