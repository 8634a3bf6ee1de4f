#pragma once

#include "va14001model.h"

// The second-version VA14-001: the settings bytes move behind the header in the I/O
// expander's user memory, mic bias and side tone become expander pins, and eight rows are
// added. The adapter products built on this version derive from it.
class VA14001_EXPORT Va14001Modelv2 : public Va14001Model
{
    Q_OBJECT

public:
    enum Rowsv2 {
        MicInputLevelRow = 19,
        MusicInputSelectRow = 20,
        Io0Row = 21,
        PairingSelectRow = 24,
        BusSelectRow = 25,
        ConfigResetRow = 26,
        RowCountv2 = 27
    };

    explicit Va14001Modelv2(QObject *parent = nullptr);
    ~Va14001Modelv2() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    QString memoryDotAddress(const int &row) const override;
    int modelVersion() const override;
    void readModelData(const bool &initial) override;
    QVariant defaultValue(const int &row) const override;
    QVariant labelDisplayRole(const int &row, const int &value) const override;
    QVariant nameDisplayRole(const int &row) const override;
    QVariant valueDisplayRole(const int &row, const QVariant &value) const override;
};
