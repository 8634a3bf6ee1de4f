/*
 * Narrows the VA39-002 model for two pins and three legend defaults. The overrides that take a row
 * or an index answer for their own rows and pass the others to the base.
 */
#include "va39n42model.h"

namespace {

struct Va39N42Legend
{
    int row;
    const char *legend;
};

const Va39N42Legend Va39N42Legends[] = {
    {13, "PXRX"},
    {17, "ISO"},
    {18, "----"},
};

bool isTwoWayPin(const int &row)
{
    return row == Va39001Model::J2Pin11Row || row == Va39001Model::J2Pin12Row;
}

} // namespace

Va39N42Model::Va39N42Model(QObject *parent)
    : Va39002Model(parent)
{
    setObjectName(QStringLiteral("Va39N42Model"));
    setLegendsGroupName(QString::fromLatin1(LegendsGroup));
}

QVariant Va39N42Model::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    // Only labels 0 and 1 of the row are offered. They come from the base's label lookup, so the
    // wording is not repeated here.
    if (role == LookupValuesRole && isTwoWayPin(index.row())) {
        return QStringList{labelDisplayRole(index.row(), 0).toString(),
                           labelDisplayRole(index.row(), 1).toString()};
    }
    return Va39002Model::data(index, role);
}

QVariant Va39N42Model::buttonsEnableRole(const int &row) const
{
    // Both functions stay selectable whatever the other pins hold.
    if (isTwoWayPin(row))
        return QVariant::fromValue(QList<bool>{true, true});
    return Va39002Model::buttonsEnableRole(row);
}

// Searches the legend table first: row 17 gives ISO, while row 14 is not listed and gets the base
// default.
QVariant Va39N42Model::defaultValue(const int &row) const
{
    for (const Va39N42Legend &legend : Va39N42Legends) {
        if (legend.row == row)
            return QString::fromLatin1(legend.legend);
    }
    return Va39002Model::defaultValue(row);
}

QString Va39N42Model::productDescription() const
{
    return QStringLiteral("Audio Controller - Passenger RX ISO - NVG");
}

QString Va39N42Model::productModel() const
{
    return QStringLiteral("VA39-N42");
}
