/*
 * Adds the J3 options sheet to the VRX-001's connector sheets and points them all at the VRX-002's
 * folder. The base init() supplies its sheets first, and the new one takes its family from the
 * first of them.
 */
#include "vrx002panels.h"

namespace {

const QString Vrx002SheetFolder = QStringLiteral("vrx002");
const QString Vrx002J3Revision = QStringLiteral("REV A");

} // namespace

Vrx002_J3Options::Vrx002_J3Options(QWidget *parent)
    : Va39001OptionsConnectorMap(parent)
{
    title = QStringLiteral("J3 Interconnect Options");
    imageName = QStringLiteral("j3optionsinterconnect");
}

Vrx002ConnectorMapPanel::Vrx002ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Vrx001ConnectorMapPanel(productWidgets, parent)
{
}

Vrx002ConnectorMapPanel::~Vrx002ConnectorMapPanel() = default;

void Vrx002ConnectorMapPanel::init()
{
    Vrx001ConnectorMapPanel::init();
    auto *j3 = new Vrx002_J3Options(this);
    j3->revision = Vrx002J3Revision;
    if (!connectorMaps.isEmpty())
        j3->family = connectorMaps.first()->family;
    connectorMaps << j3;
    addConnectorMap(j3);
    // Runs after the append so that the new sheet gets the folder too.
    for (ConnectorMapWidget *sheet : qAsConst(connectorMaps))
        sheet->drawing = Vrx002SheetFolder;
}
