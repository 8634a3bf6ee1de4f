#pragma once

#include "cvndevices_export.h"
#include "field.h"

// A readable copy of a field of a write-only device, kept in another device: a write stores the
// source row's value at the proxy's own place, a read restores the source's row and receive
// buffer from that copy.
class CVNDEVICES_EXPORT IdentityProxyField : public Field
{
    Q_OBJECT

public:
    IdentityProxyField(Field *source, int memoryAddress, int memorySize, Device *device,
                       QObject *parent = nullptr);

    Field *source() const { return m_source; }

    void mapFromEmbeddedData() override;
    QByteArray modelEmbeddedValue() const override;
    QString embeddedValueToString() const override;
    Corvane::FieldTypes memoryType() const override;
    QString fieldSizeToString() const override;
    QString memoryAddressToString() const override;
    QTextStream &output(QTextStream &stream) override;

private:
    QVariant sourceValue(int role) const;

    Field *m_source = nullptr;
};
