#pragma once

#include "va39r03model.h"
#include "va39r03_export.h"

// The VA39-R03 of the second board revision: the VA39-001 second-revision places with the two
// mode rows in the expander's memory, and the ICS-to-microphone levels from a file of its own.
class VA39R03_EXPORT Va39R03Modelv2 : public Va39R03Model
{
    Q_OBJECT

public:
    static constexpr const char *LevelTableFileV2 = "va39r03/va39r03-v2.dat";

    explicit Va39R03Modelv2(QObject *parent = nullptr);

    QString memoryDotAddress(const int &row) const override;
    int modelVersion() const override;
    void readModelData(const bool &initial) override;

    // The VA39-001 second-revision place of the row, or the second-revision place of a row this
    // model adds.
    static QString _memoryDotAddress(const Va39001Model *model, const int &row);
    // The VA39-001 second-revision level tables, then the ICS-to-microphone levels of this revision.
    static void _readModelData(Va39001Model *model, const bool &initial);
};
