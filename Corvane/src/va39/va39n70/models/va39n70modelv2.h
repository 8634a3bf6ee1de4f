#pragma once

#include "va39n70model.h"
#include "va39n70_export.h"

// The VA39-N70 of the second board revision: the VA39-N11 second-revision places and level
// tables, then the VA39-N70's second-revision level tables.
class VA39N70_EXPORT Va39N70Modelv2 : public Va39N70Model
{
    Q_OBJECT

public:
    static constexpr const char *VariantLevelTableFileV2 = "va39n70/va39n70-v2.dat";

    explicit Va39N70Modelv2(QObject *parent = nullptr);

    QString memoryDotAddress(const int &row) const override;
    int modelVersion() const override;
    void readModelData(const bool &initial) override;

    static QString _memoryDotAddress(const Va39001Model *model, const int &row);
    static void _readModelData(Va39001Model *model, const bool &initial);
};
