#pragma once

#include "vch3070_export.h"
#include "vch3070model.h"

// The night-vision VCH3-070: another model code and description.
class VCH3070_EXPORT Vch3N70Model : public Vch3070Model
{
    Q_OBJECT

public:
    explicit Vch3N70Model(QObject *parent = nullptr);
    ~Vch3N70Model() override;

    QString productDescription() const override;
    QString productModel() const override;
};
