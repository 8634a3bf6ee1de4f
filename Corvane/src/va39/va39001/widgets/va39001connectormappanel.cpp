/*
 * Creates the wiring sheets and stamps each with the product folder and its drawing revision
 * before the base panel takes over the finished list.
 */
#include "va39001connectormappanel.h"

#include "va39001connectormaps.h"

namespace
{

const QString ProductFolder = QStringLiteral("va39001");
// The connector drawings and the interconnect notes are at one revision, the rest at the next.
const int FirstRevCSheet = 4;
const QString RevB = QStringLiteral("REV B");
const QString RevC = QStringLiteral("REV C");

} // namespace

Va39001ConnectorMapPanel::Va39001ConnectorMapPanel(CvnProductWidgets *productWidgets,
                                                   QWidget *parent)
    : ConnectorMapPanel(productWidgets, parent)
{
}

Va39001ConnectorMapPanel::~Va39001ConnectorMapPanel() = default;

void Va39001ConnectorMapPanel::init()
{
    // A sheet's place here is its row in the list and also decides its revision below, so
    // inserting or moving one changes both.
    connectorMaps << new Va39001P1ConnectorMap(this) << new Va39001P2ConnectorMap(this)
                  << new Va39001P3ConnectorMap(this) << new Va39001NotesConnectorMap(this)
                  << new Va39001J1ConnectorMap(this) << new Va39001J2ConnectorMap(this)
                  << new Va39001J3ConnectorMap(this) << new Va39001OptionsConnectorMap(this);
    for (int i = 0; i < connectorMaps.size(); ++i) {
        ConnectorMapWidget *sheet = connectorMaps.at(i);
        sheet->drawing = ProductFolder;
        // Indexes 0 to 3 (P1, P2, P3, notes) get REV B; 4 to 7 (J1, J2, J3, options) get REV C.
        sheet->revision = i < FirstRevCSheet ? RevB : RevC;
    }
    ConnectorMapPanel::init();
}
