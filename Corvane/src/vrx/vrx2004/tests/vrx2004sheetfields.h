#pragma once

#include "cvnmodel.h"

#include <QList>
#include <QString>
#include <QStringList>

// The expected form data of the VRX2-004's sheets and of the products on them, built from
// the groups the drawings list.

// A sheet's configured group: the connector, its pins, then its interface boxes.
struct Vrx2004MapGroup
{
    int connector;
    QList<int> pins;
    QList<int> boxes;
};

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
