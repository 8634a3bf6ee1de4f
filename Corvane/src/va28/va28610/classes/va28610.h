#pragma once

#include "va27610.h"
#include "va28610_export.h"

// The VA28-610 dual USB-C charger and Bluetooth unit: a VA27-610 with its own identity,
// settings page and sheets.
class VA28610_EXPORT Va28610 : public Va27610
{
    Q_OBJECT

public:
    Va28610();
    ~Va28610() override;

    CvnProduct *create() override;
    void createModel() override;
    void createPanel(const int &index) override;
    ConnectorMapPanel *connectorMapPanel() const override;
};
