/*
 * Adds rows 38 to 45 to the VCH3-001's model. Each override that depends on a row first asks
 * isRxVolumeRow(), answers for the knob rows itself and leaves the others to the base class. Knob
 * values are bytes, shown in hexadecimal and starting at 0.
 */
#include "vch3070model.h"

#include "vhex.h"

namespace {

struct Vch3070RowSpec
{
    const char *key;
    const char *caption;
};

// Rows 38 to 45. The NAV keys and captions differ on purpose: data files use the keys.
const Vch3070RowSpec vch3070RowTable[] = {
    /* 38 */ {"COM1 RX Volume", "COM1 RX Volume"},
    /* 39 */ {"COM2 RX Volume", "COM2 RX Volume"},
    /* 40 */ {"COM3 RX Volume", "COM3 RX Volume"},
    /* 41 */ {"COM4 RX Volume", "COM4 RX Volume"},
    /* 42 */ {"COM5 RX Volume", "COM5 RX Volume"},
    /* 43 */ {"COM6 RX Volume", "COM6 RX Volume"},
    /* 44 */ {"NAV1/2 RX Volume", "NAV1/3 RX Volume"},
    /* 45 */ {"NAV3/4 RX Volume", "NAV2/4 RX Volume"},
};

// One of the VCH3-001's rows; only its default differs here.
const int Vch3070NavLabelRow = 14;
const char *const Vch3070NavLabelDefault = "NAV4";

// Does not check its range: call it only after isRxVolumeRow() has said yes. Row 44 gives index 6.
const Vch3070RowSpec &vch3070Row(const int &row)
{
    return vch3070RowTable[row - Vch3070Model::FirstRxVolumeRow];
}

} // namespace

Vch3070Model::Vch3070Model(QObject *parent) : Vch3001Model(parent)
{
    setObjectName(QStringLiteral("Vch3070Model"));
}

Vch3070Model::~Vch3070Model() = default;

bool Vch3070Model::isRxVolumeRow(const int &row)
{
    return rowInRange(row, FirstRxVolumeRow, LastRxVolumeRow);
}

int Vch3070Model::rowCount(const QModelIndex &) const
{
    return Vch3070RowCount;
}

QVariant Vch3070Model::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The vertical header carries the key, nameDisplayRole() the caption: row 44 is "NAV1/2 RX
    // Volume" here and "NAV1/3 RX Volume" there.
    if (orientation == Qt::Vertical && role == Qt::DisplayRole && isRxVolumeRow(section))
        return QString::fromLatin1(vch3070Row(section).key);
    return Vch3001Model::headerData(section, orientation, role);
}

QString Vch3070Model::productDescription() const
{
    return QStringLiteral("Control Panel with RX Volume Controls");
}

QString Vch3070Model::productModel() const
{
    return QStringLiteral("VCH3-070");
}

QVariant Vch3070Model::nameDisplayRole(const int &row) const
{
    if (isRxVolumeRow(row))
        return QString::fromLatin1(vch3070Row(row).caption);
    return Vch3001Model::nameDisplayRole(row);
}

QVariant Vch3070Model::defaultValue(const int &row) const
{
    if (isRxVolumeRow(row))
        return 0;
    if (row == Vch3070NavLabelRow)
        return QString::fromLatin1(Vch3070NavLabelDefault);
    return Vch3001Model::defaultValue(row);
}

QVariant Vch3070Model::valueDisplayRole(const int &row, const QVariant &value) const
{
    // Only the low byte is shown, so 256 would read as 0; a value that is no number also counts as
    // 0.
    if (isRxVolumeRow(row))
        return VHex::ByteToString(uchar(value.toInt() & 0xFF));
    return Vch3001Model::valueDisplayRole(row, value);
}

QVariant Vch3070Model::fromEmbedded(const int &row, const QByteArray &bytes) const
{
    if (!isRxVolumeRow(row))
        return Vch3001Model::fromEmbedded(row, bytes);
    // The head's wiper byte, looked up in the Pots record every row but the three knobs uses.
    const uchar b = bytes.isEmpty() ? 0 : uchar(bytes.at(0));
    // No bytes count as byte 0. When the lookup returns -1 the byte itself is the value: 40h
    // becomes "64", while a position of 5 becomes "5".
    const int position = potPosition(row, b);
    return QString::number((position == -1 ? b : position) & 0xFF);
}
