#pragma once

#include "cvndevices_export.h"
#include "fixedlayoutdevice.h"

// The CAT24AA02 serial EEPROM: 256 bytes in 32 pages of 8 bytes.
class CVNDEVICES_EXPORT CAT24AA02Device : public FixedLayoutDevice
{
    Q_OBJECT

public:
    CAT24AA02Device(int busNumber, int busAddress, const QString &name, QObject *parent = nullptr);

    // Its reads run on through the whole memory.
    bool readsOnFromPreviousPage(int page) const override;
    QTextStream &output(QTextStream &stream) override;
    QTextStream &toHtml(QTextStream &stream) override;
};
