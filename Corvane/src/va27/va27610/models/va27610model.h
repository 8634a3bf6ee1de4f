#pragma once

#include "va14001modelv2.h"
#include "va27610_export.h"

// The VA27-610's configuration: the 27 rows of the second-version VA14-001 with its level
// tables; the unit has no serial port to set, so row 4 is locked.
class VA27610_EXPORT Va27610Model : public Va14001Modelv2
{
    Q_OBJECT

public:
    explicit Va27610Model(QObject *parent = nullptr);
    ~Va27610Model() override;

    Qt::ItemFlags flags(const QModelIndex &index) const override;
    int modelVersion() const override;
    QString productDescription() const override;
    QString productModel() const override;
};
