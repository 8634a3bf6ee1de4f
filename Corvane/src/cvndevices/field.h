#pragma once

#include "cvndevices_export.h"

#include "fieldtypes.h"

#ifndef Q_MOC_RUN
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVariant>
#endif

class Device;
class QAbstractItemModel;
class QTextStream;

// Ties one row of the product model to its place in one device: before a write the row's value
// goes into the device's transmit buffer, after a read the received bytes go back to the row.
// The row is reached through the item-model interface only, by the columns below.
class CVNDEVICES_EXPORT Field : public QObject
{
    Q_OBJECT

public:
    // Model columns that fields use.
    static constexpr int EmbeddedValueColumn = 6;
    static constexpr int FieldTypeColumn = 11;
    static constexpr int MemoryAddressColumn = 12;
    static constexpr int MemorySizeColumn = 13;
    static constexpr int MemoryConfigColumn = 14;

    // With a model, the memory address and size come from the row's columns 12 and 13.
    Field(QAbstractItemModel *model, int row, Device *device, QObject *parent = nullptr);

    QAbstractItemModel *model() const { return m_model; }
    int row() const { return m_row; }
    Device *device() const { return m_device; }
    quint8 memoryAddress() const { return m_memoryAddress; }
    quint8 memorySize() const { return m_memorySize; }

    virtual void mapToEmbeddedData();
    virtual void mapFromEmbeddedData();
    // memorySize bytes from memoryAddress + offset on; empty without a device.
    virtual QByteArray rxEmbeddedValue(int offset) const;
    virtual QByteArray txEmbeddedValue(int offset) const;
    virtual QByteArray modelEmbeddedValue() const;
    virtual QString embeddedValueToString() const;
    virtual Corvane::FieldTypes memoryType() const;
    virtual QString fieldSizeToString() const;
    virtual QString memoryAddressToString() const;
    virtual QString memoryConfigToString() const;
    // Whether the transmit image holds another value of the field than the receive image: what
    // a field update of it would change in the product.
    virtual bool isChanged() const;
    // The cells of the field's row in the product's HTML dump; the caller writes <tr> and </tr>.
    virtual QTextStream &output(QTextStream &stream);

    // The row's vertical header text; empty without a model.
    QString rowHeader() const;

protected:
    void setMemoryAddress(int address) { m_memoryAddress = static_cast<quint8>(address); }
    void setMemorySize(int size) { m_memorySize = static_cast<quint8>(size); }

    QVariant modelData(int column, int role) const;
    // Hands bytes to the row as its received value.
    void setModelValue(const QByteArray &bytes);
    // The row's memory address notation, when the model gives one.
    QString rowDotAddress() const;
    // The field type's text, a blank and the row's configuration text.
    QString typeAndConfigText() const;
    // The dump's last cell: the value's text.
    void writeValueCell(QTextStream &stream) const;

private:
    QAbstractItemModel *m_model = nullptr;
    int m_row = -1;
    Device *m_device = nullptr;
    quint8 m_memoryAddress = 0;
    quint8 m_memorySize = 0;
};
