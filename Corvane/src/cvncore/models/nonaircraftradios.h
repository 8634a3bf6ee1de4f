#pragma once

#include "cvncore_export.h"
#include "cvncsvmodel.h"

#ifndef Q_MOC_RUN
#include <QStringList>
#endif

// The non-aircraft radios table in "corvanedat/non-aircraftradios.csv": radio type, levels,
// impedance and Bluetooth profile. MIC input and impedance only apply to transceivers.
class CVNCORE_EXPORT NonAircraftRadios : public CvnCsvModel
{
    Q_OBJECT

public:
    enum Columns {
        RadioTypeColumn = 4,
        RxOutputColumn = 5,
        RxOutputTextColumn = 6,
        MicInputColumn = 7,
        ImpedanceColumn = 8,
        YesNoColumn = 9,
        BluetoothProfileColumn = 10,
        DescriptionColumn = 11,
        ColumnCount = 12
    };

    enum RadioType { NotInstalled = 0, Transceiver = 1, Receiver = 2, UnknownType = 3 };
    enum BluetoothProfile { NoProfile = 0, A2dp = 1, Hfp = 2, UnknownProfile = 3 };

    explicit NonAircraftRadios(QObject *parent = nullptr);

    // The stored position in the list; a value outside it counts as "Unknown".
    int radioType(const QModelIndex &index) const;
    int bluetoothProfile(const QModelIndex &index) const;

    static QStringList radioTypes();
    static QStringList bluetoothProfiles();

    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    int listPosition(const QModelIndex &index, int column, int unknown) const;
};

// Created by the application at start-up and kept for the whole run.
extern CVNCORE_EXPORT NonAircraftRadios *g_nonAircraftRadios;
