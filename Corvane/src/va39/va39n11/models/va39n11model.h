#pragma once

#include "va39001model.h"
#include "va39n11_export.h"

// The VA39-N11's configuration: the VA39-001's, with J1 pins 15/34 taken from the choice of
// row 59 for a fixed receive mute input (the row stays in files but is always 0 to the unit), and
// the right music input on the front panel only.
class VA39N11_EXPORT Va39N11Model : public Va39001Model
{
    Q_OBJECT

public:
    explicit Va39N11Model(QObject *parent = nullptr);

    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    QString connectorText(const int &connector, const int &pin) const override;
    QString productDescription() const override;
    QString productModel() const override;
    QVariant defaultValue(const int &row) const override;
    QVariant nameDisplayRole(const int &row) const override;
    QVariant valueDisplayRole(const int &row, const QVariant &value) const override;
    QVariant valueEditRole(const int &row, const QVariant &value) const override;
};
