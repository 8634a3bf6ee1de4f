#pragma once

#include "va39002model.h"
#include "va41001_export.h"

// The VA41-001 remote-mount audio controller's configuration: the VA39-002 rows with button 9
// and the PA sidetone level back in use, followed by the virtual front panel's rows (legend
// lock, three volume knobs, the transmit selector, eleven toggle switches), which live in the
// product's control-link chips rather than its EEPROM, and the two alerts' audio.
class VA41001_EXPORT Va41001Model : public Va39002Model
{
    Q_OBJECT

public:
    enum Va41001Rows {
        LockButtonLegendsRow = 101,
        RxVolumeKnobRow = 102,
        VoxVolumeKnobRow = 103,
        IcsVolumeKnobRow = 104,
        TxRotaryKnobRow = 105,
        FirstToggleSwitchRow = 106,
        LastToggleSwitchRow = 116,
        FirstAlertDataRow = 117,
        LastAlertDataRow = 118,
        Va41001RowCount = 119
    };

    static constexpr const char *LegendsGroup = "Legends-VA41001";

    explicit Va41001Model(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    QString connectorText(const int &connector, const int &pin) const override;
    QString memoryDotAddress(const int &row) const override;
    QString productDescription() const override;
    QString productModel() const override;
    QByteArray toEmbedded(const int &row) const override;
    QVariant defaultValue(const int &row) const override;
    QVariant nameDisplayRole(const int &row) const override;
    void onDataChanged(const int &row, const QVariant &value) override;
    bool rowHasWidget(const int &row) const override;
    QVariant valueDisplayRole(const int &row, const QVariant &value) const override;
    QVariant valueEditRole(const int &row, const QVariant &value) const override;
    bool acceptsValue(const int &row, const QString &text) const override;

    int firstAlertAudioDataRow() const override;
    int lastAlertAudioDataRow() const override;
    int rtButtonModelRow(const int &row) const override;

    // Whether the row is one of the virtual front panel's (101 to 116).
    static bool isVirtualPanelRow(const int &row);

private:
    // The text of a button legend: its edit value.
    QString legendText(const int &legend) const;
};
