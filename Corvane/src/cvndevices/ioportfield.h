#pragma once

#include "cvndevices_export.h"
#include "field.h"

// The port byte of an I/O expander; its configuration is the port's pull-up byte.
class CVNDEVICES_EXPORT IoPortField : public Field
{
    Q_OBJECT

public:
    // Also puts the row's pull-up byte into the device's first pull-up enable byte.
    IoPortField(QAbstractItemModel *model, int row, Device *device, QObject *parent = nullptr);

    void mapToEmbeddedData() override;
    void mapFromEmbeddedData() override;
    QString memoryConfigToString() const override;
    bool isChanged() const override;
};
