#pragma once

#include "va39n02model.h"
#include "va39n02_export.h"

// The VA39-N02 of the second board revision: the VA39-002 second-revision places and level
// tables.
class VA39N02_EXPORT Va39N02Modelv2 : public Va39N02Model
{
    Q_OBJECT

public:
    explicit Va39N02Modelv2(QObject *parent = nullptr);

    QString memoryDotAddress(const int &row) const override;
    int modelVersion() const override;
    void readModelData(const bool &initial) override;

    static QString _memoryDotAddress(const Va39001Model *model, const int &row);
    static void _readModelData(Va39001Model *model, const bool &initial);
};
