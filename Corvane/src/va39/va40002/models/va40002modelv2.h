#pragma once

#include "va40002_export.h"
#include "va40002model.h"

// The VA40-002 of the second board revision: the VA39-002 second-revision places and level tables,
// with the emergency-selection pins where the first revision has them and this product's own
// second-revision level-table file. The statics let the variants built on it do the same.
class VA40002_EXPORT Va40002Modelv2 : public Va40002Model
{
    Q_OBJECT

public:
    static constexpr const char *LevelTableFileV2 = "va40002/va40002-v2.dat";

    explicit Va40002Modelv2(QObject *parent = nullptr);

    QString memoryDotAddress(const int &row) const override;
    int modelVersion() const override;
    void readModelData(const bool &initial) override;

    static QString _memoryDotAddress(const Va39001Model *model, const int &row);
    static void _readModelData(Va39001Model *model, const bool &initial);
};
