#pragma once

#include "va16100model.h"

// The second-hardware VA16-100: X9408 potentiometers at other places, its own level tables
// over the first hardware's, and the 36-byte data header. The statics do the work for the
// models of products built on this hardware.
class VA16100_EXPORT Va16100Modelv2 : public Va16100Model
{
    Q_OBJECT

public:
    explicit Va16100Modelv2(QObject *parent = nullptr);
    ~Va16100Modelv2() override;

    QString memoryDotAddress(const int &row) const override;
    int modelVersion() const override;
    void readModelData(const bool &initial) override;

    static QString _memoryDotAddress(const Va16100Model *model, const int &row);
    // The first hardware's tables, then every group of the second hardware's file read over
    // the table of that group; tables of groups the file lacks keep their values.
    static void _readModelData(Va16100Model *model, const bool &initial);
};
