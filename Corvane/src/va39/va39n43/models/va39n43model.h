#pragma once

#include "va39043model.h"
#include "va39n43_export.h"

// The VA39-N43's configuration: the VA39-043's rows, tables and rules under its own identity.
class VA39N43_EXPORT Va39N43Model : public Va39043Model
{
    Q_OBJECT

public:
    explicit Va39N43Model(QObject *parent = nullptr);

    QString productDescription() const override;
    QString productModel() const override;
};
