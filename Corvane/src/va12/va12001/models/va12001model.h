#pragma once

#include "cvnmodel.h"
#include "va12001_export.h"

#ifndef Q_MOC_RUN
#include <QFlags>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#endif

class LegendsConvertTableModel;
class QSettings;

// The VA12-001 ten-transceiver audio controller's configuration: 176 rows, one per value. Rows
// 17 to 70 drive the on-screen virtual panel and live in the data file only. The VA12-070 model
// derives from this class: the row-group operations are its interface.
class VA12001_EXPORT Va12001Model : public CvnModel
{
    Q_OBJECT

public:
    // Rows that other classes of the plug-in and the variant name.
    enum Rows {
        CommentsRow = 0,
        FirstButtonLegendRow = 1,
        LastButtonLegendRow = 16,
        FirstVpLegendRow = 17,
        LastVpLegendRow = 35,
        VpLockButtonLegendsRow = 70,
        FirstRtRow = 71,
        LastTransceiverRtRow = 80,
        User1CvrRtRow = 89,
        User2CvrRtRow = 90,
        FirstRxInputLevelRow = 91,
        FirstTxLevelRow = 109,
        User1CvrOutputLevelRow = 142,
        User2CvrOutputLevelRow = 145,
        MusicLeftInputLevelRow = 152,
        MusicRightInputLevelRow = 153,
        IcsTypeRow = 154,
        IcsType1LoadsRow = 155,
        IcsType2LoadsRow = 156,
        LightingVoltageRow = 157,
        VoxDelayRow = 158,
        User2ControlHeadRow = 159,
        J3Pin5Row = 160,
        J3Pin18Row = 161,
        J3Pin23Row = 162,
        FirstDerivedPinRow = 163,
        LastDerivedPinRow = 175,
        RowCount = 176
    };

    // The radio kinds whose rows the row-group operations list, flag by flag in this order.
    enum RadioType {
        Transceivers = 0x01,
        Receivers = 0x02,
        Cvrs = 0x04,
        NavReceivers = 0x08,
        DirectInputs = 0x10
    };
    Q_DECLARE_FLAGS(RadioTypes, RadioType)

    // The legend list of a legend row: a key of the legends group of the level-table file.
    enum Va12Roles { LegendSetRole = Qt::UserRole + 9 };

    static constexpr const char *LevelTableFile = "va12001/va12001.dat";

    explicit Va12001Model(QObject *parent = nullptr);
    ~Va12001Model() override;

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
    bool acceptsValue(const int &row, const QString &text) const override;
    // A legend row takes one of its legends, or one the user makes at the legend length.
    QStringList valueChoices(const int &row) const override;
    int legendLength(const int &row) const override;
    void fromJsonObject(const QJsonObject &object) override;
    QJsonObject toJsonObject() const override;
    // The pin texts of the connector tables and the interface-box texts of the interconnect
    // sheets; the labels, radios and pin choices they name are read at each call.
    QString connectorText(const int &connector, const int &pin) const override;
    QString interfaceText(const int &connector, const int &box) const override;

    // Row groups; the variant model overrides these rather than repeating the rules.
    virtual int assignedRtRow(const int &row) const;
    virtual QList<int> radioRows(RadioTypes flags) const;
    virtual QList<int> radioRxLevelRows(RadioTypes flags) const;
    virtual QList<int> radioTxLevelRows(RadioTypes flags) const;
    virtual QList<int> buttonLegendRows() const;
    virtual int rtButtonLabelRow(const int &row) const;
    virtual QString rtButtonLegend(const int &row) const;
    virtual QList<int> vpButtonLegendRows() const;
    virtual QList<int> vpTxEnableSwitchRows() const;
    virtual QList<int> vpTxVolumeKnobRows() const;
    virtual QList<int> vpRxEnableSwitchRows() const;
    virtual QList<int> vpRxVolumeKnobRows() const;
    virtual int vpEmerNormSwitch_Row() const;
    virtual int vpXmitIcsSwitch_Row() const;
    virtual int vpIcsVolumeKnob_Row() const;
    virtual int vpMasterRxVolumeKnob_Row() const;
    virtual int vpVoxVolumeKnob_Row() const;
    virtual int vpTxRotatryKnob_Row() const;

    static QStringList controlHeadTypes();
    static QString controlHeadType(int index);

    QString legendsGroupName() const;
    // Null until the model data were first read.
    LegendsConvertTableModel *legendsConvertTable() const;

protected:
    // Another row's edit value (column 0 unless named) through the model's own data.
    QVariant rowData(const int &row, const int &column = CurrentValueColumn, const int &role = Qt::EditRole) const;
    int rowInteger(const int &row) const;
    bool setRowValue(const int &row, const QVariant &value);
    // dataChanged for the cells first to last of one column.
    void refreshRows(const int &first, const int &last, const int &column);

private:
    QString rtRowName(const int &row) const;
    QStringList legendChoices(const int &row) const;
    QStringList labels(const int &row, const int &count) const;
    QString radioLevelEntry(const int &row) const;
    void copyCvrPosition(const int &row, const QVariant &value);

    LegendsConvertTableModel *m_legendsConvert = nullptr;
    QString m_legendsGroupName;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Va12001Model::RadioTypes)
