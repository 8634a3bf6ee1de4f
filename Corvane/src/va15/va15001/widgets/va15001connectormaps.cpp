/*
 * Sets up three fixed wiring sheets and the panel that gathers them. A sheet's constructor gives
 * it its own image name and title, and pdfName() answers with the plain form name. The family,
 * folder and revision are the same for all three and are filled in by the panel's init(), not by
 * the constructors. A new sheet therefore needs both its class and a place in the list made there.
 */
#include "va15001connectormaps.h"

namespace {

const QString Va15001SheetFamily = QStringLiteral("va15");
const QString Va15001SheetFolder = QStringLiteral("va15001");
const QString Va15001SheetRevision = QStringLiteral("REV A");

void va15001NameSheet(ConnectorMapWidget *sheet, const QString &name, const QString &title)
{
    sheet->imageName = name;
    sheet->title = title;
}

} // namespace

Va15001ConnectorMap::Va15001ConnectorMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    va15001NameSheet(this, QStringLiteral("connectormap"), QStringLiteral("Connector Map"));
}

QString Va15001ConnectorMap::pdfName() const
{
    return formName();
}

Va15001J1InterConnectMap::Va15001J1InterConnectMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    va15001NameSheet(this, QStringLiteral("j1interconnect"), QStringLiteral("Interconnect"));
}

QString Va15001J1InterConnectMap::pdfName() const
{
    return formName();
}

Va15001InterConnectNotesMap::Va15001InterConnectNotesMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    va15001NameSheet(this, QStringLiteral("notesinterconnect"), QStringLiteral("Interconnect Notes"));
}

QString Va15001InterConnectNotesMap::pdfName() const
{
    return formName();
}

Va15001ConnectorMapPanel::Va15001ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : ConnectorMapPanel(productWidgets, parent)
{
}

Va15001ConnectorMapPanel::~Va15001ConnectorMapPanel() = default;

void Va15001ConnectorMapPanel::init()
{
    // The list is filled and the shared fields set before the base class's init() runs, so that it
    // finds the sheets complete. A second call would append three more.
    connectorMaps << new Va15001ConnectorMap << new Va15001J1InterConnectMap << new Va15001InterConnectNotesMap;
    for (ConnectorMapWidget *sheet : qAsConst(connectorMaps)) {
        sheet->family = Va15001SheetFamily;
        sheet->drawing = Va15001SheetFolder;
        sheet->revision = Va15001SheetRevision;
    }
    ConnectorMapPanel::init();
}
