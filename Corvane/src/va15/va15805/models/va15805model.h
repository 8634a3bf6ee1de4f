#pragma once

#include "cvnmodel.h"
#include "va15805_export.h"

#ifndef Q_MOC_RUN
#include <QVariant>
#endif

// The VA15-805 low-impedance intercom adapter: 14 rows. The chosen headset and intercom live in
// the header EEPROM; the two output levels are wiper pairs of the VA15-1 board's potentiometers
// (the minus leg always carries the plus leg's setting); rows 6 to 10 and 13 are facts of the
// chosen headset and intercom, looked up in their reference tables.
class VA15805_EXPORT Va15805Model : public CvnModel
{
    Q_OBJECT

public:
    enum Rows {
        CommentsRow = 0,
        HeadsetRow = 1,
        IntercomRow = 2,
        MicBiasRow = 3,
        MicLevelPlusRow = 4,
        PhonesLevelPlusRow = 5,
        HeadsetMicOutputRow = 6,
        HeadsetPhonesInputRow = 7,
        IntercomPhonesOutputRow = 8,
        IntercomMicInputRow = 9,
        IntercomMicImpedanceRow = 10,
        MicLevelMinusRow = 11,
        PhonesLevelMinusRow = 12,
        HeadsetImpedanceRow = 13,
        RowCount = 14
    };

    // Keys of the four phones tables: no real rows, lookupTable picks one by the headset's
    // impedance.
    enum PhonesTableKeys { Phones150OhmKey = 150, Phones225OhmKey = 225, Phones300OhmKey = 300, Phones600OhmKey = 600 };

    explicit Va15805Model(QObject *parent = nullptr);
    ~Va15805Model() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    LookUpTable *lookupTable(const int &row) const override;
    QString memoryDotAddress(const int &row) const override;
    QString productDescription() const override;
    QString productModel() const override;
    void readModelData(const bool &initial) override;
    QVariant fromEmbedded(const int &row, const QByteArray &bytes) const override;
    QByteArray toEmbedded(const int &row) const override;
    QVariant defaultValue(const int &row) const override;
    QVariant labelDisplayRole(const int &row, const int &value) const override;
    QVariant nameDisplayRole(const int &row) const override;
    void onDataChanged(const int &row, const QVariant &value) override;
    bool rowHasWidget(const int &row) const override;
    QVariant undoNameDisplayRole(const int &row) const override;
    QVariant valueDisplayRole(const int &row, const QVariant &value) const override;
    QVariant valueEditRole(const int &row, const QVariant &value) const override;
    // The minus legs carry the plus legs' setting: they take any text, which is never used.
    bool acceptsValue(const int &row, const QString &text) const override;

private:
    QVariant rowData(const int &row) const;
    // The row's level-table entry nearest the level, or the base default without a table.
    QVariant levelDefault(const int &row, const double &level) const;
    // Sets a row to its default through setData (a change like any other) and tells the views.
    void resetToDefault(const int &row);
    // The cell of a column of the chosen headset's or intercom's record; invalid when the id
    // is not in its table.
    QModelIndex headsetCell(const int &column) const;
    QModelIndex intercomCell(const int &column) const;
};
