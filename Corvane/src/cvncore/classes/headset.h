#pragma once

#include "cvncore_export.h"

#ifndef Q_MOC_RUN
#include <QObject>
#include <QString>
#include <QStringList>
#endif

// One headset of the headsets table. Levels and impedance keep the text the user typed and
// are converted to numbers only where a number is needed.
class CVNCORE_EXPORT HeadSet : public QObject
{
    Q_OBJECT

public:
    // Items of the file record, in order.
    enum Item {
        IdItem = 0,
        ManufacturerItem,
        ModelItem,
        PhonesLevelItem,
        PhonesImpedanceItem,
        PhonesDescriptionItem,
        MicLevelItem,
        MicDescriptionItem,
        ItemCount
    };

    explicit HeadSet(QObject *parent = nullptr);

    QStringList toStringList() const;
    // Items missing from a short list read as empty texts (id 0).
    void fromStringList(const QStringList &strings);

    unsigned int id = 0;
    QString manufacturer;
    QString model;
    QString phonesLevel;
    QString phonesImpedance;
    QString phonesDescription;
    QString micLevel;
    QString micDescription;
};
