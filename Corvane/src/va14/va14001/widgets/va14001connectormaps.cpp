/*
 * Builds the wiring sheets of both hardware versions and lets each fill its own form. A panel's
 * init() creates its sheets, names their family, drawing and revision, and hands over to
 * ConnectorMapPanel::init(). A sheet's render() first rebuilds its replacements through
 * va14001FillSheet() and then calls ConnectorMapWidget::render(), so the values are read anew each
 * time. The sheets of the second hardware inherit the first's titles but name other pictures and
 * fill in the document number alone.
 */
#include "va14001connectormaps.h"

#include "cvnmodel.h"

namespace {

const QString Va14001DocNoField = QStringLiteral("DOCNO");
// The J1 pins whose texts the sheets with pin fields show.
const int Va14001SheetPins[] = {5, 11, 12};
const QString Va14001Family = QStringLiteral("va14");
const QString Va14001Folder = QStringLiteral("va14001");

// Leaves the replacements as a flat run of name and value pairs, so entries must be added two at a
// time. With connector 1 that gives eight entries: DOCNO and docNo, then 5, 11 and 12, each
// followed by its text. With -1 it gives the first two.
void va14001FillSheet(ConnectorMapWidget *sheet, const QString &docNo, int connector)
{
    // A sheet can be rendered again; without clearing, the pairs of the last run would stay in
    // front of the new ones.
    sheet->replacements.clear();
    sheet->replacements << Va14001DocNoField << docNo;
    // A negative connector marks a sheet that gets no pin texts.
    if (connector < 0)
        return;
    // Without a model the pins still get their pairs, with empty texts, so the number of entries
    // stays the same.
    for (int pin : Va14001SheetPins)
        sheet->replacements << QString::number(pin)
                            << (sheet->model ? sheet->model->connectorText(connector, pin) : QString());
}

// Changes the widgets behind the pointers, not the list. Both panels call it once connectorMaps is
// full, as a sheet appended later would miss these three values.
void va14001NameSheets(const QList<ConnectorMapWidget *> &sheets, const QString &revision)
{
    for (ConnectorMapWidget *sheet : sheets) {
        sheet->family = Va14001Family;
        sheet->drawing = Va14001Folder;
        sheet->revision = revision;
    }
}

} // namespace

Va14001ConnectorMap::Va14001ConnectorMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    title = QStringLiteral("Connector Map");
    imageName = QStringLiteral("connectormap");
}

bool Va14001ConnectorMap::render()
{
    // The map asks for the pin texts under 0; the J1 option sheets use 1 to 4.
    va14001FillSheet(this, connectorDocName(), 0);
    return ConnectorMapWidget::render();
}

Va14001InterConnectNotesMap::Va14001InterConnectNotesMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    title = QStringLiteral("Interconnect Notes");
    imageName = QStringLiteral("notesinterconnect");
}

bool Va14001InterConnectNotesMap::render()
{
    va14001FillSheet(this, connectorDocName(), -1);
    return ConnectorMapWidget::render();
}

Va14001J1Options1InterConnectMap::Va14001J1Options1InterConnectMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    title = QStringLiteral("J1 Options 1 Interconnect");
    imageName = QStringLiteral("j1options1interconnect");
}

bool Va14001J1Options1InterConnectMap::render()
{
    va14001FillSheet(this, connectorDocName(), 1);
    return ConnectorMapWidget::render();
}

Va14001J1Options2InterConnectMap::Va14001J1Options2InterConnectMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    title = QStringLiteral("J1 Options 2 Interconnect");
    imageName = QStringLiteral("j1options2interconnect");
}

bool Va14001J1Options2InterConnectMap::render()
{
    va14001FillSheet(this, connectorDocName(), 2);
    return ConnectorMapWidget::render();
}

Va14001J1Options3InterConnectMap::Va14001J1Options3InterConnectMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    title = QStringLiteral("J1 Options 3 Interconnect");
    imageName = QStringLiteral("j1options3interconnect");
}

bool Va14001J1Options3InterConnectMap::render()
{
    va14001FillSheet(this, connectorDocName(), 3);
    return ConnectorMapWidget::render();
}

Va14001J1Options4InterConnectMap::Va14001J1Options4InterConnectMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    title = QStringLiteral("J1 Options 4 Interconnect");
    imageName = QStringLiteral("j1options4interconnect");
}

bool Va14001J1Options4InterConnectMap::render()
{
    va14001FillSheet(this, connectorDocName(), 4);
    return ConnectorMapWidget::render();
}

Va14001J2InterConnectMap::Va14001J2InterConnectMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    title = QStringLiteral("J2 Interconnect");
    imageName = QStringLiteral("j2interconnect");
}

bool Va14001J2InterConnectMap::render()
{
    va14001FillSheet(this, connectorDocName(), -1);
    return ConnectorMapWidget::render();
}

// The base constructor has already set title and picture; the title stays and the picture is
// replaced.
Va14001ConnectorMapv2::Va14001ConnectorMapv2(QWidget *parent) : Va14001ConnectorMap(parent)
{
    imageName = QStringLiteral("connectormap-v2");
}

// Goes past its direct base to ConnectorMapWidget::render(): Va14001ConnectorMap::render() would
// clear the list and fill it again with the pin texts.
bool Va14001ConnectorMapv2::render()
{
    va14001FillSheet(this, connectorDocName(), -1);
    return ConnectorMapWidget::render();
}

Va14001J1Options1InterConnectMapv2::Va14001J1Options1InterConnectMapv2(QWidget *parent) : Va14001J1Options1InterConnectMap(parent)
{
    imageName = QStringLiteral("j1options1interconnect-v2");
}

// The option sheets of this hardware take interconnectDocName(), where its connector map takes
// connectorDocName(). Calling the direct base here would put the other number and the pin texts
// back.
bool Va14001J1Options1InterConnectMapv2::render()
{
    va14001FillSheet(this, interconnectDocName(), -1);
    return ConnectorMapWidget::render();
}

Va14001J1Options2InterConnectMapv2::Va14001J1Options2InterConnectMapv2(QWidget *parent) : Va14001J1Options2InterConnectMap(parent)
{
    imageName = QStringLiteral("j1options2interconnect-v2");
}

bool Va14001J1Options2InterConnectMapv2::render()
{
    va14001FillSheet(this, interconnectDocName(), -1);
    return ConnectorMapWidget::render();
}

Va14001J1Options3InterConnectMapv2::Va14001J1Options3InterConnectMapv2(QWidget *parent) : Va14001J1Options3InterConnectMap(parent)
{
    imageName = QStringLiteral("j1options3interconnect-v2");
}

bool Va14001J1Options3InterConnectMapv2::render()
{
    va14001FillSheet(this, interconnectDocName(), -1);
    return ConnectorMapWidget::render();
}

Va14001J1Options4InterConnectMapv2::Va14001J1Options4InterConnectMapv2(QWidget *parent) : Va14001J1Options4InterConnectMap(parent)
{
    imageName = QStringLiteral("j1options4interconnect-v2");
}

bool Va14001J1Options4InterConnectMapv2::render()
{
    va14001FillSheet(this, interconnectDocName(), -1);
    return ConnectorMapWidget::render();
}

Va14001ConnectorMapPanel::Va14001ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : ConnectorMapPanel(productWidgets, parent)
{
}

Va14001ConnectorMapPanel::~Va14001ConnectorMapPanel() = default;

void Va14001ConnectorMapPanel::init()
{
    // The sheets are appended to connectorMaps, so a second call would add all seven again.
    connectorMaps << new Va14001ConnectorMap << new Va14001InterConnectNotesMap << new Va14001J1Options1InterConnectMap
                  << new Va14001J1Options2InterConnectMap << new Va14001J1Options3InterConnectMap
                  << new Va14001J1Options4InterConnectMap << new Va14001J2InterConnectMap;
    va14001NameSheets(connectorMaps, QStringLiteral("REV A"));
    ConnectorMapPanel::init();
}

Va14001ConnectorMapPanelv2::Va14001ConnectorMapPanelv2(CvnProductWidgets *productWidgets, QWidget *parent)
    : Va14001ConnectorMapPanel(productWidgets, parent)
{
}

Va14001ConnectorMapPanelv2::~Va14001ConnectorMapPanelv2() = default;

// Does not go through Va14001ConnectorMapPanel::init(), which would append the first hardware's
// seven sheets as well and make twelve in place of five.
void Va14001ConnectorMapPanelv2::init()
{
    connectorMaps << new Va14001ConnectorMapv2 << new Va14001J1Options1InterConnectMapv2
                  << new Va14001J1Options2InterConnectMapv2 << new Va14001J1Options3InterConnectMapv2
                  << new Va14001J1Options4InterConnectMapv2;
    va14001NameSheets(connectorMaps, QStringLiteral("REV C"));
    ConnectorMapPanel::init();
}
