/*
 * Fills the panel with four connector sheets followed by four interconnect sheets and marks each
 * with the same drawing identity. The base init comes last, so it finds the list complete.
 */
#include "va38r62aconnectormappanel.h"

#include "va38r62aconnectormaps.h"

Va38R62AConnectorMapPanel::Va38R62AConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : ConnectorMapPanel(productWidgets, parent)
{
}

Va38R62AConnectorMapPanel::~Va38R62AConnectorMapPanel() = default;

void Va38R62AConnectorMapPanel::init()
{
    connectorMaps << new Va38R62AcmSheet1 << new Va38R62AcmSheet2 << new Va38R62AcmSheet3 << new Va38R62AcmSheet4
                  << new Va38R62AicSheet1 << new Va38R62AicSheet2 << new Va38R62AicSheet3 << new Va38R62AicSheet4;
    // qAsConst keeps the loop from detaching the shared list.
    for (ConnectorMapWidget *sheet : qAsConst(connectorMaps)) {
        sheet->family = QStringLiteral("va38");
        sheet->drawing = QStringLiteral("va38r62a");
        sheet->revision = QStringLiteral("REV A");
    }
    ConnectorMapPanel::init();
}
