#pragma once

#include "va39002model.h"
#include "va39002_export.h"

// The VA39-002 of the second board revision: the VA39-001 second-revision places and level tables,
// the button legends one place lower and no places for the unused rows. The statics let the
// second-revision models built on the VA39-002 make the same changes.
class VA39002_EXPORT Va39002Modelv2 : public Va39002Model
{
    Q_OBJECT

public:
    explicit Va39002Modelv2(QObject *parent = nullptr);

    QString memoryDotAddress(const int &row) const override;
    int modelVersion() const override;
    void readModelData(const bool &initial) override;

    // The VA39-001 second-revision place of the row, replaced for the rows the VA39-002 moves.
    static QString _memoryDotAddress(const Va39001Model *model, const int &row);
    // The VA39-001 second-revision level tables.
    static void _readModelData(Va39001Model *model, const bool &initial);
};
