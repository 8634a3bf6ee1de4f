#pragma once

#include "va39001model.h"
#include "va39043_export.h"

// The VA39-043 audio controller's configuration: the 101 VA39-001 rows with a stereo tape input
// where the music was, a second direct input where the CVR was and fixed contacts on J2 pins 6,
// 11 and 13. Every row, pin and box it does not name is the VA39-001's.
class VA39043_EXPORT Va39043Model : public Va39001Model
{
    Q_OBJECT

public:
    static constexpr const char *LegendsGroup = "Legends-043";

    explicit Va39043Model(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Pin and interconnect-box texts of the connector sheets (va39043modelconnectors.cpp).
    QString connectorText(const int &connector, const int &pin) const override;
    QString interfaceText(const int &connector, const int &box) const override;
    QString memoryDotAddress(const int &row) const override;
    QString productDescription() const override;
    QString productModel() const override;
    QVariant buttonsEnableRole(const int &row) const override;
    QVariant defaultValue(const int &row) const override;
    QVariant labelDisplayRole(const int &row, const int &value) const override;
    QVariant nameDisplayRole(const int &row) const override;
    QVariant valueEditRole(const int &row, const QVariant &value) const override;

    QList<int> cvrRows() const override;
};
