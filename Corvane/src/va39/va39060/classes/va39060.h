#pragma once

#include "cvnproduct.h"
#include "va39060_export.h"

class FrontPanel;

// The VA39-060 expander: five AUX transceivers added to an installation. A product of its own on
// the framework, which takes only the VA39-001's second-revision bus interface. Its panel ids,
// rows and virtuals are the interface of the products derived from it.
class VA39060_EXPORT Va39060 : public CvnProduct
{
    Q_OBJECT

public:
    // Panel ids (and list positions).
    enum PanelIds {
        SetupPanelId = 0,
        FrontPanelId = 1,
        RtsPanelId = 2,
        RxvrsPanelId = 3,
        TxvrsPanelId = 4,
        SideTonesPanelId = 5,
        AudioMutePanelId = 6,
        LightingPanelId = 7,
        ConnectorMapPanelId = 8,
        PanelCount = 9
    };

    // The I/O expander whose user memory keeps the copies of the potentiometer levels, from
    // its first register on.
    static constexpr int ProxyBus = 1;
    static constexpr int ProxyAddress = 0xAA;
    static constexpr int FirstProxyRegister = 0;

    Va39060();
    ~Va39060() override;

    CvnProduct *create() override;
    void createModel() override;
    void createWidgets() override;
    void createProductInterface() override;
    void createPanel(const int &index) override;
    int panelCount() override;
    void createFields() override;
    ConnectorMapPanel *connectorMapPanel() const override;

    virtual FrontPanel *frontPanel() const;
};
