#pragma once

#include "va39060model.h"
#include "va39n60_export.h"

// The VA39-N60's configuration: the VA39-060's rows, tables and rules under its own identity.
class VA39N60_EXPORT Va39N60Model : public Va39060Model
{
    Q_OBJECT

public:
    explicit Va39N60Model(QObject *parent = nullptr);

    QString productDescription() const override;
    QString productModel() const override;
};
