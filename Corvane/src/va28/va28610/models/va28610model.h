#pragma once

#include "va27610model.h"
#include "va28610_export.h"

// The VA28-610's configuration: the VA27-610's rows under the unit's own identity.
class VA28610_EXPORT Va28610Model : public Va27610Model
{
    Q_OBJECT

public:
    explicit Va28610Model(QObject *parent = nullptr);
    ~Va28610Model() override;

    QString productDescription() const override;
    QString productModel() const override;
};
