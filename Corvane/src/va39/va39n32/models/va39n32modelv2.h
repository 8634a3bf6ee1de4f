#pragma once

#include "va39n32model.h"
#include "va39n32_export.h"

// The VA39-N32 of the second board revision: the VA39-002 second-revision places and level
// tables, with the RT selections and the RT names in places of their own.
class VA39N32_EXPORT Va39N32Modelv2 : public Va39N32Model
{
    Q_OBJECT

public:
    explicit Va39N32Modelv2(QObject *parent = nullptr);

    QString memoryDotAddress(const int &row) const override;
    int modelVersion() const override;
    void readModelData(const bool &initial) override;

    static QString _memoryDotAddress(const Va39001Model *model, const int &row);
    static void _readModelData(Va39001Model *model, const bool &initial);
};
