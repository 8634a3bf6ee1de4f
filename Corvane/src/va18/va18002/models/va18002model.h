#pragma once

#include "va15001model.h"
#include "va18002_export.h"

// The VA18-002 radio interface panel: the VA15-001 configuration under its own product code,
// with the pin texts of its P7 connector.
class VA18002_EXPORT Va18002Model : public Va15001Model
{
    Q_OBJECT

public:
    // Pins of the P7 connector sheet.
    enum { P7PinCount = 10 };

    explicit Va18002Model(QObject *parent = nullptr);
    ~Va18002Model() override;

    QString productDescription() const override;
    QString productModel() const override;
    QString connectorText(const int &sheet, const int &pin) const override;
};
