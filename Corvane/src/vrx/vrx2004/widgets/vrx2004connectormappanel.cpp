/*
 * Builds the twelve drawing sheets shown for a product and stamps each with the drawing set it
 * belongs to. The sheets are held in the inherited connectorMaps and made with the panel as
 * parent. The derived panel reuses the same sheets and overwrites only their stamp.
 */
#include "vrx2004connectormappanel.h"

#include "vrx2004connectormaps.h"

namespace {

void vrx2004SetDrawing(const QList<ConnectorMapWidget *> &sheets, const QString &drawing, const QString &revision)
{
    for (ConnectorMapWidget *sheet : sheets) {
        sheet->family = QStringLiteral("vrx2");
        sheet->drawing = drawing;
        sheet->revision = revision;
    }
}

} // namespace

Vrx2004ConnectorMapPanel::Vrx2004ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : ConnectorMapPanel(productWidgets, parent)
{
}

void Vrx2004ConnectorMapPanel::init()
{
    // List order follows the sheet indexes 0 to 11. Each call appends, so a second init would list
    // every sheet twice.
    connectorMaps << new Vrx2004ConnectorSheet1(this) << new Vrx2004ConnectorSheet2(this)
                  << new Vrx2004ConnectorSheet3(this) << new Vrx2004ConnectorSheet4(this)
                  << new Vrx2004ConnectorSheet5(this) << new Vrx2004InterconnectSheet1(this)
                  << new Vrx2004InterconnectSheet2(this) << new Vrx2004InterconnectSheet3(this)
                  << new Vrx2004InterconnectSheet4(this) << new Vrx2004InterconnectSheet5(this)
                  << new Vrx2004InterconnectSheet6(this) << new Vrx2004InterconnectSheet7(this);
    vrx2004SetDrawing(connectorMaps, QStringLiteral("vrx2004"), QStringLiteral("REV B"));
    ConnectorMapPanel::init();
}

Vrx2AV1ConnectorMapPanel::Vrx2AV1ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Vrx2004ConnectorMapPanel(productWidgets, parent)
{
}

void Vrx2AV1ConnectorMapPanel::init()
{
    // The sheets exist only after this call; stamping earlier would loop over an empty list.
    Vrx2004ConnectorMapPanel::init();
    vrx2004SetDrawing(connectorMaps, QStringLiteral("vrx2av1"), QStringLiteral("REV A"));
}
