/*
 * Builds a product from nothing but its class name: the name finds a catalogue entry, the model
 * answers from that entry, and the widgets are made on the model. Once created, the main panel
 * gets a notice that the product cannot be configured.
 */
#include "standinproduct.h"

#include "cvnproductwidgets.h"
#include "mainsectionpanel.h"
#include "productcatalogue.h"

#include <QLabel>
#include <QVBoxLayout>

StandInModel::StandInModel(const ProductCatalogueEntry *entry, QObject *parent)
    : CvnModel(parent)
    , m_entry(entry)
{
}

int StandInModel::rowCount(const QModelIndex &) const
{
    return 0;
}

QString StandInModel::productDescription() const
{
    return m_entry ? QString::fromUtf8(m_entry->description) : QString();
}

QString StandInModel::productModel() const
{
    return m_entry ? QString::fromUtf8(m_entry->modelCode) : QString();
}

int StandInModel::modelVersion() const
{
    // Without an entry the texts are empty, but the version falls back to the base class's.
    return m_entry ? m_entry->hardwareVersion : CvnModel::modelVersion();
}

QVariant StandInModel::nameDisplayRole(const int &) const
{
    return QVariant();
}

QVariant StandInModel::undoNameDisplayRole(const int &) const
{
    return QVariant();
}

QVariant StandInModel::valueDisplayRole(const int &, const QVariant &value) const
{
    return value;
}

QVariant StandInModel::valueEditRole(const int &, const QVariant &value) const
{
    return value;
}

StandInProduct::StandInProduct() = default;

CvnProduct *StandInProduct::create()
{
    // metaObject() is virtual, so a subclass gets its own name here and needs no create() of its
    // own.
    return CvnProduct::createProduct(metaObject()->className());
}

void StandInProduct::createModel()
{
    model = new StandInModel(ProductCatalogue::entry(QString::fromLatin1(metaObject()->className())), this);
}

void StandInProduct::createWidgets()
{
    // Takes the model as it is now, so createModel() has to run first.
    widgets = new CvnProductWidgets(model, this);
}

void StandInProduct::afterCreated()
{
    CvnProduct::afterCreated();
    if (!mainPanel || !mainPanel->mainLayout)
        return;
    // Below the title, where the user looks first.
    auto *label = new QLabel(QStringLiteral("<b>%1</b>").arg(notConfigurableText().toHtmlEscaped()), mainPanel);
    label->setObjectName(QStringLiteral("notConfigurableLabel"));
    label->setWordWrap(true);
    // Index 1 puts the label after the layout's first item.
    mainPanel->mainLayout->insertWidget(1, label);
}

bool StandInProduct::isProgrammable()
{
    return false;
}

QString StandInProduct::notConfigurableText() const
{
    // Before createModel() has run, the object name stands in for the model code.
    return tr("This version of Corvane cannot configure the %1 yet.").arg(model ? model->productModel() : objectName());
}
