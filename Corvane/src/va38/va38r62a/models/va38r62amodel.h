#pragma once

#include "cvnmodel.h"
#include "va38r62a_export.h"

#ifndef Q_MOC_RUN
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>
#endif

// The VA38-R62A's configuration: 90 rows, one per value. Mixers 1 and 2 take five inputs each
// from the radio table and a sixth without a radio, mixer 3 two radio inputs and two outputs;
// each input and output has its level. The settings it shares with the VA38-001 sit in rows of
// their own, so it is no VA38-001 model: it calls the VA38-001's rules for them.
class VA38R62A_EXPORT Va38R62AModel : public CvnModel
{
    Q_OBJECT

public:
    // Rows that the product, its panels and its sheets name.
    enum Rows {
        CommentsRow = 0,
        FirstMixer1RadioRow = 1,
        FirstMixer2RadioRow = 6,
        FirstMixer3RadioRow = 11,
        LastRadioRow = 12,
        FirstMixerInputLevelRow = 13,
        Mixer1Input6LevelRow = 18,
        Mixer2Input6LevelRow = 24,
        LastMixerInputLevelRow = 26,
        FirstMixer3OutputLevelRow = 27,
        LastMixer3OutputLevelRow = 28,
        FirstTxLevelRow = 33,
        LastTxLevelRow = 38,
        LeftCvrOutputLevelRow = 44,
        RightCvrOutputLevelRow = 45,
        IcsTypeRow = 46,
        IcsType1LoadsRow = 47,
        IcsType2LoadsRow = 48,
        LightingVoltageRow = 49,
        MuteRxRow = 55,
        FirstLeftSimulcastRow = 57,
        LastLeftSimulcastRow = 62,
        FirstRightSimulcastRow = 63,
        LastRightSimulcastRow = 68,
        PaxAssignmentRow = 69,
        J1Pin1Row = 72,
        J1Pin13Row = 73,
        J1Pin14Row = 74,
        J1Pin15Row = 75,
        J2Pin6Row = 76,
        J3Pin15Row = 79,
        DirectAudioRoutingRow = 80,
        FirstExpanderRow = 81,
        NormDirectXoverRow = 83,
        IcsIsolateFirstPinRow = 88,
        IcsIsolateSecondPinRow = 89,
        RowCount = 90
    };

    static constexpr const char *LevelTableFile = "va38r62a/va38r62a.dat";

    explicit Va38R62AModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Pin texts of the connector sheets (0 P1 and 2 its interconnect, 1 P2 and 3 its
    // interconnect) and the equipment boxes of the interconnect sheets 2 and 3; "Undefined"
    // outside their tables (va38r62amodelconnectors.cpp).
    QString connectorText(const int &sheet, const int &pin) const override;
    QString interfaceText(const int &sheet, const int &box) const override;
    QString memoryDotAddress(const int &row) const override;
    QString productDescription() const override;
    QString productModel() const override;
    void readModelData(const bool &create) override;
    bool rowEffectsConnectors(const int &row) const override;
    QVariant fromEmbedded(const int &row, const QByteArray &bytes) const override;
    QByteArray toEmbedded(const int &row) const override;
    QVariant defaultValue(const int &row) const override;
    QVariant labelDisplayRole(const int &row, const int &value) const override;
    QVariant nameDisplayRole(const int &row) const override;
    QVariant name2DisplayRole(const int &row) const override;
    void onDataChanged(const int &row, const QVariant &value) override;
    bool rowHasWidget(const int &row) const override;
    QVariant undoNameDisplayRole(const int &row) const override;
    QVariant valueDisplayRole(const int &row, const QVariant &value) const override;
    QVariant valueEditRole(const int &row, const QVariant &value) const override;
    // The rows whose edit value follows other rows take any text from a file: it is never used.
    bool acceptsValue(const int &row, const QString &text) const override;

    // The radio row a row belongs to: a radio row itself, the level rows their input's radio,
    // mixer 3's outputs its inputs' radios; -1 for any other row.
    virtual int assignedRtRow(const int &row) const;
    // Row groups, in rising order.
    virtual QList<int> mixer1RadioRows() const;
    virtual QList<int> mixerInputLevelRows() const;
    virtual QList<int> mixer2RadioRows() const;
    virtual QList<int> mixer3RadioRows() const;
    virtual QList<int> mixer3OutputLevelRows() const;

    // Interconnect box number to the radio row filling it.
    const QMap<int, int> &interfaceRows() const;

protected:
    // A row's edit value read as an integer (0 for none).
    int rowInteger(const int &row) const;

private:
    QMap<int, int> m_interfaceRows;
};
