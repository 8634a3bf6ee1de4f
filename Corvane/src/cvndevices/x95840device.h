#pragma once

#include "cvndevices_export.h"
#include "fixedlayoutdevice.h"

// The X95840 quad digital potentiometer: wipers IVR0-IVR3, read in one page and written one
// wiper per page.
class CVNDEVICES_EXPORT X95840Device : public FixedLayoutDevice
{
    Q_OBJECT

public:
    X95840Device(int busNumber, int busAddress, const QString &name, QObject *parent = nullptr);

    QTextStream &output(QTextStream &stream) override;
    QTextStream &toHtml(QTextStream &stream) override;
};
