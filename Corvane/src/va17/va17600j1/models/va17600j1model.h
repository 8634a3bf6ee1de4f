#pragma once

#include "va17300model.h"
#include "va17600j1_export.h"

// The first unit of the VA17-600: the VA17-300's rows, with the RX levels and the J1 contacts
// kept from normal users and the RX gain on a table of the unit's own file. The J3 unit derives
// from it and changes only the answers below that name the unit.
class VA17600J1_EXPORT Va17600J1Model : public Va17300Model
{
    Q_OBJECT

public:
    explicit Va17600J1Model(QObject *parent = nullptr);

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // The RX gain and level rows take no part unless the user is a super user.
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // Locked, those rows still show, disabled, with their values, and are printed.
    bool showsRowWithoutFlags(const int &row) const override;
    // The J1 pin pairs default to the RX inputs, their isolated outputs not offered.
    QVariant defaultValue(const int &row) const override;
    QVariant buttonsEnableRole(const int &row) const override;
    QString productDescription() const override;
    QString productModel() const override;
    // The VA17-300's tables, then the RX gain rows moved to the unit's "RxLevels".
    void readModelData(const bool &initial) override;

    // The unit's level-table file, under the products folder.
    virtual QString levelTableFile() const;
    // The locked rows and the J1 contacts open up for a super user (the program's options).
    static bool superUser();
};
