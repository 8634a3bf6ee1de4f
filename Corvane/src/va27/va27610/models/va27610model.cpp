/*
 * Adapts the second-version VA14-001's model to the VA27-610 by giving it its own identity and
 * locking one cell.
 */
#include "va27610model.h"

Va27610Model::Va27610Model(QObject *parent)
    : Va14001Modelv2(parent)
{
    setObjectName(QStringLiteral("Va27610Model"));
}

Va27610Model::~Va27610Model() = default;

Qt::ItemFlags Va27610Model::flags(const QModelIndex &index) const
{
    // With no flags the cell can be neither selected nor edited. Other columns of this row still
    // follow the base.
    if (index.isValid() && index.column() == CurrentValueColumn && index.row() == SerialPortRow)
        return Qt::NoItemFlags;
    return Va14001Modelv2::flags(index);
}

int Va27610Model::modelVersion() const
{
    return 1;
}

QString Va27610Model::productDescription() const
{
    return QStringLiteral("Glove Box with Dual USB-C Charger and Bluetooth - 10 Dzus");
}

QString Va27610Model::productModel() const
{
    return QStringLiteral("VA27-610");
}
