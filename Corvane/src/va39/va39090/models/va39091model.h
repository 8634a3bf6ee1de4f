#pragma once

#include "va39090model.h"
#include "va39090_export.h"

// The VA39-091: the VA39-090 under its own model code, showing the VA39-090's picture.
class VA39090_EXPORT Va39091Model : public Va39090Model
{
    Q_OBJECT

public:
    explicit Va39091Model(QObject *parent = nullptr);

    QString productDescription() const override;
    QString productModel() const override;
    QString renderingPixMapName() const override;
};
