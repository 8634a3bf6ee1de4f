/*
 * Carries one model row's value to the device's transmit buffer and the received bytes back to the
 * row. The memory address and size are read from the model once, at construction, whereas value,
 * type and texts are fetched at each call. Model and device may each be null, and the steps that
 * need a null one are skipped.
 */
#include "field.h"

#include "device.h"

#include <QAbstractItemModel>
#include <QTextStream>

Field::Field(QAbstractItemModel *model, int row, Device *device, QObject *parent)
    : QObject(parent), m_model(model), m_row(row), m_device(device)
{
    if (m_model) {
        // A cell that does not convert to a number gives 0, and the setters keep only the low 8
        // bits, so 256 also becomes 0.
        setMemoryAddress(modelData(MemoryAddressColumn, Qt::EditRole).toInt());
        setMemorySize(modelData(MemorySizeColumn, Qt::EditRole).toInt());
    }
}

void Field::mapToEmbeddedData()
{
    // The length of the row's value decides how many bytes are handed over; the memory size is not
    // applied here.
    if (m_device)
        m_device->setTxData(m_memoryAddress, modelEmbeddedValue());
}

void Field::mapFromEmbeddedData()
{
    if (m_device)
        setModelValue(rxEmbeddedValue(0));
}

QByteArray Field::rxEmbeddedValue(int offset) const
{
    if (!m_device)
        return QByteArray();
    // The sum is cut to 8 bits, so address F8h with offset 10h reads from 08h.
    return m_device->rxData(static_cast<quint8>(m_memoryAddress + offset), m_memorySize);
}

QByteArray Field::txEmbeddedValue(int offset) const
{
    if (!m_device)
        return QByteArray();
    return m_device->txData(static_cast<quint8>(m_memoryAddress + offset), m_memorySize);
}

// Compares through the two virtual getters, so a subclass that overrides them also changes what
// counts as a difference.
bool Field::isChanged() const
{
    return m_device && rxEmbeddedValue(0) != txEmbeddedValue(0);
}

QByteArray Field::modelEmbeddedValue() const
{
    return modelData(EmbeddedValueColumn, Qt::EditRole).toByteArray();
}

QString Field::embeddedValueToString() const
{
    return modelData(EmbeddedValueColumn, Qt::DisplayRole).toString();
}

// Without a model the invalid variant converts to 0, which makes the result the field type of
// value 0.
Corvane::FieldTypes Field::memoryType() const
{
    return static_cast<Corvane::FieldTypes>(modelData(FieldTypeColumn, Qt::EditRole).toInt());
}

QString Field::fieldSizeToString() const
{
    return modelData(MemorySizeColumn, Qt::DisplayRole).toString();
}

QString Field::memoryAddressToString() const
{
    return modelData(MemoryAddressColumn, Qt::DisplayRole).toString();
}

QString Field::memoryConfigToString() const
{
    return Corvane::fieldTypeToString(memoryType());
}

QTextStream &Field::output(QTextStream &stream)
{
    const QString row = QString::number(m_row);
    stream << "<td><a name='model-row-" << row << "'>" << row << " (" << rowHeader() << ")</td>"
           << Qt::endl;
    // The link target joins bus number and address with a dot: bus 1 and address 160 give #1.160
    // on a decimal stream. Without a device an empty cell keeps the columns in place.
    if (m_device)
        stream << "<td><a href='#" << int(m_device->busNumber()) << "."
               << int(m_device->busAddress()) << "'>" << m_device->deviceName() << "</td>" << Qt::endl;
    else
        stream << "<td></td>" << Qt::endl;
    stream << "<td>" << rowDotAddress() << "</td>" << Qt::endl;
    stream << "<td>" << memoryAddressToString() << "</td>" << Qt::endl;
    stream << "<td>" << fieldSizeToString() << "</td>" << Qt::endl;
    stream << "<td>" << memoryConfigToString() << "</td>" << Qt::endl;
    writeValueCell(stream);
    return stream;
}

// The invalid variant returned without a model converts to 0 or to empty text and bytes, which is
// why the callers make no check of their own.
QVariant Field::modelData(int column, int role) const
{
    if (!m_model)
        return QVariant();
    return m_model->data(m_model->index(m_row, column), role);
}

void Field::setModelValue(const QByteArray &bytes)
{
    if (m_model)
        m_model->setData(m_model->index(m_row, EmbeddedValueColumn), bytes, Qt::EditRole);
}

QString Field::rowHeader() const
{
    if (!m_model)
        return QString();
    return m_model->headerData(m_row, Qt::Vertical, Qt::DisplayRole).toString();
}

QString Field::rowDotAddress() const
{
    // The product model answers this; a model without it has no notation to show.
    QString address;
    // The lookup comes first because invoking a method that does not exist logs a Qt warning. The
    // direct call runs at once in this thread, so the address is filled before it is returned.
    if (m_model && m_model->metaObject()->indexOfMethod("memoryDotAddress(int)") >= 0)
        QMetaObject::invokeMethod(m_model, "memoryDotAddress", Qt::DirectConnection,
                                  Q_RETURN_ARG(QString, address), Q_ARG(int, m_row));
    return address;
}

QString Field::typeAndConfigText() const
{
    // The qualified call bypasses virtual dispatch, so an override of memoryConfigToString can use
    // this method without calling itself endlessly.
    return Field::memoryConfigToString() + QLatin1Char(' ')
           + modelData(MemoryConfigColumn, Qt::DisplayRole).toString();
}

void Field::writeValueCell(QTextStream &stream) const
{
    // The value may be text read from the product: it goes into the page as text, not markup.
    stream << "<td><span style='word-wrap: break-word;'>" << embeddedValueToString().toHtmlEscaped()
           << "</span></td>" << Qt::endl;
}
