#pragma once

#include "cvnmodel.h"
#include "va14001_export.h"

#ifndef Q_MOC_RUN
#include <QStringList>
#include <QVariant>
#endif

class BaseAudioSystemsModel;

// The first-version VA14-001 universal radio adapter's configuration: 19 rows. Rows 7 to 10
// live in the Bluetooth module, which the control sends them to with the command lists of the
// product data file. The second version's model and the models of the adapter products built
// on it derive from this class: its row rules are their interface.
class VA14001_EXPORT Va14001Model : public CvnModel
{
    Q_OBJECT

public:
    enum Rows {
        CommentsRow = 0,
        AudioSystemRow = 1,
        MusicSystemRow = 2,
        BluetoothSourceRow = 3,
        SerialPortRow = 4,
        MusicLeftAttenuateRow = 5,
        MusicRightAttenuateRow = 6,
        MicBiasRow = 7,
        SideToneRow = 8,
        VolumeRow = 9,
        ProfileRow = 10,
        SecurityRow = 11,
        RxInputLeftRow = 12,
        RxInputRightRow = 13,
        MicBiasRequiredRow = 14,
        MicOutputRow = 15,
        MusicLeftMinusRow = 16,
        MusicRightMinusRow = 17,
        ShowConsoleRow = 18,
        RowCount = 19
    };

    static constexpr int MaxVolume = 11;

    explicit Va14001Model(QObject *parent = nullptr);
    ~Va14001Model() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    QString connectorText(const int &row, const int &column) const override;
    QString memoryDotAddress(const int &row) const override;
    QString productDescription() const override;
    QString productModel() const override;
    void readModelData(const bool &initial) override;
    bool rowEffectsConnectors(const int &row) const override;
    QVariant defaultValue(const int &row) const override;
    QVariant labelDisplayRole(const int &row, const int &value) const override;
    QVariant nameDisplayRole(const int &row) const override;
    void onDataChanged(const int &row, const QVariant &value) override;
    bool rowHasWidget(const int &row) const override;
    QVariant undoNameDisplayRole(const int &row) const override;
    QVariant valueDisplayRole(const int &row, const QVariant &value) const override;
    QVariant valueEditRole(const int &row, const QVariant &value) const override;

    // The texts of every key of a group of the product data file, in the settings reader's key
    // order; empty when the group or the file is missing.
    QStringList readModelDataStrings(const QString &group) const;

    // The serial settings of row 4, by index.
    static QStringList serialPortSettings();

    // Command lists for the Bluetooth module, one per group of the product data file (empty on
    // the second version, which has no module).
    QStringList wt32InitCommands;
    QStringList wt32ClearPairingInfoCommands;
    QStringList wt32ProfileA2dpSourceCommands;
    QStringList wt32ProfileHfpHandsFreeCommands;
    QStringList wt32MicBiasOffCommands;
    QStringList wt32MicBiasOnCommands;
    QStringList wt32SideToneOffCommands;
    QStringList wt32SideToneOnCommands;
    QStringList wt32SecurityNormalCommands;
    QStringList wt32SecuritySecureCommands;
    QStringList wt32SetBaudCommands;

protected:
    // Another row's edit value through the model's own data.
    QVariant rowData(const int &row) const;
    int rowInteger(const int &row) const;
    // Row 10: 0 music transmitter, 1 hands-free and music receiver.
    int profile() const;
    // The "0" and "1" labels of a two-way row.
    QStringList twoLabels(const int &row) const;

private:
    // The system that rows 12 to 15 show, by the profile: its table and the row of the id.
    BaseAudioSystemsModel *selectedSystems(int *idRow) const;
    // The selected system's cell of the column serving a derived row; invalid when none.
    QModelIndex selectedSystemIndex(const int &row) const;
};
