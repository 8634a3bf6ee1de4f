#pragma once

#include "productdataheader.h"
#include "va16100_export.h"

// The second-hardware VA16-100's 36-byte data header at the start of its I/O expander's
// EEPROM: model, serial number, mod status, header CRC and product data CRC; no build
// configuration, program version or time stamps. The potentiometer level copies follow it.
class VA16100_EXPORT Vch16100DataHeaderv2 : public ProductDataHeader
{
    Q_OBJECT

public:
    static constexpr int HeaderSizev2 = 36;

    explicit Vch16100DataHeaderv2(QObject *parent = nullptr);

    QByteArray data() override;
    bool isValid() const override;
    bool setData(const QByteArray &image) override;
    int size() const override;
    bool isEqual(const AbstractProductDataHeader &other) const override;
    QTextStream &output(QTextStream &stream) const override;
    int blockSize() const override;
};
