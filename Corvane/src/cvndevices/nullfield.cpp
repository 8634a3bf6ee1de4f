/*
 * Stands in the dump for a row whose bytes are not moved. The address text given at construction
 * drives it: address, size and type are parsed from that text, and the value methods return
 * nothing.
 */
#include "nullfield.h"

#include "device.h"
#include "memoryaddress.h"

#include <QTextStream>

NullField::NullField(QAbstractItemModel *model, int row, const QString &addressText, Device *device,
                     const QString &text, QObject *parent)
    : Field(model, row, device, parent), m_text(text), m_addressText(addressText)
{
    setMemoryAddress(MemoryAddress::memoryAddress(addressText));
    setMemorySize(MemoryAddress::memorySize(addressText));
}

void NullField::setText(const QString &text)
{
    m_text = text;
}

// Does nothing, so a read leaves the row's model value as it was.
void NullField::mapFromEmbeddedData()
{
}

QByteArray NullField::modelEmbeddedValue() const
{
    return QByteArray();
}

QString NullField::embeddedValueToString() const
{
    return QString();
}

Corvane::FieldTypes NullField::memoryType() const
{
    return MemoryAddress::fieldType(m_addressText);
}

QString NullField::fieldSizeToString() const
{
    // The text follows the type alone and not memorySize(), so an EEPROM address also gives
    // "undefined".
    switch (memoryType()) {
    case Corvane::FieldIoPin:
        return QStringLiteral("1 Bit");
    case Corvane::FieldIoPort:
    case Corvane::FieldDcpLevel:
        return QStringLiteral("1 Byte");
    default:
        return QStringLiteral("undefined");
    }
}

QTextStream &NullField::output(QTextStream &stream)
{
    const QString row = QString::number(this->row());
    stream << "<td>Null Field for: " << "<a href='#model-row-" << row << "'>" << row << " ("
           << rowHeader() << ")</a></td>" << Qt::endl;
    if (device())
        stream << "<td><a href='#"
               << QStringLiteral("%1.%2").arg(int(device()->busNumber())).arg(int(device()->busAddress()))
               << "'>" << device()->deviceName() << "</a></td>" << Qt::endl;
    else
        stream << "<td></td>" << Qt::endl;
    stream << "<td>" << m_addressText << "</td>" << Qt::endl;
    // The message spans four columns, which with the three cells before it makes a row seven
    // columns wide.
    stream << "<td colspan='4'>" << m_text << "</td>" << Qt::endl;
    return stream;
}
