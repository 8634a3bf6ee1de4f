#pragma once

#include "cvndevices_export.h"
#include "device.h"

// The ISL22343 quad digital potentiometer: wipers IVR0-IVR3 at 00h-03h and general-purpose
// EEPROM at 04h-0Eh, read in one page and written one register per page.
class CVNDEVICES_EXPORT ISL22343Device : public Device
{
    Q_OBJECT

public:
    ISL22343Device(int busNumber, int busAddress, const QString &name, QObject *parent = nullptr);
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
