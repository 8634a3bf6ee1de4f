/*
 * Takes the sheets the VA38-001's panel builds, adds a ninth and marks them all with the
 * VA38-044's drawing and revision. The base init() must run first, since the new sheet copies its
 * family from the first sheet and the rename needs the eighth. The ninth sheet sets its document
 * name anew at each render.
 */
#include "va38044connectormappanel.h"

#include <QListWidget>

namespace {

constexpr int Va38044Options1Sheet = 7;

} // namespace

Va38044ConnectorMapPanel::Va38044ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Va38001ConnectorMapPanel(productWidgets, parent)
{
}

Va38044ConnectorMapPanel::~Va38044ConnectorMapPanel() = default;

void Va38044ConnectorMapPanel::init()
{
    Va38001ConnectorMapPanel::init();
    auto *options2 = new Va38044Options2ConnectorMap(this);
    // Of the family of the other eight.
    options2->family = connectorMaps.isEmpty() ? QString() : connectorMaps.first()->family;
    connectorMaps << options2;
    addConnectorMap(options2);
    // Runs after the ninth sheet is appended, so that sheet is marked too.
    for (ConnectorMapWidget *sheet : qAsConst(connectorMaps)) {
        sheet->drawing = QStringLiteral("va38044");
        sheet->revision = QStringLiteral("REV A");
    }
    // The list took the title when the sheet was added: both change.
    const QString options1 = QStringLiteral("Interconnect Options 1");
    // Index 7 is the eighth sheet; if it is missing, the lookup gives null and the rename is
    // skipped.
    if (ConnectorMapWidget *sheet = connectorMaps.value(Va38044Options1Sheet))
        sheet->title = options1;
    if (QListWidgetItem *item = sheetList->item(Va38044Options1Sheet))
        item->setText(options1);
}

Va38044Options2ConnectorMap::Va38044Options2ConnectorMap(QWidget *parent)
    : ConnectorMapWidget(parent)
{
    title = QStringLiteral("Interconnect Options 2");
    imageName = QStringLiteral("options2interconnect");
}

bool Va38044Options2ConnectorMap::render()
{
    replacements = QStringList{QStringLiteral("DOCNO"), interconnectDocName()};
    return ConnectorMapWidget::render();
}
