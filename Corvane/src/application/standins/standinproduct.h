#pragma once

#include "cvnmodel.h"
#include "cvnproduct.h"

struct ProductCatalogueEntry;

// The model of a stand-in: no rows, the model code, description and hardware version of its
// product's catalogue entry.
class StandInModel : public CvnModel
{
    Q_OBJECT

public:
    StandInModel(const ProductCatalogueEntry *entry, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QString productDescription() const override;
    QString productModel() const override;
    int modelVersion() const override;
    QVariant nameDisplayRole(const int &row) const override;
    QVariant undoNameDisplayRole(const int &row) const override;
    QVariant valueDisplayRole(const int &row, const QVariant &value) const override;
    QVariant valueEditRole(const int &row, const QVariant &value) const override;

private:
    const ProductCatalogueEntry *m_entry = nullptr;
};

// A product the catalogue lists but no plug-in of ours implements (yet): it can be listed,
// created and destroyed, and shows its main panel alone. Its model code, description and
// hardware version come from the catalogue entry of its class name.
class StandInProduct : public CvnProduct
{
    Q_OBJECT
    Q_CLASSINFO("Programmable", "false")

public:
    StandInProduct();

    CvnProduct *create() override;
    void afterCreated() override;
    void createModel() override;
    void createWidgets() override;
    // Without a product interface nothing can go to or come from the product.
    bool isProgrammable() override;

    // What the user is told: this version cannot configure the product.
    QString notConfigurableText() const;
};
