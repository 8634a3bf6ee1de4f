#pragma once

#include "treemodel.h"
#include "vclassfactory.h"

#ifndef Q_MOC_RUN
#include <QMap>
#include <QModelIndex>
#include <QStringList>
#endif

class CvnProduct;

// The products tree: eight category rows, the catalogue's product rows below them and, below a
// product row, one section row per panel once its product exists. It owns every product object
// of the run; products are made on first access and destroyed with the model, in class-id order.
class ProductsTreeModel : public TreeModel
{
    Q_OBJECT

public:
    // The categories, in the order of their texts; AllTypes asks for every category. Rows carry
    // them as numbers: a fixed underlying type makes every int a value (an unknown one is no
    // category), so a switch over one is defined whatever it holds.
    enum ProductTypes : int {
        AlertGenerators = 0,
        AudioControllers,
        AudioSummingAmplifiers,
        DualAudioControllers,
        IntercomAccessories,
        RemoteAudioControllers,
        UniversalRadioAdapters,
        WirelessIntercoms,
        AllTypes
    };
    Q_ENUM(ProductTypes)

    // The nine values of every row.
    enum Columns {
        ProductsColumn = 0,
        DescriptionColumn,
        RowTypeColumn,
        ConnectedColumn,
        ProductNameColumn,
        ObjNameColumn,
        IconNameColumn,
        ItemIdColumn,
        HardwareVersionColumn,
        ColumnCount
    };

    enum RowTypes { CategoryRow = 0, ProductRow = 1, SectionRow = 2 };

    explicit ProductsTreeModel(QObject *parent = nullptr);
    ~ProductsTreeModel() override;

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // Fills the model's own root, whatever item it is given.
    void setupModelData(CTreeItem *parent) override;

    static QStringList productTypeNames();
    static QString productTypeName(const ProductTypes &type);

    // Registers class T with the class factory (once per run) and appends its product row
    // below the category of type; returns the class id. The last argument only names T.
    template <class T>
    int registerProduct(const QString &modelCode, const QString &description, const ProductTypes &type,
                        const int &hardwareVersion, T * = nullptr)
    {
        static const int classId = VClassFactory::registerClass<T>();
        appendProductRow(modelCode, description, type, hardwareVersion,
                         QString::fromLatin1(T::staticMetaObject.className()), classId);
        return classId;
    }
    // The whole catalogue, in catalogue order.
    void registerProducts();

    QModelIndex categoryIndex(const ProductTypes &type) const;
    int rowType(const QModelIndex &index) const;
    int itemId(const QModelIndex &index) const;
    QModelIndex productIndex(const int &classId) const;
    QModelIndex productIndex(const CvnProduct *product) const;

    // Made on first access; null when the class cannot be made.
    CvnProduct *product(const int &classId);
    CvnProduct *createProduct(const int &classId);
    CvnProduct *connectedProduct() const;
    // Ascending class id.
    QList<CvnProduct *> products() const;

signals:
    void productCreated(CvnProduct *product);

public slots:
    void onConnectStatusChanged(const CvnProduct *product);

private:
    void appendProductRow(const QString &modelCode, const QString &description, const ProductTypes &type,
                          const int &hardwareVersion, const QString &className, const int &classId);
    QVariant value(const QModelIndex &index, const int &column, const int &role = Qt::EditRole) const;

    QMap<int, CvnProduct *> m_products;
};
