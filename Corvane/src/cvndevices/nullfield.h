#pragma once

#include "cvndevices_export.h"
#include "field.h"

// A row that has a memory address but whose value the device image does not carry: it only
// shows its place in the dump and moves no bytes.
class CVNDEVICES_EXPORT NullField : public Field
{
    Q_OBJECT

public:
    // Address and size come from the address notation, not from the row.
    NullField(QAbstractItemModel *model, int row, const QString &addressText, Device *device,
              const QString &text, QObject *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    QString addressText() const { return m_addressText; }

    void mapFromEmbeddedData() override;
    QByteArray modelEmbeddedValue() const override;
    QString embeddedValueToString() const override;
    Corvane::FieldTypes memoryType() const override;
    QString fieldSizeToString() const override;
    QTextStream &output(QTextStream &stream) override;

private:
    QString m_text;
    QString m_addressText;
};
