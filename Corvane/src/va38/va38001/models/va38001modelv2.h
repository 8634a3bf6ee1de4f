#pragma once

#include "va38001model.h"
#include "va38001_export.h"

// The VA38-001 of the second board revision: the same rows, rules and data-file keys, with the
// radio assignments and the potentiometer wipers on other chips and some level tables from a
// second file. The statics let the variants' second-revision models make the same changes.
class VA38001_EXPORT Va38001Modelv2 : public Va38001Model
{
    Q_OBJECT

public:
    static constexpr const char *LevelTableFileV2 = "va38001/va38001-v2.dat";

    explicit Va38001Modelv2(QObject *parent = nullptr);

    QString memoryDotAddress(const int &row) const override;
    int modelVersion() const override;
    void readModelData(const bool &initial) override;

    // The VA38-001 address of the row, moved where the second revision keeps it.
    static QString _memoryDotAddress(const Va38001Model *model, const int &row);
    // The VA38-001 level tables, then the groups of the second file over them.
    static void _readModelData(Va38001Model *model, const bool &initial);
};
