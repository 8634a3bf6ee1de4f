#pragma once

#include "va39n22model.h"
#include "va39n22_export.h"

// The VA39-N22 of the second board revision: the VA39-002 second-revision places and level
// tables, with the call alert's level on the second alert's second-revision potentiometer.
class VA39N22_EXPORT Va39N22Modelv2 : public Va39N22Model
{
    Q_OBJECT

public:
    explicit Va39N22Modelv2(QObject *parent = nullptr);

    QString memoryDotAddress(const int &row) const override;
    int modelVersion() const override;
    void readModelData(const bool &initial) override;

    static QString _memoryDotAddress(const Va39001Model *model, const int &row);
    static void _readModelData(Va39001Model *model, const bool &initial);
};
