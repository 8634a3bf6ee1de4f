#pragma once

#include "cvncore_export.h"
#include "vabstractdataobject.h"

#ifndef Q_MOC_RUN
#include <QFlags>
#include <QString>
#endif

// One radio of the radio table. Records read from the radio files hold every field as text;
// users convert ids, types, flags and levels where they need numbers.
class CVNCORE_EXPORT Rt : public VAbstractDataObject
{
    Q_OBJECT

public:
    enum RtType { NotInstalled = 0, Transceiver = 1, Receiver = 2, PA = 3, Cvr = 4 };
    Q_DECLARE_FLAGS(RtTypes, RtType)

    // Field order, also the column order of the radio table.
    enum Field {
        IdField = 0,
        ManufacturerField,
        ModelField,
        TypeField,
        RxLevelField,
        RxDescriptionField,
        TxLevelField,
        TxDescriptionField,
        IncludeInRxListField,
        FieldCount
    };

    explicit Rt(QObject *parent = nullptr);
    Rt(const Rt &other, QObject *parent);

    void initData() override;
    QStringList toStringList() const override;

    static QString typeText(int type);
    QString typeText() const;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Rt::RtTypes)
