#pragma once

#include "cvncore_export.h"
#include "cvncsvmodel.h"

// The Bluetooth devices table in "corvanedat/bluetoothdevices.csv": the four common columns only.
class CVNCORE_EXPORT BluetoothDevices : public CvnCsvModel
{
    Q_OBJECT

public:
    static const int ColumnCount = 4;

    explicit BluetoothDevices(QObject *parent = nullptr);

    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
};

// Created by the application at start-up and kept for the whole run.
extern CVNCORE_EXPORT BluetoothDevices *g_bluetoothDevices;
