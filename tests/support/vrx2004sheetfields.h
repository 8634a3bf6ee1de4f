#pragma once

#include "cvnmodel.h"

#ifndef Q_MOC_RUN
#include <QList>
#include <QString>
#include <QStringList>
#endif

// The expected form data of the VRX2-004's sheets and of the products on them, built from
// the groups the drawings list.

// A sheet's configured group: the connector, its pins, then its interface boxes.
struct Vrx2004MapGroup
{
    int connector;
    QList<int> pins;
    QList<int> boxes;
};

// The configured fields of the receive, transmit and control connector sheets (P1 to P3), as
// the drawings list them.
inline QList<QList<Vrx2004MapGroup>> vrx2004ConnectorGroups()
{
    const auto range = &CvnModel::rowRange;
    return {{{0, range(1, 62), {}}}, {{1, range(1, 62), {}}}, {{2, range(1, 26), {}}}};
}

// The configured fields of the three J1 and J2 harness sheets, as the drawings list them.
inline QList<QList<Vrx2004MapGroup>> vrx2004HarnessGroups()
{
    using R = QList<int>;
    const auto range = &CvnModel::rowRange;
    return {
        {{8, range(1, 10) + R{12} + range(14, 20) + range(22, 32) + R{34} + range(36, 53) + range(58, 62), range(1, 26)}},
        {{8, R{11, 13} + range(15, 20) + R{33, 35} + range(37, 42) + range(54, 57), range(21, 30)},
         {9, range(1, 10) + range(22, 32) + range(43, 53), range(1, 12)}},
        {{9, range(11, 21) + range(33, 42) + range(54, 62), range(13, 33)}}};
}

// The audio configuration jack's contacts: name, text, name, text ...
inline QStringList vrx2004ConfigJackData()
{
    return {"TIP",      "CONFIG DATA TO AUDIO",     "1ST RING", "CONFIG DATA FROM AUDIO",
            "2ND RING", "AUDIO CONFIG DATA GROUND", "3RD RING", "AUDIO CONFIG MODE SELECT"};
}

// The form data names a sheet hands over, in order: the title block of a connector sheet or
// the product and document of the others, the jack's contacts, then the groups' fields.
inline QStringList vrx2004ExpectedFields(bool titleBlock, bool configJack, const QList<Vrx2004MapGroup> &groups)
{
    QStringList names;
    if (titleBlock)
        names << QStringList{"NAME", "PNO", "PREPARED", "TITLE1", "TITLE2", "PARTNO", "SHEET", "DOCNO"};
    else
        names << QStringLiteral("PRODUCT") << QStringLiteral("DOCNO");
    if (configJack) {
        const QStringList contacts = vrx2004ConfigJackData();
        for (int i = 0; i < contacts.size(); i += 2)
            names << contacts.at(i);
    }
    for (const Vrx2004MapGroup &group : groups) {
        for (int pin : group.pins)
            names << QString::number(pin);
        for (int box : group.boxes)
            names << QStringLiteral("IF%1").arg(box);
    }
    return names;
}

// The groups' form data in field order, each value the model's text of its group's connector.
inline QStringList vrx2004ExpectedGroupData(const QList<Vrx2004MapGroup> &groups, const CvnModel *model)
{
    QStringList data;
    for (const Vrx2004MapGroup &group : groups) {
        for (int pin : group.pins)
            data << QString::number(pin) << model->connectorText(group.connector, pin);
        for (int box : group.boxes)
            data << QStringLiteral("IF%1").arg(box) << model->interfaceText(group.connector, box);
    }
    return data;
}
