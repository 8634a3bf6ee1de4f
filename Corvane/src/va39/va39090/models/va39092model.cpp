/*
 * Lays the call-switch variant over Va39091Model: each override answers for the few rows or pins
 * that differ and passes the others on. The retired J1 pin 15 row is handled in three places, its
 * header, its flags and its display text, while its held value stays as it is. The fixed legends
 * come from defaultValue(), which fromEmbedded() uses as well.
 */
#include "va39092model.h"

namespace {

const int Va39092CallLegendRow = 8;
const int Va39092BlankLegendRow = 11;
// P1 and J1 pins 15 and 34: the call switch's output, whatever J1 pin 15's row holds.
const int Va39092CallPin = 15;
const int Va39092SparePin = 34;

} // namespace

Va39092Model::Va39092Model(QObject *parent)
    : Va39091Model(parent)
{
    setObjectName(QStringLiteral("Va39092Model"));
}

QVariant Va39092Model::headerData(int section, Qt::Orientation orientation, int role) const
{
    const QVariant header = Va39091Model::headerData(section, orientation, role);
    // The suffix also ends up in the key of a saved file, "J1Pin15 (Not Used)", so a change here
    // changes the file format.
    if (section == J1Pin15Row && orientation == Qt::Vertical && role == Qt::DisplayRole)
        return header.toString() + QStringLiteral(" (Not Used)");
    return header;
}

Qt::ItemFlags Va39092Model::flags(const QModelIndex &index) const
{
    // The value column alone loses its flags; the row's other columns keep those of the base
    // class.
    if (index.isValid() && index.row() == J1Pin15Row && index.column() == CurrentValueColumn)
        return Qt::NoItemFlags;
    return Va39091Model::flags(index);
}

QString Va39092Model::connectorText(const int &connector, const int &pin) const
{
    if (connector == P1Connector || connector == J1Connector) {
        if (pin == Va39092CallPin)
            return QStringLiteral("CALL OUTPUT");
        if (pin == Va39092SparePin)
            return QStringLiteral("SPARE");
    }
    return Va39091Model::connectorText(connector, pin);
}

QString Va39092Model::productDescription() const
{
    return QStringLiteral("Audio Controller - Dual ICS Input with Call Switch");
}

QString Va39092Model::productModel() const
{
    return QStringLiteral("VA39-092");
}

QString Va39092Model::renderingPixMapName() const
{
    // Va39091Model names the VA39-090's picture, so this class has to return to its own code.
    return productModel();
}

QVariant Va39092Model::defaultValue(const int &row) const
{
    if (row == Va39092CallLegendRow)
        return QStringLiteral("CALL");
    if (row == Va39092BlankLegendRow)
        return QStringLiteral("   ");
    return Va39091Model::defaultValue(row);
}

QVariant Va39092Model::fromEmbedded(const int &row, const QByteArray &bytes) const
{
    const QVariant value = Va39091Model::fromEmbedded(row, bytes);
    // The blank legend is stored as blanks, which a read trims away: it reads as the blank it is.
    if (row == Va39092BlankLegendRow && value.toString().isEmpty())
        return defaultValue(row);
    return value;
}

QVariant Va39092Model::valueDisplayRole(const int &row, const QVariant &value) const
{
    if (row == J1Pin15Row)
        return QStringLiteral("N/A");
    return Va39091Model::valueDisplayRole(row, value);
}
