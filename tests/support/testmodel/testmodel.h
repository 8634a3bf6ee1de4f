#pragma once

#include "cvnmodel.h"

#ifndef Q_MOC_RUN
#include <QList>
#include <QString>
#include <QVariant>
#endif

// A small product model for tests: 72 rows, a dozen of each field kind, in this order:
//   0-11  no memory place (texts; row 11 has an address that does not parse)
//  12-23  one-byte EEPROM fields "B:1.A8.xx" (radio ids, headsets, level-table rows)
//  24-35  EEPROM texts "E:1.A8.xx.ss" of sizes 4, 8, 16, 2 and 1
//  36-47  potentiometer levels "D:" (bound to the Levels and Gains tables, or plain numbers)
//  48-59  expander pins "I:" with every active-level and pull-up suffix
//  60-71  expander ports "P:" with and without pull-up bytes
// The level tables are the groups of data/testmodel.dat, read from
// "<program folder>/products/testmodel/testmodel.dat" (installLevelTables puts it there).
// Row 23 is bound to a group the file lacks, so its table is empty.
class TestModel : public CvnModel
{
    Q_OBJECT

public:
    enum FirstRows {
        FirstNoneRow = 0,
        FirstByteRow = 12,
        FirstTextRow = 24,
        FirstLevelRow = 36,
        FirstPinRow = 48,
        FirstPortRow = 60,
        RowCount = 72
    };

    static constexpr const char *ProductModel = "TEST-001";
    static constexpr const char *LevelTableFile = "testmodel/testmodel.dat";

    explicit TestModel(QObject *parent = nullptr);

    // Copies the level-table file into the current program folder; false when that fails.
    static bool installLevelTables();
    // The row of a key (the vertical header text); -1 when none has it.
    static int rowOf(const QString &key);

    // Calls of onDataChanged, in order.
    struct DataChange
    {
        int row;
        QVariant value;
    };
    QList<DataChange> dataChanges;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    QString memoryDotAddress(const int &row) const override;
    QString productDescription() const override;
    QString productModel() const override;
    void readModelData(const bool &initial) override;
    QVariant defaultValue(const int &row) const override;
    QVariant nameDisplayRole(const int &row) const override;
    QVariant name2DisplayRole(const int &row) const override;
    void onDataChanged(const int &row, const QVariant &value) override;
    bool rowHasWidget(const int &row) const override;
    QVariant undoNameDisplayRole(const int &row) const override;
    QVariant valueDisplayRole(const int &row, const QVariant &value) const override;
    QVariant valueEditRole(const int &row, const QVariant &value) const override;
};
