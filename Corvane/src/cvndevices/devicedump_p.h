#pragma once

// Pieces shared by the text and HTML dumps of the chip classes.

#include "device.h"
#include "memory.h"

#ifndef Q_MOC_RUN
#include <QByteArray>
#include <QString>
#include <QTextStream>
#include <QVector>
#endif

namespace DeviceDump {

constexpr int HexBase = 16;

struct Block
{
    const char *title;
    QByteArray buffer;
};

// The receive buffer's block first, then the transmit buffer's.
inline QVector<Block> blocks(const Device &device)
{
    return {{"[Rx Buffer]:", device.rxBuffer()}, {"[Tx Buffer]:", device.txBuffer()}};
}

// Two upper-case digits per byte; only the bytes the buffer holds.
inline QString hex(const QByteArray &buffer, int start, int count = 1)
{
    if (start >= buffer.size())
        return QString();
    return Memory::ByteArrayToHexString(buffer.mid(start, count));
}

// Text dumps write numbers as upper-case hex and leave the stream so.
inline void useUpperCaseHex(QTextStream &stream)
{
    stream.setNumberFlags(QTextStream::UppercaseDigits);
    stream.setIntegerBase(HexBase);
}

inline void writeHeading(QTextStream &stream, const Block &block)
{
    stream << "  " << block.title << " \n";
}

// Opens a row and its address cell; the caller writes the address and ":</td>".
inline void openRow(QTextStream &stream, bool diff)
{
    stream << "<tr>" << Qt::endl;
    stream << (diff ? "<td class='diff'>" : "<td>");
}

inline void closeRow(QTextStream &stream, const QString &description, const QString &rx,
                     const QString &tx)
{
    stream << "<td>" << description << "</td>" << Qt::endl;
    stream << "<td>" << rx << "</td>" << Qt::endl;
    stream << "<td>" << tx << "</td>" << Qt::endl;
    stream << "</tr>" << Qt::endl;
}

// A row of both buffers' bytes, marked diff where they differ.
inline void valueRow(QTextStream &stream, const QString &address, const QString &description,
                     const QString &rx, const QString &tx)
{
    openRow(stream, rx != tx);
    stream << address << ":</td>" << Qt::endl;
    closeRow(stream, description, rx, tx);
}

// A row that shows no bytes.
inline void emptyRow(QTextStream &stream, const QString &address, const QString &description)
{
    openRow(stream, false);
    stream << address << ":</td>" << Qt::endl;
    closeRow(stream, description, QString(), QString());
}

// One EEPROM page as a text line: "  8-F: <bytes> EEPROM" (offsets in the stream's base).
inline void eepromLine(QTextStream &stream, const QByteArray &buffer, int offset, int size)
{
    stream << "  " << offset << "-" << offset + size - 1 << ": " << hex(buffer, offset, size)
           << " EEPROM\n";
}

// One EEPROM page as an HTML row, marked diff where the buffers differ.
inline void eepromRow(QTextStream &stream, const QByteArray &rx, const QByteArray &tx, int offset,
                      int size)
{
    const QString rxText = hex(rx, offset, size);
    const QString txText = hex(tx, offset, size);
    openRow(stream, rxText != txText);
    stream << offset << "-" << offset + size - 1 << ":</td>" << Qt::endl;
    closeRow(stream, QStringLiteral("EEPROM"), rxText, txText);
}

inline void closeTable(QTextStream &stream)
{
    stream << "</table>" << Qt::endl;
}

} // namespace DeviceDump
