#pragma once

#include "vrx2001model.h"
#include "vrx2001_export.h"

// The VRX2-001's second hardware version: X9408 wipers at other places, the control head bytes
// beside the RT bytes, and the level tables of those wipers from a second file.
class VRX2001_EXPORT Vrx2001Modelv2 : public Vrx2001Model
{
    Q_OBJECT

public:
    explicit Vrx2001Modelv2(QObject *parent = nullptr);

    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QString memoryDotAddress(const int &row) const override;
    int modelVersion() const override;
    void readModelData(const bool &initial) override;

    // For the second-version models of the derived products.
    static QString _memoryDotAddress(const Vrx2001Model *model, const int &row);
    static void _readModelData(Vrx2001Model *model, const bool &initial);
};
