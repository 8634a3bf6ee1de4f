#pragma once

#include "va12001model.h"
#include "va12070_export.h"

// The VA12-070: the VA12-001's rows, memory map and level tables under its own model code.
class VA12070_EXPORT Va12070Model : public Va12001Model
{
    Q_OBJECT

public:
    explicit Va12070Model(QObject *parent = nullptr);
    ~Va12070Model() override;

    QString productDescription() const override;
    QString productModel() const override;
};
