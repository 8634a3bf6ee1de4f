#pragma once

#include "va38n01_export.h"
#include "va38n01model.h"

// The VA38-N01 of the second board revision: the VA38-001's second-revision places and level
// tables. The statics let a variant's second-revision model chain them.
class VA38N01_EXPORT Va38N01Modelv2 : public Va38N01Model
{
    Q_OBJECT

public:
    explicit Va38N01Modelv2(QObject *parent = nullptr);

    QString memoryDotAddress(const int &row) const override;
    int modelVersion() const override;
    void readModelData(const bool &initial) override;

    static QString _memoryDotAddress(const Va38001Model *model, const int &row);
    static void _readModelData(Va38001Model *model, const bool &initial);
};
