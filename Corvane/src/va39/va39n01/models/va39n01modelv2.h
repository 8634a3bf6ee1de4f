#pragma once

#include "va39n01model.h"
#include "va39n01_export.h"

// The VA39-N01 of the second board revision: the VA39-001 second-revision places and level
// tables.
class VA39N01_EXPORT Va39N01Modelv2 : public Va39N01Model
{
    Q_OBJECT

public:
    explicit Va39N01Modelv2(QObject *parent = nullptr);

    QString memoryDotAddress(const int &row) const override;
    int modelVersion() const override;
    void readModelData(const bool &initial) override;
};
