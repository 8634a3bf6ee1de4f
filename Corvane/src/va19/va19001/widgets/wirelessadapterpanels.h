#pragma once

#include "connectormappanel.h"
#include "connectormapwidget.h"
#include "va19001_export.h"

class CvnWidget;
class QLabel;
class SectionPanel;

namespace WirelessAdapterPanels {

// The name column of the settings panels' controls.
constexpr int NameLabelWidth = 175;

// Adds a titled box to the panel's layout: the label (may be null) above the control. A box
// with a label lets the control take the room.
VA19001_EXPORT void addBox(SectionPanel *panel, const QString &title, const QString &objectName, QLabel *label,
                           CvnWidget *control);

} // namespace WirelessAdapterPanels

// A map page that shows its installed form as it is: the same document for every unit.
class VA19001_EXPORT WirelessAdapterMapPage : public ConnectorMapWidget
{
    Q_OBJECT

public:
    WirelessAdapterMapPage(const QString &pageTitle, const QString &pageName, QWidget *parent = nullptr);
    QString pdfName() const override;
};

// The connector map and the interconnect of a wireless adapter, from the product's folder.
class VA19001_EXPORT WirelessAdapterConnectorMapPanel : public ConnectorMapPanel
{
    Q_OBJECT

public:
    WirelessAdapterConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent = nullptr);
    ~WirelessAdapterConnectorMapPanel() override;

protected:
    // Gives the listed pages the product folder and revision, then lays them out.
    void initPages(const QString &productFolder);
};
