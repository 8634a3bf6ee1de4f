/*
 * Shows and restores the value of a source field while having an address and size of its own. The
 * base is built with no model and row -1, so value reads go through sourceValue() to the source's
 * row and the proxy stores no bytes itself. A null source, or one without a model, gives empty
 * values instead of a failure.
 */
#include "identityproxyfield.h"

#include "device.h"
#include "logger.h"

#include <QAbstractItemModel>
#include <QTextStream>

namespace {
constexpr int ProxyHexBase = 16;
constexpr int DecimalBase = 10;
} // namespace

IdentityProxyField::IdentityProxyField(Field *source, int memoryAddress, int memorySize,
                                       Device *device, QObject *parent)
    : Field(nullptr, -1, device, parent), m_source(source)
{
    setMemoryAddress(memoryAddress);
    setMemorySize(memorySize);
    if (!m_source)
        LOG_ERROR("IdentityProxyField::IdentityProxyField() NULL Source Field addr=%d", memoryAddress);
}

void IdentityProxyField::mapFromEmbeddedData()
{
    if (!device() || !m_source)
        return;
    const QByteArray bytes = rxEmbeddedValue(0);
    // The two targets are independent: a source without a device still gets its row set, and one
    // without a model still gets its receive bytes.
    if (m_source->device())
        m_source->device()->setRxData(m_source->memoryAddress(), bytes);
    if (QAbstractItemModel *model = m_source->model())
        model->setData(model->index(m_source->row(), EmbeddedValueColumn), bytes, Qt::EditRole);
}

QByteArray IdentityProxyField::modelEmbeddedValue() const
{
    return sourceValue(Qt::EditRole).toByteArray();
}

QString IdentityProxyField::embeddedValueToString() const
{
    return sourceValue(Qt::DisplayRole).toString();
}

Corvane::FieldTypes IdentityProxyField::memoryType() const
{
    return Corvane::FieldEeprom;
}

QString IdentityProxyField::fieldSizeToString() const
{
    return m_source ? m_source->fieldSizeToString() : QString();
}

// This text and the size text describe the source, while output() writes the proxy's own address
// and size.
QString IdentityProxyField::memoryAddressToString() const
{
    return m_source ? m_source->memoryAddressToString() : QString();
}

QTextStream &IdentityProxyField::output(QTextStream &stream)
{
    const QString row = m_source ? QString::number(m_source->row()) : QString();
    const QString header = m_source ? m_source->rowHeader() : QString();
    stream << "<td>Proxy Field for Write Only: " << "<a href='#model-row-" << row << "'>" << row
           << " (" << header << ")</a></td>" << Qt::endl;
    if (device()) {
        stream << "<td><a href='#"
               << QStringLiteral("%1.%2").arg(int(device()->busNumber())).arg(int(device()->busAddress()))
               << "'>" << device()->deviceName() << "</a></td>" << Qt::endl;
        stream << "<td>" << "B:" << int(device()->busNumber()) << ".";
        // The base changes only after the bus number, so that stays as the stream had it and the
        // two addresses come out in hexadecimal: bus 1, chip 80, memory 16 give B:1.50.10.
        stream.setIntegerBase(ProxyHexBase);
        stream << int(device()->busAddress()) << "." << int(memoryAddress()) << "</td>" << Qt::endl;
    } else {
        stream << "<td></td>" << Qt::endl << "<td></td>" << Qt::endl;
        // The address cell below relies on base 16 whichever branch ran.
        stream.setIntegerBase(ProxyHexBase);
    }
    stream << "<td>" << int(memoryAddress()) << "</td>" << Qt::endl;
    // Without this the size, and numbers the caller writes later, would come out in hexadecimal.
    stream.setIntegerBase(DecimalBase);
    stream << "<td>" << int(memorySize()) << " Byte" << (memorySize() > 1 ? "s" : "") << "</td>"
           << Qt::endl;
    stream << "<td>EEPROM</td>" << Qt::endl;
    writeValueCell(stream);
    return stream;
}

QVariant IdentityProxyField::sourceValue(int role) const
{
    if (!m_source || !m_source->model())
        return QVariant();
    QAbstractItemModel *model = m_source->model();
    return model->data(model->index(m_source->row(), EmbeddedValueColumn), role);
}
