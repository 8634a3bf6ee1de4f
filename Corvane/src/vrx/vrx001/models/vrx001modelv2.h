#pragma once

#include "vrx001model.h"
#include "vrx001_export.h"

// The VRX-001 of the second hardware version: the VA39-002 second-version places with the VRX-001's
// own moves, and the direct receive levels from a file of its own. The statics let the
// second-version models built on the VRX-001 make the same changes.
class VRX001_EXPORT Vrx001Modelv2 : public Vrx001Model
{
    Q_OBJECT

public:
    static constexpr const char *LevelTableFileV2 = "vrx001/vrx001-v2.dat";

    explicit Vrx001Modelv2(QObject *parent = nullptr);

    QString memoryDotAddress(const int &row) const override;
    int modelVersion() const override;
    void readModelData(const bool &initial) override;

    // The VA39-002 second-version place of the row, replaced for the rows the VRX-001 moves.
    static QString _memoryDotAddress(const Vrx001Model *model, const int &row);
    // The VA39-002 second-version level tables, then the direct receive levels of this version.
    static void _readModelData(Vrx001Model *model, const bool &initial);
};
