#pragma once

#include "cvnmodel.h"
#include "vrx2001_export.h"

#ifndef Q_MOC_RUN
#include <QFlags>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#endif

class CvnWav;
class LegendsConvertTableModel;

// The VRX2-001 dual remote audio controller's configuration: one row per value of a unit that
// serves two users, each with a control head of its own. The second user's legends live in data
// files only and follow the first user's. The VRX2-004, VRX2-AV1 and VRX2-002 models derive
// from this class: every virtual below, in this order, is their interface.
class VRX2001_EXPORT Vrx2001Model : public CvnModel
{
    Q_OBJECT

public:
    enum Users { User1 = 0, User2 = 1, BothUsers = 2 };

    // The same values as the radio types the RT combo boxes filter on (1, 2, 4).
    enum RadioType {
        Transceiver = 0x01,
        Receiver = 0x02,
        Cvr = 0x04,
        NavReceiver = 0x08,
        DirectReceiver = 0x10
    };
    Q_DECLARE_FLAGS(RadioTypes, RadioType)

    enum Vrx2001Roles { LegendKindRole = Qt::UserRole + 9 };

    enum Rows {
        CommentsRow = 0,
        LockButtonLegendsRow = 107,
        User1CvrRtRow = 126,
        User2CvrRtRow = 127,
        User1CvrOutputLevelRow = 179,
        User2CvrOutputLevelRow = 182,
        MusicLeftInputLevelRow = 189,
        MusicRightInputLevelRow = 190,
        IcsTypeRow = 191,
        IcsType1LoadsRow = 192,
        IcsType2LoadsRow = 193,
        VoxDelayRow = 194,
        User1ControlHeadRow = 195,
        User2ControlHeadRow = 196,
        J3Pin5Row = 197,
        J3Pin18Row = 198,
        J3Pin23Row = 199,
        MessageTriggerPriorityRow = 222
    };

    static constexpr const char *LevelTableFile = "vrx2001/vrx2001.dat";
    static constexpr const char *LevelTableFileV2 = "vrx2001/vrx2001-v2.dat";

    explicit Vrx2001Model(QObject *parent = nullptr);
    ~Vrx2001Model() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    void afterCreated() override;
    QString connectorText(const int &row, const int &column) const override;
    QString interfaceText(const int &row, const int &column) const override;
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
    void fromJsonObject(const QJsonObject &object) override;
    QJsonObject toJsonObject() const override;

    // Row groups and row mapping.
    virtual int assignedRtRow(const int &row) const;
    virtual int buddyRow(const int &row) const;
    virtual QList<int> radioRows(const RadioTypes &types) const;
    virtual QList<int> radioRxLevelRows(const RadioTypes &types) const;
    virtual QList<int> radioTxLevelRows(const RadioTypes &types) const;
    virtual int messageCount() const;
    virtual QList<int> audioFileRows() const;
    virtual QList<int> audioDataRows() const;
    virtual QList<int> userMessageLevelRows(const Users &user) const;
    virtual QList<CvnWav *> messageWavs() const;
    virtual QList<int> buttonLegendRows(const Users &user) const;
    virtual int rtButtonLabelRow(const int &row) const;
    virtual QString rtButtonLegend(const int &row) const;
    virtual QList<int> txEnableSwitchRows(const Users &user) const;
    virtual QList<int> txVolumeKnobRows(const Users &user) const;
    virtual QList<int> rxEnableSwitchRows(const Users &user) const;
    virtual QList<int> rxVolumeKnobRows(const Users &user) const;
    virtual int emerNormSwitchRow(const Users &user) const;
    virtual int xmitIcsSwitchRow(const Users &user) const;
    virtual int icsVolumeKnobRow(const Users &user) const;
    virtual int masterRxVolumeKnobRow(const Users &user) const;
    virtual int voxVolumeKnobRow(const Users &user) const;
    virtual int txRotatryKnobRow(const Users &user) const;

    static QStringList controlHeadTypes();
    static QString controlHeadType(const int &index);

protected:
    LegendsConvertTableModel *legendsConvert() const { return m_legendsConvert; }

private:
    // The current edit value of a row (column 0).
    QVariant rowData(const int &row) const;
    int rowInteger(const int &row) const;
    // The name of a row, as text (its caption keeps its colon).
    QString rowName(const int &row) const;
    // The level-table text nearest to the level of the row's radio; the base default without one.
    QVariant radioLevelEntry(const int &row) const;
    QStringList legendChoices(const int &row) const;
    QStringList labels(const int &row, int count) const;
    // Sets column 0 of a row through the model's own setData.
    void setRow(const int &row, const QVariant &value);
    void refresh(const int &firstRow, const int &lastRow, const int &column);

    QList<CvnWav *> m_messageWavs;
    QString m_legendsGroup;
    LegendsConvertTableModel *m_legendsConvert = nullptr;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Vrx2001Model::RadioTypes)
