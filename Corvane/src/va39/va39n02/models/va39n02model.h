#pragma once

#include "va39002model.h"
#include "va39n02_export.h"

// The VA39-N02's configuration: the VA39-002's rows, tables and rules under its own identity.
class VA39N02_EXPORT Va39N02Model : public Va39002Model
{
    Q_OBJECT

public:
    explicit Va39N02Model(QObject *parent = nullptr);

    QString productDescription() const override;
    QString productModel() const override;
};
