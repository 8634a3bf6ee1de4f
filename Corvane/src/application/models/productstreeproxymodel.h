#pragma once

#include "productstreemodel.h"

#ifndef Q_MOC_RUN
#include <QMap>
#include <QSortFilterProxyModel>
#endif

class CvnProduct;

// The application's one way to the products tree: it owns the model (and with it every product),
// shows one hardware generation of each model code and, while a product is connected, leaves
// only that product's rows usable.
class ProductsTreeProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit ProductsTreeProxyModel(QObject *parent = nullptr);
    ~ProductsTreeProxyModel() override;

    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Fills the tree from the catalogue.
    void refresh();
    // 0 shows every model code once, by its highest hardware version; 1 or 2 shows only the
    // rows of that version.
    void setHardwareConfigFilter(const int &version);
    int hardwareConfigFilter() const;

    QModelIndex categoryIndex(const ProductsTreeModel::ProductTypes &type) const;
    QModelIndex productIndex(const CvnProduct *product) const;
    QModelIndex productIndex(const QString &modelCode) const;
    int rowType(const QModelIndex &index) const;
    int itemId(const QModelIndex &index) const;

    QList<CvnProduct *> products() const;
    CvnProduct *connectedProduct() const;
    CvnProduct *product(const int &classId);
    CvnProduct *product(const QModelIndex &index);
    CvnProduct *product(const QString &modelCode);
    // Model code to description of the visible product rows of one category; a type without a
    // category row (AllTypes) lists every category.
    QMap<QString, QString> productList(const ProductsTreeModel::ProductTypes &type) const;

    ProductsTreeModel *treeModel() const;

signals:
    void productCreated(CvnProduct *product);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    ProductsTreeModel *m_model = nullptr;
    int m_hardwareFilter = 0;
};
