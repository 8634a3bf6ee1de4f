#pragma once

#include "va39002model.h"
#include "vrx001_export.h"

// The VRX-001 remote audio controller's configuration: the VA39-002 rows with button 9 and the
// PA sidetone level back in use and the receive levels of rows 37 to 44 on other wipers, followed
// by the reset and select pins, the faceplate lock, J3 pin 13, the knobs and toggle switches of
// the virtual front panel and the two alerts' audio. Every row it does not name is the VA39-002's.
class VRX001_EXPORT Vrx001Model : public Va39002Model
{
    Q_OBJECT

public:
    enum Vrx001Rows {
        Com1Nav1EmerSelectRow = 101,
        Com2Nav2EmerSelectRow = 102,
        ResetInputEnableRow = 103,
        ResetTimerEnableRow = 104,
        LockButtonLegendsRow = 105,
        J3Pin13Row = 106,
        RxVolumeKnobRow = 107,
        VoxVolumeKnobRow = 108,
        IcsVolumeKnobRow = 109,
        TxRotaryKnobRow = 110,
        FirstToggleSwitchRow = 111,
        LastToggleSwitchRow = 123,
        FirstRtVolumeKnobRow = 124,
        LastRtVolumeKnobRow = 134,
        FirstAlertDataRow = 135,
        LastAlertDataRow = 137,
        Vrx001RowCount = 138
    };

    static constexpr const char *LevelTableFile = "vrx001/vrx001.dat";
    // The direct receive input's own levels (row 44).
    static constexpr const char *Direct1LevelsGroup = "Direct1RxInputLevels";

    explicit Vrx001Model(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Pin texts of the connector sheets (vrx001modelconnectors.cpp).
    QString connectorText(const int &connector, const int &pin) const override;
    QString memoryDotAddress(const int &row) const override;
    QString productDescription() const override;
    QString productModel() const override;
    void readModelData(const bool &initial) override;
    QByteArray toEmbedded(const int &row) const override;
    QVariant buttonsEnableRole(const int &row) const override;
    QVariant defaultValue(const int &row) const override;
    QVariant labelDisplayRole(const int &row, const int &value) const override;
    QVariant nameDisplayRole(const int &row) const override;
    void onDataChanged(const int &row, const QVariant &value) override;
    bool rowHasWidget(const int &row) const override;
    QVariant undoNameDisplayRole(const int &row) const override;
    QVariant valueDisplayRole(const int &row, const QVariant &value) const override;
    QVariant valueEditRole(const int &row, const QVariant &value) const override;
    bool acceptsValue(const int &row, const QString &text) const override;

    int firstAlertAudioDataRow() const override;
    int lastAlertAudioDataRow() const override;
    int rtButtonModelRow(const int &row) const override;

    // The second-version place of a row this model moves; null for the others.
    static const char *secondVersionAddress(const int &row);

protected:
    // Moves row 44 from the receive levels into a table of its own, made from the model's current
    // level-table file; a later read reads every table again.
    static void readDirect1Levels(Vrx001Model *model, const bool &initial);
};
