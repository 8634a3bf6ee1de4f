#pragma once

#include "vrx2001model.h"
#include "vrx2004_export.h"

// The VRX2-004: a VRX2-001 without the aural message generator. Its message rows stay in the
// model (and in data files, under their marked names) but cannot be edited.
class VRX2004_EXPORT Vrx2004Model : public Vrx2001Model
{
    Q_OBJECT

public:
    explicit Vrx2004Model(QObject *parent = nullptr);

    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QString productModel() const override;

    static constexpr int FirstMessageRow = 213;
    static constexpr int LastMessageSettingRow = 231;
    static constexpr int LastMessageRow = 234;
};
