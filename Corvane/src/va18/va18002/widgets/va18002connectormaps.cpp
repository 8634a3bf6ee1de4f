/*
 * Builds the five wiring sheets and the panel that shows them. Each constructor sets its sheet's
 * image name and title, and the panel's init() adds the family, drawing and revision that the
 * sheets have in common before the base class takes over. Only the P7 sheet fills in text, which
 * it asks of the model at each rendering.
 */
#include "va18002connectormaps.h"

#include "cvnmodel.h"
#include "va18002model.h"

namespace {

void va18002NameSheet(ConnectorMapWidget *sheet, const QString &name, const QString &title)
{
    sheet->imageName = name;
    sheet->title = title;
}

} // namespace

Va18002ConnectorSheet1::Va18002ConnectorSheet1(QWidget *parent) : ConnectorMapWidget(parent)
{
    va18002NameSheet(this, QStringLiteral("connectorsheet1"), QStringLiteral("Connector Map"));
}

QString Va18002ConnectorSheet1::pdfName() const
{
    return formName();
}

Va18002ConnectorSheet2::Va18002ConnectorSheet2(QWidget *parent) : ConnectorMapWidget(parent)
{
    va18002NameSheet(this, QStringLiteral("connectorsheet2"), QStringLiteral("P7 Connector Map"));
}

bool Va18002ConnectorSheet2::render()
{
    // render() may run again, and without this the old pairs would stay in front of the new ones.
    replacements.clear();
    // The list alternates between a placeholder and the text that takes its place, so entries must
    // be added in pairs.
    replacements << QStringLiteral("PNO") << QStringLiteral("P7");
    replacements << QStringLiteral("DOCNO") << connectorDocName();
    // The pin number itself is the placeholder. Without a model the texts are empty, so the
    // numbers are still replaced.
    for (int pin = 1; pin <= Va18002Model::P7PinCount; ++pin)
        replacements << QString::number(pin) << (model ? model->connectorText(0, pin) : QString());
    return ConnectorMapWidget::render();
}

Va18002InterConnectSheet1::Va18002InterConnectSheet1(QWidget *parent) : ConnectorMapWidget(parent)
{
    va18002NameSheet(this, QStringLiteral("interconnectsheet1"), QStringLiteral("Interconnect Wiring Notes"));
}

QString Va18002InterConnectSheet1::pdfName() const
{
    return formName();
}

Va18002InterConnectSheet2::Va18002InterConnectSheet2(QWidget *parent) : ConnectorMapWidget(parent)
{
    va18002NameSheet(this, QStringLiteral("interconnectsheet2"), QStringLiteral("J1 Interconnect"));
}

QString Va18002InterConnectSheet2::pdfName() const
{
    return formName();
}

Va18002InterConnectSheet3::Va18002InterConnectSheet3(QWidget *parent) : ConnectorMapWidget(parent)
{
    va18002NameSheet(this, QStringLiteral("interconnectsheet3"), QStringLiteral("J2 and J3 Interconnect"));
}

QString Va18002InterConnectSheet3::pdfName() const
{
    return formName();
}

Va18002ConnectorMapPanel::Va18002ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : ConnectorMapPanel(productWidgets, parent)
{
}

Va18002ConnectorMapPanel::~Va18002ConnectorMapPanel() = default;

void Va18002ConnectorMapPanel::init()
{
    connectorMaps << new Va18002ConnectorSheet1 << new Va18002ConnectorSheet2 << new Va18002InterConnectSheet1
                  << new Va18002InterConnectSheet2 << new Va18002InterConnectSheet3;
    for (ConnectorMapWidget *sheet : qAsConst(connectorMaps)) {
        sheet->family = QStringLiteral("va18");
        sheet->drawing = QStringLiteral("va18002");
        sheet->revision = QStringLiteral("REV A");
    }
    // Comes last, so that the base finds the list filled and each sheet fully labelled.
    ConnectorMapPanel::init();
}
