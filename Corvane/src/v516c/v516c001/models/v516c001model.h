#pragma once

#include "cvnmodel.h"
#include "v516c001_export.h"

#ifndef Q_MOC_RUN
#include <QFlags>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariant>
#endif

class LegendsConvertTableModel;
class QSettings;

// The V516C-001 audio controller's configuration: 92 rows, one per value; the rows are the
// product's memory map and the keys of its data files at once.
class V516C001_EXPORT V516C001Model : public CvnModel
{
    Q_OBJECT

public:
    // Rows that other classes of the plug-in name.
    enum Rows {
        CommentsRow = 0,
        FirstLegendRow = 1,
        LastRtLegendRow = 14,
        LastLegendRow = 20,
        FirstRtRow = 21,
        LastComRtRow = 28,
        LastNavRtRow = 34,
        LastDirectRtRow = 38,
        CvrRtRow = 39,
        FirstRxInputLevelRow = 40,
        LastRxInputLevelRow = 57,
        FirstTxLevelRow = 58,
        LastTxLevelRow = 65,
        RxAudioDetectorLevelRow = 66,
        RxCompositeOutputLevelRow = 67,
        LightingVoltageRow = 68,
        RemoteTxSelectRow = 69,
        Com7DuplexRow = 70,
        RxSidetoneLevelRow = 71,
        ArtificialSidetoneLevelRow = 72,
        Com8ArtificialSidetoneRow = 73,
        MuteRxRow = 74,
        MuteIcsRow = 75,
        MuteMusicRow = 76,
        CvrOutputLevelRow = 77,
        CvrOutputLevel2Row = 78,
        CvrOutputLevel3Row = 79,
        MusicOutputLevelRow = 80,
        MusicAttenuationLevelRow = 81,
        MusicLeftInputLevelRow = 82,
        MusicRightInputLevelRow = 83,
        IcsTypeRow = 84,
        IcsType1LoadsRow = 85,
        IcsType2LoadsRow = 86,
        VoxDelayTimeRow = 87,
        J1Pin16Row = 88,
        J1Pin40Row = 89,
        IcsGainRow = 90,
        VacIcsRow = 91,
        RowCount = 92
    };

    // Radio kinds of the row-group operations.
    enum RadioTypeFlag { Transceivers = 0x01, Receivers = 0x02, Recorder = 0x04, NavReceivers = 0x08,
                         DirectInputs = 0x10 };
    Q_DECLARE_FLAGS(RadioType, RadioTypeFlag)

    // The legend set of a legend row: a key of the legends group of the level-table file.
    enum V516c001Roles { LegendSetRole = Qt::UserRole + 9 };

    static constexpr const char *LevelTableFile = "v516c001/v516c001.dat";

    explicit V516C001Model(QObject *parent = nullptr);
    ~V516C001Model() override;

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
    // The signal on a connector's pin (connectors 0-2, and 4-6 as the interconnect sheets ask);
    // empty where the connector has no such pin.
    QString connectorText(const int &connector, const int &pin) const override;
    // The equipment in an interconnect box (connectors 4-6); "Undefined" where there is none.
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

    // The RT row whose radio a row belongs to; -1 for none.
    virtual int assignedRtRow(const int &row) const;
    // Row groups, built flag by flag in the order of the flags' values.
    virtual QList<int> radioRows(const RadioType &types) const;
    virtual QList<int> radioRxLevelRows(const RadioType &types) const;
    virtual QList<int> radioTxLevelRows(const RadioType &types) const;
    virtual QList<int> buttonLegendRows() const;
    // The legend row that names an RT row; -1 for none.
    virtual int rtButtonLabelRow(const int &row) const;
    // The legend shown for an RT row; empty for any other row.
    virtual QString rtButtonLegend(const int &row) const;

    QString legendsGroupName() const;
    // Null until the level tables were first read.
    LegendsConvertTableModel *legendsConvertTable() const;

private:
    QString legend(const int &row) const;
    int editInteger(const int &row) const;
    bool setRowValue(const int &row, const QVariant &value);
    void notifyCell(const int &row, const int &column);
    QStringList labels(const int &row, const int &count) const;
    QStringList legendChoices(const int &row) const;
    QString radioLevelEntry(const int &row, const int &rtRow, const bool &transmit) const;
    // The code byte of a level-table entry counted from the end (0 when there is none).
    QByteArray entryCodeFromEnd(const int &row, const int &fromEnd) const;

    LegendsConvertTableModel *m_legendsConvert = nullptr;
    QString m_legendsGroupName;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(V516C001Model::RadioType)
