#pragma once

#include "va39001model.h"
#include "va39n01_export.h"

// The VA39-N01's configuration: the VA39-001's rows, tables and rules under its own identity.
class VA39N01_EXPORT Va39N01Model : public Va39001Model
{
    Q_OBJECT

public:
    explicit Va39N01Model(QObject *parent = nullptr);

    QString productDescription() const override;
    QString productModel() const override;
};
