/*
 * Supplies the VA15-805 wiring sheets and the panel that shows them. Each sheet's constructor sets
 * a title and a form image, and its render() looks up the document number, puts it into the
 * replacements and hands over to ConnectorMapWidget::render(). The panel's init() creates the four
 * sheets, gives them the same family, drawing and revision, and then lets the base panel
 * initialise.
 */
#include "va15805connectormaps.h"

namespace {

const QString Va15805DocNoField = QStringLiteral("DOCNO");

void va15805FillSheet(ConnectorMapWidget *sheet, const QString &docNo)
{
    // The list alternates field name and value, here DOCNO and then the number. Clearing it first
    // keeps a repeated render() from piling up further pairs.
    sheet->replacements.clear();
    sheet->replacements << Va15805DocNoField << docNo;
}

void va15805NameSheet(ConnectorMapWidget *sheet, const char *title, const char *form)
{
    sheet->title = QString::fromLatin1(title);
    sheet->imageName = QString::fromLatin1(form);
}

} // namespace

Va15805ConnectorMap::Va15805ConnectorMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    va15805NameSheet(this, "Connector Map", "connectormap");
}

bool Va15805ConnectorMap::render()
{
    // Fetched on each render rather than in the constructor, so the sheet carries the number that
    // is current when it is drawn.
    va15805FillSheet(this, connectorDocName());
    return ConnectorMapWidget::render();
}

Va15805InterConnectSheet1Map::Va15805InterConnectSheet1Map(QWidget *parent) : ConnectorMapWidget(parent)
{
    va15805NameSheet(this, "Interconnect Sheet1", "interconnect_sheet1");
}

bool Va15805InterConnectSheet1Map::render()
{
    va15805FillSheet(this, interconnectDocName());
    return ConnectorMapWidget::render();
}

Va15805InterConnectSheet2Map::Va15805InterConnectSheet2Map(QWidget *parent) : ConnectorMapWidget(parent)
{
    va15805NameSheet(this, "Interconnect Sheet2", "interconnect_sheet2");
}

bool Va15805InterConnectSheet2Map::render()
{
    va15805FillSheet(this, interconnectDocName());
    return ConnectorMapWidget::render();
}

Va15805InterConnectSheet3Map::Va15805InterConnectSheet3Map(QWidget *parent) : ConnectorMapWidget(parent)
{
    va15805NameSheet(this, "Interconnect Sheet3", "interconnect_sheet3");
}

bool Va15805InterConnectSheet3Map::render()
{
    va15805FillSheet(this, interconnectDocName());
    return ConnectorMapWidget::render();
}

Va15805ConnectorMapPanel::Va15805ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : ConnectorMapPanel(productWidgets, parent)
{
}

Va15805ConnectorMapPanel::~Va15805ConnectorMapPanel() = default;

void Va15805ConnectorMapPanel::init()
{
    connectorMaps << new Va15805ConnectorMap << new Va15805InterConnectSheet1Map << new Va15805InterConnectSheet2Map
                  << new Va15805InterConnectSheet3Map;
    // The shared details are set before the base init() runs, so a sheet added to the list above
    // gets them too.
    for (ConnectorMapWidget *sheet : connectorMaps) {
        sheet->family = QStringLiteral("va15");
        sheet->drawing = QStringLiteral("va15805");
        sheet->revision = QStringLiteral("REV A");
    }
    ConnectorMapPanel::init();
}
