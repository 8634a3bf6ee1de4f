#pragma once

#include "cvndevices_export.h"
#include "fixedlayoutdevice.h"

// The ISL22343 quad digital potentiometer: wipers IVR0-IVR3 at 00h-03h and general-purpose
// EEPROM at 04h-0Eh, read in one page and written one register per page.
class CVNDEVICES_EXPORT ISL22343Device : public FixedLayoutDevice
{
    Q_OBJECT

public:
    ISL22343Device(int busNumber, int busAddress, const QString &name, QObject *parent = nullptr);

    QTextStream &output(QTextStream &stream) override;
    QTextStream &toHtml(QTextStream &stream) override;
};
