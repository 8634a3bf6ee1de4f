/*
 * Sets up four wiring sheets for the connector map page. Each of the three sheets defined here
 * gives its image name and title in its constructor and uses its form name as its PDF name. The
 * panel's init() puts them after the VA15-001 sheet, then gives all four the same family, folder
 * and revision.
 */
#include "va15bt1connectormaps.h"

namespace {

const QString Va15BT1SheetFamily = QStringLiteral("va15");
const QString Va15BT1SheetFolder = QStringLiteral("va15bt1");
const QString Va15BT1SheetRevision = QStringLiteral("REV A");

void va15bt1NameSheet(ConnectorMapWidget *sheet, const QString &name, const QString &title)
{
    sheet->imageName = name;
    sheet->title = title;
}

} // namespace

Va15BT1J2J3InterConnectMap::Va15BT1J2J3InterConnectMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    va15bt1NameSheet(this, QStringLiteral("j2j3interconnect"), QStringLiteral("J2 and J3 Interconnect"));
}

QString Va15BT1J2J3InterConnectMap::pdfName() const
{
    return formName();
}

Va15BT1CellOptionsMap::Va15BT1CellOptionsMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    va15bt1NameSheet(this, QStringLiteral("optionscellinterconnect"), QStringLiteral("Cell Interconnect Options"));
}

QString Va15BT1CellOptionsMap::pdfName() const
{
    return formName();
}

Va15BT1MusicOptionsMap::Va15BT1MusicOptionsMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    va15bt1NameSheet(this, QStringLiteral("optionsmusicinterconnect"), QStringLiteral("Music Interconnect Options"));
}

QString Va15BT1MusicOptionsMap::pdfName() const
{
    return formName();
}

Va15BT1ConnectorMapPanel::Va15BT1ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Va15001ConnectorMapPanel(productWidgets, parent)
{
}

Va15BT1ConnectorMapPanel::~Va15BT1ConnectorMapPanel() = default;

void Va15BT1ConnectorMapPanel::init()
{
    // The order of this list puts the VA15-001 sheet first.
    connectorMaps << new Va15001ConnectorMap << new Va15BT1J2J3InterConnectMap << new Va15BT1CellOptionsMap
                  << new Va15BT1MusicOptionsMap;
    // The VA15-001 sheet, too, shows the form of this product's folder.
    for (ConnectorMapWidget *sheet : qAsConst(connectorMaps)) {
        sheet->family = Va15BT1SheetFamily;
        sheet->drawing = Va15BT1SheetFolder;
        sheet->revision = Va15BT1SheetRevision;
    }
    // Runs last, when the list and the sheets' fields are filled. It calls ConnectorMapPanel
    // directly, passing over the immediate base Va15001ConnectorMapPanel.
    ConnectorMapPanel::init();
}
