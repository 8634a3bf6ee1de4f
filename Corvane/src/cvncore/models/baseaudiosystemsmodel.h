#pragma once

#include "cvncore_export.h"
#include "cvncsvmodel.h"

// The common table of aircraft audio systems, music systems and low-impedance intercoms:
// levels shown with their units, a yes/no flag and a composed description.
class CVNCORE_EXPORT BaseAudioSystemsModel : public CvnCsvModel
{
    Q_OBJECT

public:
    enum Columns {
        MicOutputColumn = 4,
        MicOutputTextColumn = 5,
        PhonesInputColumn = 6,
        PhonesInputTextColumn = 7,
        Level3Column = 8,
        Level3TextColumn = 9,
        Level4Column = 10,
        Level4TextColumn = 11,
        YesNoColumn = 12,
        DescriptionColumn = 13,
        ColumnCount = 14
    };

    explicit BaseAudioSystemsModel(QObject *parent = nullptr);

    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
};
