#pragma once

#include "cvnmodel.h"
#include "va16100_export.h"

#ifndef Q_MOC_RUN
#include <QByteArray>
#include <QString>
#include <QVariant>
#endif

// The VA16-100 audio summing amplifier's configuration, first hardware: six audio sources in
// two groups of three, their input levels, five detector thresholds, two output levels, the
// group priorities, mute depths and the group mode: 40 rows. Rows 35 to 39 have no control:
// they mirror other rows into further device places. The second hardware's model derives from
// this class.
class VA16100_EXPORT Va16100Model : public CvnModel
{
    Q_OBJECT

public:
    enum Rows {
        CommentsRow = 0,
        Source1Row = 1,
        Source6Row = 6,
        AircraftAudioSystemRow = 7,
        Input1LevelRow = 8,
        Input6LevelRow = 13,
        Threshold1LevelRow = 14,
        Threshold3LevelRow = 16,
        Threshold5LevelRow = 18,
        Output1LevelRow = 19,
        Output2LevelRow = 20,
        Group1MuteDepthRow = 21,
        Group2MuteDepthRow = 22,
        Group1PriorityRow = 23,
        Group2PriorityRow = 24,
        DetectorOffDelayRow = 25,
        GroupModeRow = 26,
        Audio1OutputRow = 27,
        Audio6OutputRow = 32,
        Direct1InputRow = 33,
        Direct2InputRow = 34,
        Output1Group2MuteRow = 35,
        Output2Group1MuteRow = 36,
        Output1Group2LevelRow = 37,
        Output2Group1LevelRow = 38,
        Threshold3BackupLevelRow = 39,
        RowCount = 40
    };

    explicit Va16100Model(QObject *parent = nullptr);
    ~Va16100Model() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    QString memoryDotAddress(const int &row) const override;
    QString productDescription() const override;
    QString productModel() const override;
    void readModelData(const bool &initial) override;
    QVariant fromEmbedded(const int &row, const QByteArray &bytes) const override;
    QByteArray toEmbedded(const int &row) const override;
    QVariant defaultValue(const int &row) const override;
    QVariant labelDisplayRole(const int &row, const int &value) const override;
    QVariant nameDisplayRole(const int &row) const override;
    void onDataChanged(const int &row, const QVariant &value) override;
    bool rowHasWidget(const int &row) const override;
    QVariant undoNameDisplayRole(const int &row) const override;
    QVariant valueDisplayRole(const int &row, const QVariant &value) const override;
    QVariant valueEditRole(const int &row, const QVariant &value) const override;

    // The row's place on the second hardware, where it differs from the first; empty otherwise.
    static QString secondHardwareAddress(const int &row);

protected:
    int rowInteger(const int &row) const;

private:
    void refresh(const int &first, const int &last, const int &column = CurrentValueColumn);
};
