#pragma once

#include "cvndevices_export.h"
#include "device.h"

// The CAT24AA02 serial EEPROM: 256 bytes in 32 pages of 8 bytes.
class CVNDEVICES_EXPORT CAT24AA02Device : public Device
{
    Q_OBJECT

public:
    CAT24AA02Device(int busNumber, int busAddress, const QString &name, QObject *parent = nullptr);

    QString partNumber() const override;
    int readPages() const override;
    int writePages() const override;
    int readPageSize(int page) const override;
    int writePageSize(int page) const override;
    int readPageAddress(int page) const override;
    int writePageAddress(int page) const override;
    int memorySize() const override;

    QTextStream &output(QTextStream &stream) override;
    QTextStream &toHtml(QTextStream &stream) override;
};
