/*
 * Fills the connector map panel with the second-version VA14-001's five sheets and renames them
 * for this unit. The order matters: init builds the list, nameSheets relabels what is in it, and
 * only then does the base init run.
 */
#include "va27610connectormappanel.h"

Va27610ConnectorMapPanel::Va27610ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Va14001ConnectorMapPanelv2(productWidgets, parent)
{
}

Va27610ConnectorMapPanel::~Va27610ConnectorMapPanel() = default;

void Va27610ConnectorMapPanel::init()
{
    connectorMaps << new Va14001ConnectorMapv2 << new Va14001J1Options1InterConnectMapv2
                  << new Va14001J1Options2InterConnectMapv2 << new Va14001J1Options3InterConnectMapv2
                  << new Va14001J1Options4InterConnectMapv2;
    nameSheets(QStringLiteral("Va27"), QStringLiteral("VA27610"));
    // The sheets are complete: the base's own list would come on top of them.
    ConnectorMapPanel::init();
}

void Va27610ConnectorMapPanel::nameSheets(const QString &family, const QString &folder)
{
    for (int p = 0; p < connectorMaps.size(); ++p) {
        ConnectorMapWidget *sheet = connectorMaps.at(p);
        sheet->family = family;
        sheet->drawing = folder;
        sheet->revision = QStringLiteral("REV A");
        // Names follow list position: 0 is the connector sheet and keeps its own title, while 1 to
        // 4 become interconnectsheet1 to interconnectsheet4. Reordering the list in init would put
        // the wrong name on a sheet.
        if (p == 0) {
            sheet->imageName = QStringLiteral("connectorsheet1");
        } else {
            sheet->imageName = QStringLiteral("interconnectsheet%1").arg(p);
            sheet->title = QStringLiteral("Interconnect Sheet%1").arg(p);
        }
    }
}
