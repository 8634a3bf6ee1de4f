/*
 * Fills the inherited connectorMaps list with the VA17-001's sheets, then gives each one the
 * family, drawing and revision that locate its form.
 */
#include "va17001connectormappanel.h"

#include "va17001connectormaps.h"

Va17001ConnectorMapPanel::Va17001ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : ConnectorMapPanel(productWidgets, parent)
{
}

void Va17001ConnectorMapPanel::init()
{
    connectorMaps << new Va17001P1ConnectorMap << new Va17001P2ConnectorMap << new Va17001NotesConnectorMap
                  << new Va17001J1InterConnectMap << new Va17001J2InterConnectMap << new Va17001OptionsConnectorMap;
    for (ConnectorMapWidget *sheet : qAsConst(connectorMaps)) {
        // The forms and the generated sheets live in the product's folder.
        sheet->family = QStringLiteral("va17");
        sheet->drawing = QStringLiteral("va17001");
        sheet->revision = QStringLiteral("REV C");
    }
    // The base init comes last because it lists the sheets, so connectorMaps must be complete by
    // then.
    ConnectorMapPanel::init();
}
