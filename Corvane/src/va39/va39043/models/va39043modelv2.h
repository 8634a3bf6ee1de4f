#pragma once

#include "va39043model.h"
#include "va39043_export.h"

// The VA39-043 of the second board revision: the VA39-001 second-revision places and level
// tables, with the receive levels of rows 40 and 43 on the wipers the VA39-043 wires them to.
class VA39043_EXPORT Va39043Modelv2 : public Va39043Model
{
    Q_OBJECT

public:
    explicit Va39043Modelv2(QObject *parent = nullptr);

    QString memoryDotAddress(const int &row) const override;
    int modelVersion() const override;
    void readModelData(const bool &initial) override;

    // The VA39-001 second-revision place of the row, with rows 40 and 43 exchanged back.
    static QString _memoryDotAddress(const Va39001Model *model, const int &row);
    // The VA39-001 second-revision level tables.
    static void _readModelData(Va39001Model *model, const bool &initial);
};
