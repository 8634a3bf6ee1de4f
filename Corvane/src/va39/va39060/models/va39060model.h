#pragma once

#include "cvnmodel.h"
#include "va39060_export.h"

#ifndef Q_MOC_RUN
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariant>
#endif

class LegendsConvertTableModel;

// The VA39-060 expander's configuration: 30 rows, five AUX channels with their legends, radios
// and levels. The row numbers, the row groups and the virtuals below are the interface of the
// models derived from it.
class VA39060_EXPORT Va39060Model : public CvnModel
{
    Q_OBJECT

public:
    enum Rows {
        CommentsRow = 0,
        FirstLegendRow = 1,
        LastAuxLegendRow = 5,
        MusicLegendRow = 6,
        TxAnnunciatorLegendRow = 7,
        AuxInputLegendRow = 8,
        FirstRtRow = 9,
        LastRtRow = 13,
        FirstRxInputLevelRow = 14,
        LastRxInputLevelRow = 18,
        FirstTxLevelRow = 19,
        LastTxLevelRow = 23,
        RxAudioDetectorLevelRow = 24,
        RxSideToneLevelRow = 25,
        LightingVoltageRow = 26,
        MuteAudioRxRow = 27,
        TxTimeoutRow = 28,
        TxDuplexRow = 29,
        RowCount = 30
    };

    // The legend list of a legend row: a key of the legends group of the level-table file.
    enum Va39Roles { LegendGroupRole = Qt::UserRole + 9 };

    // Radio-type flags of the radio row groups; only the transceivers (1) have rows here.
    using RadioType = int;
    static constexpr RadioType TransceiverRadios = 0x01;

    static constexpr const char *LevelTableFile = "va39060/va39060.dat";
    static constexpr const char *DefaultLegendsGroup = "Legends";

    explicit Va39060Model(QObject *parent = nullptr);
    ~Va39060Model() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    QString memoryDotAddress(const int &row) const override;
    QString productDescription() const override;
    int modelVersion() const override;
    QString productType() const override;
    QString productFamily() const override;
    QString productModel() const override;
    QString renderingPixMapName() const override;
    void readModelData(const bool &initial) override;
    bool rowEffectsConnectors(const int &row) const override;
    // Pin and interconnect-box texts of the connector sheets (va39060modelconnectors.cpp).
    QString connectorText(const int &connector, const int &pin) const override;
    QString interfaceText(const int &connector, const int &box) const override;
    QVariant fromEmbedded(const int &row, const QByteArray &bytes) const override;
    QByteArray toEmbedded(const int &row) const override;
    QVariant buttonsEnableRole(const int &row) const override;
    QVariant defaultValue(const int &row) const override;
    QVariant labelDisplayRole(const int &row, const int &value) const override;
    QVariant nameDisplayRole(const int &row) const override;
    QVariant name2DisplayRole(const int &row) const override;
    void onDataChanged(const int &row, const QVariant &value) override;
    bool rowHasWidget(const int &row) const override;
    QVariant undoNameDisplayRole(const int &row) const override;
    QVariant valueDisplayRole(const int &row, const QVariant &value) const override;
    QVariant valueEditRole(const int &row, const QVariant &value) const override;
    // A legend row takes one of its legends, or one the user makes at the legend length.
    QStringList valueChoices(const int &row) const override;
    int legendLength(const int &row) const override;
    void fromJsonObject(const QJsonObject &object) override;
    QJsonObject toJsonObject() const override;

    // Row groups; a derived model with other rows overrides these.
    // The RT row a legend, RT or level row belongs to; -1 for other rows.
    virtual int assignedRtRow(const int &row) const;
    virtual QList<int> radioRows(const RadioType &types) const;
    virtual QList<int> radioRxLevelRows(const RadioType &types) const;
    virtual QList<int> radioTxLevelRows(const RadioType &types) const;
    virtual QList<int> buttonLegendRows() const;
    // The legend row naming an RT row; -1 for other rows.
    virtual int rtButtonLabelRow(const int &row) const;
    // The legend naming an RT row; empty for other rows.
    virtual QString rtButtonLegend(const int &row) const;

    // The level-table group that lists the legend choices.
    QString legendsGroupName() const;
    void setLegendsGroupName(const QString &name);
    // Null until the level tables were first read.
    LegendsConvertTableModel *legendsConvertTable() const;

protected:
    // A row's current value read as an integer.
    int rowInteger(const int &row) const;
    // The model's own setData of column 0 in the edit role.
    bool setRowValue(const int &row, const QVariant &value);
    // dataChanged for one cell of a row.
    void notifyRow(const int &row, const int &column = CurrentValueColumn);

private:
    QString radioLevelEntry(const int &row) const;
    QStringList legendChoices(const int &row) const;

    QString m_legendsGroupName;
    LegendsConvertTableModel *m_legendsConvert = nullptr;
};
