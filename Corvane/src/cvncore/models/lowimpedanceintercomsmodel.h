#pragma once

#include "baseaudiosystemsmodel.h"
#include "cvncore_export.h"

// The table in "corvanedat/lowimpedance-intercoms.csv", one per process, read when first asked for.
class CVNCORE_EXPORT LowImpedanceIntercomsModel : public BaseAudioSystemsModel
{
    Q_OBJECT

public:
    explicit LowImpedanceIntercomsModel(QObject *parent = nullptr);

    static LowImpedanceIntercomsModel *instance();
    static void destroyInstance();

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};
