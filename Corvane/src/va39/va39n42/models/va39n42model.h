#pragma once

#include "va39002model.h"
#include "va39n42_export.h"

// The VA39-N42's configuration: the VA39-002 rows with legend defaults of its own and J2 pins 11
// and 12 choosing between their first two functions only, both always offered.
class VA39N42_EXPORT Va39N42Model : public Va39002Model
{
    Q_OBJECT

public:
    static constexpr const char *LegendsGroup = "Legends-N42";

    explicit Va39N42Model(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant buttonsEnableRole(const int &row) const override;
    QVariant defaultValue(const int &row) const override;
    QString productDescription() const override;
    QString productModel() const override;
};
