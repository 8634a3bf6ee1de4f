#pragma once

#include "va39070model.h"
#include "va39070_export.h"

// The VA39-070 of the second board revision: the VA39-N11 second-revision places and level
// tables, then the VA39-070's second-revision level tables.
class VA39070_EXPORT Va39070Modelv2 : public Va39070Model
{
    Q_OBJECT

public:
    static constexpr const char *Va39070LevelTableFileV2 = "va39070/va39070-v2.dat";

    explicit Va39070Modelv2(QObject *parent = nullptr);

    QString memoryDotAddress(const int &row) const override;
    int modelVersion() const override;
    void readModelData(const bool &initial) override;

    static QString _memoryDotAddress(const Va39001Model *model, const int &row);
    static void _readModelData(Va39001Model *model, const bool &initial);
};
