#pragma once

#include "connectormappanel.h"
#include "va39r04_export.h"

// The VA39-R04's fifteen sheets: the P1, P2 and P3 connector maps and the interconnect sheets,
// the J1 and J2 ones in each of the three modes of operation.
class VA39R04_EXPORT Va39r04ConnectorMapPanel : public ConnectorMapPanel
{
    Q_OBJECT

public:
    explicit Va39r04ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~Va39r04ConnectorMapPanel() override;

    void init() override;
};
