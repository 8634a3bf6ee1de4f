#pragma once

#include "va38002_export.h"
#include "va38002model.h"

// The VA38-002 of the second board revision: the VA38-044's second-revision places, with the
// unswitched receiver's rows moved too. The statics let a variant's second revision chain them.
class VA38002_EXPORT Va38002Modelv2 : public Va38002Model
{
    Q_OBJECT

public:
    explicit Va38002Modelv2(QObject *parent = nullptr);

    QString memoryDotAddress(const int &row) const override;
    int modelVersion() const override;
    void readModelData(const bool &initial) override;

    static QString _memoryDotAddress(const Va38001Model *model, const int &row);
    static void _readModelData(Va38001Model *model, const bool &initial);
};
