#pragma once

#include "cvnproduct_export.h"
#include "fieldtypes.h"
#include "treemodel.h"

#ifndef Q_MOC_RUN
#include <QList>
#include <QString>
#include <QVariantMap>
#endif

class CTreeItem;
class CvnProduct;
class Device;
class Field;

// The memory map of a product: boards, their devices, each device's memory areas and one row
// per cell telling which field, header part or nothing lives there. Built from the product's bus
// interface and field list; it does not follow later changes until the next refresh.
class CVNPRODUCT_EXPORT CvnMemoryMapTreeModel : public TreeModel
{
    Q_OBJECT

public:
    // Item kinds, kept as the fourth value of every item below the root.
    enum ItemType { BoardItem = 1, DeviceItem = 2, AreaItem = 3, CellItem = 4 };

    struct MemoryArea
    {
        Corvane::FieldTypes fieldType;
        int firstAddress;
        int lastAddress;
        QString cellSize;
        QString title;
    };

    CvnMemoryMapTreeModel(CvnProduct *product, QObject *parent = nullptr);

    static QList<MemoryArea> memoryAreas(const Device *device);

    void setupModelData(CTreeItem *parent) override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    int treeItemType(const QModelIndex &index) const;

    QVariantMap toJsonObject(const QModelIndex &index) const;
    QString toJson(const QString &version) const;

private:
    void appendArea(CTreeItem *deviceItem, Device *device, const MemoryArea &area, bool headerDevice);
    QString fieldDescription(const Field *field, const Device *device, const MemoryArea &area, int cell) const;

    CvnProduct *m_product = nullptr;
};

// Logs the product's class and base class names and makes and destroys one more product of the
// same class, which runs that class's whole set-up once.
CVNPRODUCT_EXPORT void compare(CvnProduct *product);
