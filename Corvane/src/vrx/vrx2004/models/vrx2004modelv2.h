#pragma once

#include "vrx2004model.h"
#include "vrx2004_export.h"

// The VRX2-004's second hardware version: the VRX2-001 second version's addresses and level
// tables under the VRX2-004's headers.
class VRX2004_EXPORT Vrx2004Modelv2 : public Vrx2004Model
{
    Q_OBJECT

public:
    explicit Vrx2004Modelv2(QObject *parent = nullptr);

    QString memoryDotAddress(const int &row) const override;
    int modelVersion() const override;
    void readModelData(const bool &initial) override;

    static QString _memoryDotAddress(const Vrx2001Model *model, const int &row);
    static void _readModelData(Vrx2001Model *model, const bool &initial);
};
