/*
 * Takes over the VA27-610's sheet page and names its sheets for the VA28-610.
 */
#include "va28610connectormappanel.h"

Va28610ConnectorMapPanel::Va28610ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Va27610ConnectorMapPanel(productWidgets, parent)
{
}

Va28610ConnectorMapPanel::~Va28610ConnectorMapPanel() = default;

void Va28610ConnectorMapPanel::init()
{
    // The base runs first, so the names given next are the ones that remain.
    Va27610ConnectorMapPanel::init();
    nameSheets(QStringLiteral("Va28"), QStringLiteral("VA28610"));
}
