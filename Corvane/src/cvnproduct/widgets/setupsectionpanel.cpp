/*
 * Shows a connection picture chosen by the product's model code. The base constructor sets up a
 * general title and picture, which the two derived pages then replace with their own.
 */
#include "setupsectionpanel.h"

#include "cvnmodel.h"
#include "pixmapwidget.h"

#include <QVBoxLayout>

SetupSectionPanel::SetupSectionPanel(CvnProductWidgets *productWidgets, const QString &name, QWidget *parent)
    : SectionPanel(productWidgets, name, parent)
{
    // Must exist before setRenderingPixMapName runs below, because that override passes the name
    // on to this widget.
    pixMapWidget = new PixMapWidget(this);
    mainLayout->addWidget(pixMapWidget, 1);
    setTitle(QStringLiteral("Corvane Setup"));
    setIconName(QStringLiteral(":images/port"));
    setRenderingPixMapName(pictureName(QStringLiteral(" Setup")));
}

void SetupSectionPanel::setRenderingPixMapName(const QString &name)
{
    SectionPanel::setRenderingPixMapName(name);
    pixMapWidget->setPixMapName(name);
}

bool SetupSectionPanel::isPrintable() const
{
    return false;
}

QString SetupSectionPanel::pictureName(const QString &suffix) const
{
    const CvnModel *m = model();
    // Model code "X1" and suffix " Setup1" give ":/images/X1 Setup1"; the space comes from the
    // suffix. Without a model the code part is empty.
    return QStringLiteral(":/images/%1%2").arg(m ? m->productModel() : QString(), suffix);
}

Setup1SectionPanel::Setup1SectionPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SetupSectionPanel(productWidgets, QStringLiteral("setup1panel"), parent)
{
    setTitle(QStringLiteral("Corvane Setup - VA43"));
    setRenderingPixMapName(pictureName(QStringLiteral(" Setup1")));
}

Setup2SectionPanel::Setup2SectionPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SetupSectionPanel(productWidgets, QStringLiteral("setup2panel"), parent)
{
    setTitle(QStringLiteral("Corvane Setup - CBL-USB-0020"));
    setRenderingPixMapName(pictureName(QStringLiteral(" Setup2")));
}
