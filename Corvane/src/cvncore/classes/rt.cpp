/*
 * Gives a radio record its nine starting values, its text form for the files and a readable name
 * for its type.
 */
#include "rt.h"

Rt::Rt(QObject *parent)
    : VAbstractDataObject(parent)
{
    setObjectName(QStringLiteral("Rt"));
    initData();
}

Rt::Rt(const Rt &other, QObject *parent)
    : Rt(parent)
{
    // The delegated constructor has already filled in the starting values; the assignment then
    // takes over the other record.
    VAbstractDataObject::operator=(other);
}

void Rt::initData()
{
    // One value for each Field, in that order: data(TypeField) reads position 3.
    m_values << 0 << QString() << QString() << 0 << QString() << QString() << QString()
             << QString() << 0;
}

// Id, type and include flag go to the files as integers, whatever text the record holds.
QStringList Rt::toStringList() const
{
    QStringList strings = VAbstractDataObject::toStringList();
    // A text that is no number becomes "0".
    for (const int field : {IdField, TypeField, IncludeInRxListField})
        strings[field] = QString::number(data(field).toInt());
    return strings;
}

QString Rt::typeText(int type)
{
    switch (type) {
    case Transceiver:
        return QStringLiteral("Transceiver");
    case Receiver:
        return QStringLiteral("Receiver");
    case PA:
        return QStringLiteral("PA");
    case Cvr:
        return QStringLiteral("Cvr");
    default:
        return QStringLiteral("Not Installed");
    }
}

QString Rt::typeText() const
{
    return typeText(data(TypeField).toInt());
}
