#pragma once

#include "cvnmodel.h"
#include "va15001_export.h"

#ifndef Q_MOC_RUN
#include <QVariant>
#endif

class CvnCsvModel;

// The VA15-001 universal radio adapter's configuration: 20 rows. Levels and switches live in
// the two potentiometers of the VA15-1 board, the two equipment ids and the sidetone switch in
// the header EEPROM; rows 9 to 16 are facts of the chosen audio system and radio, looked up in
// the reference tables. The VA15-BT1 and VA18-002 models derive from this class: its row rules
// are their interface.
class VA15001_EXPORT Va15001Model : public CvnModel
{
    Q_OBJECT

public:
    enum Rows {
        CommentsRow = 0,
        AudioSystemRow = 1,
        RadioRow = 2,
        MicImpedanceRow = 3,
        MicBiasRow = 4,
        MicAttenuatePlusRow = 5,
        SidetoneEnabledRow = 6,
        SidetonePlusRow = 7,
        RxAttenuatePlusRow = 8,
        AudioMicOutputRow = 9,
        AudioMicBiasRequiredRow = 10,
        AudioRxInputRow = 11,
        RadioRxOutputRow = 12,
        RadioMicInputRow = 13,
        RadioMicImpedanceRow = 14,
        RadioSidetoneRequiredRow = 15,
        RadioBluetoothProfileRow = 16,
        MicAttenuateMinusRow = 17,
        SidetoneMinusRow = 18,
        RxAttenuateMinusRow = 19,
        RowCount = 20
    };

    // Keys of the two mic level tables: no real rows, lookupTable picks one by the impedance.
    enum MicLevelTableKeys { MicLevels8OhmKey = 1000, MicLevels150OhmKey = 1001 };

    explicit Va15001Model(QObject *parent = nullptr);
    ~Va15001Model() override;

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
    // Received bytes are decoded with the tables the received rows choose.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    // A mic level's second leg is its first leg's level: an entry of either mic table, which an
    // earlier version saved for it, reads as the first leg's level.
    QString valueOfFileText(const int &row, const QString &text) const override;

protected:
    // Another row's edit value through the model's own data.
    QVariant rowData(const int &row) const;
    // Sets a row through setData (its rules run in turn) and tells the views once more.
    void resetRow(const int &row, const QVariant &value);
    // The entry of the row's level table nearest to the number, or the base default when the
    // table is missing or empty.
    QVariant nearestLevel(const int &row, const double &value) const;

private:
    // While received bytes are taken in.
    bool m_receiving = false;
    // The record of the chosen audio system (row 1) or radio (row 2) in its reference table,
    // and the cell of its column; invalid when the id is not in the table.
    QModelIndex referenceCell(const int &idRow, const int &column) const;
};
