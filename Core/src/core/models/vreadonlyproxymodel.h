#pragma once

#include "vacore_export.h"

#ifndef Q_MOC_RUN
#include <QIdentityProxyModel>
#endif

// Shows its source model unchanged and refuses every edit.
class VACORE_EXPORT VReadOnlyProxyModel : public QIdentityProxyModel
{
    Q_OBJECT

public:
    explicit VReadOnlyProxyModel(QObject *parent = nullptr);

    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
};
