#pragma once

#include "va39n11model.h"
#include "va39n11_export.h"

// The VA39-N11 of the second board revision: the VA39-001 second-revision places and level
// tables. The statics let the second-revision models built on the VA39-N11 do the same.
class VA39N11_EXPORT Va39N11Modelv2 : public Va39N11Model
{
    Q_OBJECT

public:
    explicit Va39N11Modelv2(QObject *parent = nullptr);

    QString memoryDotAddress(const int &row) const override;
    int modelVersion() const override;
    void readModelData(const bool &initial) override;

    static QString _memoryDotAddress(const Va39001Model *model, const int &row);
    static void _readModelData(Va39001Model *model, const bool &initial);
};
