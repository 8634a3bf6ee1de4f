#pragma once

#include "va38044model.h"
#include "va38044_export.h"

// The VA38-044 of the second board revision: the VA38-001's second-revision places, with the
// rotated COM3 to COM5 levels. The statics let a variant's second-revision model chain them.
class VA38044_EXPORT Va38044Modelv2 : public Va38044Model
{
    Q_OBJECT

public:
    explicit Va38044Modelv2(QObject *parent = nullptr);

    QString memoryDotAddress(const int &row) const override;
    int modelVersion() const override;
    void readModelData(const bool &initial) override;

    static QString _memoryDotAddress(const Va38001Model *model, const int &row);
    static void _readModelData(Va38001Model *model, const bool &initial);
};
