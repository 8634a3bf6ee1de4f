/*
 * Turns one configurable row of the VA39-001 into an unused one while keeping its stored value.
 * The header, flags, default, display and edit overrides each catch J1Pin15Row and hand other rows
 * to Va39001Model. Connector texts for the two pins concerned are replaced separately, without
 * looking at the row.
 */
#include "va39n11model.h"

namespace {

// Shown as the row's vertical header; the model test also expects saved files to hold no plain
// "J1Pin15=" line.
const char *const UnusedPinKey = "J1Pin15 (Not Used)";
const char *const UnusedPinDisplay = "N/A";
const int UnusedPinValue = 0;
const char *const MusicRightCaption = "Music Right (Front Panel):";

// The P1 connector and J1 interconnect sheets, and their pins with fixed functions.
const int P1Sheet = 0;
const int J1Sheet = 3;
const int RxMutePin = 15;
const int SparePin = 34;

} // namespace

Va39N11Model::Va39N11Model(QObject *parent)
    : Va39001Model(parent)
{
    setObjectName(QStringLiteral("Va39N11Model"));
}

QVariant Va39N11Model::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (section == J1Pin15Row && orientation == Qt::Vertical && role == Qt::DisplayRole)
        return QString::fromLatin1(UnusedPinKey);
    return Va39001Model::headerData(section, orientation, role);
}

Qt::ItemFlags Va39N11Model::flags(const QModelIndex &index) const
{
    // Only the value cell loses its flags, so it can be neither selected nor edited; the row's
    // other columns keep the base flags.
    if (index.isValid() && index.row() == J1Pin15Row && index.column() == CurrentValueColumn)
        return Qt::NoItemFlags;
    return Va39001Model::flags(index);
}

QString Va39N11Model::connectorText(const int &connector, const int &pin) const
{
    const QString text = Va39001Model::connectorText(connector, pin);
    // Pin 15 reads RX MUTE on sheets 0 and 3, while pin 15 on sheet 1 keeps the base text.
    if (connector != P1Sheet && connector != J1Sheet)
        return text;
    if (pin == RxMutePin)
        return QStringLiteral("RX MUTE");
    if (pin == SparePin)
        return QStringLiteral("SPARE");
    return text;
}

QString Va39N11Model::productDescription() const
{
    return QStringLiteral("Audio Controller - RX Mute - NVG");
}

QString Va39N11Model::productModel() const
{
    return QStringLiteral("VA39-N11");
}

QVariant Va39N11Model::defaultValue(const int &row) const
{
    if (row == J1Pin15Row)
        return UnusedPinValue;
    return Va39001Model::defaultValue(row);
}

QVariant Va39N11Model::nameDisplayRole(const int &row) const
{
    if (row == MusicRightInputLevelRow)
        return QString::fromLatin1(MusicRightCaption);
    return Va39001Model::nameDisplayRole(row);
}

QVariant Va39N11Model::valueDisplayRole(const int &row, const QVariant &value) const
{
    if (row == J1Pin15Row)
        return QString::fromLatin1(UnusedPinDisplay);
    return Va39001Model::valueDisplayRole(row, value);
}

// Only the value handed out changes: with 1 stored, this returns 0 while currentValue() still
// returns 1.
QVariant Va39N11Model::valueEditRole(const int &row, const QVariant &value) const
{
    // Whatever a file brought into the row, the unit and the sheets get the unused setting.
    if (row == J1Pin15Row)
        return UnusedPinValue;
    return Va39001Model::valueEditRole(row, value);
}
