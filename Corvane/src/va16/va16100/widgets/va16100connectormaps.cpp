/*
 * Supplies the VA16-100's wiring pages and the panel that holds them. Each page's constructor sets
 * a title and an image name, and its pdfName() answers the inherited formName(). The panel's
 * init() makes the pages, stamps them with the same family, drawing and revision, and then hands
 * over to the base.
 */
#include "va16100connectormaps.h"

namespace {

// Called from the constructor bodies, because title and imageName belong to the base class and
// can't be set in a page's initializer list.
void va16100NamePage(ConnectorMapWidget *page, const QString &title, const QString &form)
{
    page->title = title;
    page->imageName = form;
}

} // namespace

Va16100ConnectorMap::Va16100ConnectorMap(QWidget *parent) : ConnectorMapWidget(parent)
{
    va16100NamePage(this, QStringLiteral("P1 & P2 Connector Maps"), QStringLiteral("connectormap"));
}

QString Va16100ConnectorMap::pdfName() const
{
    return formName();
}

Va16100InterConnectSheet1::Va16100InterConnectSheet1(QWidget *parent) : ConnectorMapWidget(parent)
{
    va16100NamePage(this, QStringLiteral("Interconnect Wiring Notes"), QStringLiteral("interconnect1"));
}

QString Va16100InterConnectSheet1::pdfName() const
{
    return formName();
}

Va16100InterConnectSheet2::Va16100InterConnectSheet2(QWidget *parent) : ConnectorMapWidget(parent)
{
    va16100NamePage(this, QStringLiteral("J1 Interconnect"), QStringLiteral("interconnect2"));
}

QString Va16100InterConnectSheet2::pdfName() const
{
    return formName();
}

Va16100InterConnectSheet3::Va16100InterConnectSheet3(QWidget *parent) : ConnectorMapWidget(parent)
{
    va16100NamePage(this, QStringLiteral("J2 Configuration Connector"), QStringLiteral("interconnect3"));
}

QString Va16100InterConnectSheet3::pdfName() const
{
    return formName();
}

Va16100ConnectorMapPanel::Va16100ConnectorMapPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : ConnectorMapPanel(productWidgets, parent)
{
}

Va16100ConnectorMapPanel::~Va16100ConnectorMapPanel() = default;

void Va16100ConnectorMapPanel::init()
{
    connectorMaps << new Va16100ConnectorMap << new Va16100InterConnectSheet1 << new Va16100InterConnectSheet2
                  << new Va16100InterConnectSheet3;
    // qAsConst keeps the loop from detaching the shared list; the pages stay writable, as only the
    // pointers are const.
    for (ConnectorMapWidget *page : qAsConst(connectorMaps)) {
        page->family = QStringLiteral("va16");
        page->drawing = QStringLiteral("va16100");
        page->revision = QStringLiteral("REV A");
    }
    // Comes last so that the base's init() finds the list filled and the pages already stamped.
    ConnectorMapPanel::init();
}
