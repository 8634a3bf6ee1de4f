#pragma once

#include "cvncore_export.h"
#include "cvncsvmodel.h"

// The serial-data devices table in "corvanedat/serialdatadevices.csv": the four common columns only.
class CVNCORE_EXPORT SerialDataDevices : public CvnCsvModel
{
    Q_OBJECT

public:
    static const int ColumnCount = 4;

    explicit SerialDataDevices(QObject *parent = nullptr);

    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
};

// Created by the application at start-up and kept for the whole run.
extern CVNCORE_EXPORT SerialDataDevices *g_serialDataDevices;
