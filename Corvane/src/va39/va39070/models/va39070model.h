#pragma once

#include "va39n70model.h"
#include "va39070_export.h"

// The VA39-070's configuration: the VA39-N70's, under its own name and with its own level tables.
class VA39070_EXPORT Va39070Model : public Va39N70Model
{
    Q_OBJECT

public:
    static constexpr const char *Va39070LevelTableFile = "va39070/va39070.dat";

    explicit Va39070Model(QObject *parent = nullptr);

    QString productDescription() const override;
    QString productModel() const override;

protected:
    QString variantLevelTableFile() const override;
};
