#pragma once

#include "cvndevices_export.h"
#include "potentiometerdevice.h"

// The X95840 quad digital potentiometer: wipers IVR0-IVR3, read in one page and written one
// wiper per page.
class CVNDEVICES_EXPORT X95840Device : public PotentiometerDevice
{
    Q_OBJECT

public:
    X95840Device(int busNumber, int busAddress, const QString &name, QObject *parent = nullptr);

    int taps() const override;

protected:
    // The registers 04h-07h, which the image leaves out.
    void outputTail(QTextStream &stream, const QByteArray &buffer) override;
};
