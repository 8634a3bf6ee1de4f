#pragma once

#include "va39r04model.h"
#include "va39r04_export.h"

// The VA39-R04 of the second board revision: the VA39-001 second-revision places and level
// tables with the R04's own rows moved, and the ICS levels from a file of its own. The statics
// let the second-revision models built on the VA39-R04 make the same changes.
class VA39R04_EXPORT Va39R04Modelv2 : public Va39R04Model
{
    Q_OBJECT

public:
    static constexpr const char *LevelTableFileV2 = "va39r04/va39r04-v2.dat";

    explicit Va39R04Modelv2(QObject *parent = nullptr);

    QString memoryDotAddress(const int &row) const override;
    int modelVersion() const override;
    void readModelData(const bool &initial) override;

    static QString _memoryDotAddress(const Va39001Model *model, const int &row);
    static void _readModelData(Va39001Model *model, const bool &initial);
};
