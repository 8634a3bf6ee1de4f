#pragma once

#include "va38001model.h"
#include "va38n01_export.h"

// The VA38-N01's configuration: the VA38-001's rows, keys, addresses and texts under its own
// model code.
class VA38N01_EXPORT Va38N01Model : public Va38001Model
{
    Q_OBJECT

public:
    explicit Va38N01Model(QObject *parent = nullptr);
    ~Va38N01Model() override;

    QString productDescription() const override;
    QString productModel() const override;
};
