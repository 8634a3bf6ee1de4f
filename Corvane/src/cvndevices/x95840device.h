#pragma once

#include "cvndevices_export.h"
#include "device.h"

// The X95840 quad digital potentiometer: wipers IVR0-IVR3, read in one page and written one
// wiper per page.
class CVNDEVICES_EXPORT X95840Device : public Device
{
    Q_OBJECT

public:
    X95840Device(int busNumber, int busAddress, const QString &name, QObject *parent = nullptr);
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
