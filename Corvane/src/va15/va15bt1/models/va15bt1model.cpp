/*
 * Adds four Bluetooth rows, 20 to 23, to the VA15-001 model. A small table gives their keys,
 * captions and defaults, and the per-row overrides answer from it or by row, falling back on the
 * base class for other rows. readModelData fills the gain table and the start-up command list from
 * one level-table file, and its first call, with initial true, has to come before the list can
 * hold anything. The gain is worked out on reading from the radio's mic output level, so it has no
 * setting of its own.
 */
#include "va15bt1model.h"

#include "lookuptable.h"

#include <QSettings>

namespace {

struct Va15BT1RowSpec
{
    const char *key;     // data-file key and vertical header
    const char *caption; // null: no caption
    int defaultValue;    // -1: the level table's default
};

// Rows 20 to 23; the rows before them are the VA15-001's.
const Va15BT1RowSpec va15bt1RowTable[] = {
    /* 20 */ {"BT Input Gain", nullptr, -1},
    /* 21 */ {"BT Enabled", "BLUETOOTH ENABLED:", 0},
    /* 22 */ {"BT Volume", "BLUETOOTH VOLUME:", 9},
    /* 23 */ {"BT Show Console", "SHOW BLUETOOTH CONSOLE", 0},
};

// Null for a row outside 20 to 23, which callers take as the sign to ask the base class. The index
// is the row less 20, so the table must keep the enum's order: row 22 gives entry 2, BT Volume.
const Va15BT1RowSpec *va15bt1Spec(const int &row)
{
    if (row < Va15BT1Model::BtInputGainRow || row >= Va15BT1Model::RowCount)
        return nullptr;
    return &va15bt1RowTable[row - Va15BT1Model::BtInputGainRow];
}

// The module rows held as one signed byte. Gain and console leave their bytes to the base class.
bool va15bt1IsByteRow(const int &row)
{
    return row == Va15BT1Model::BtEnabledRow || row == Va15BT1Model::BtVolumeRow;
}

} // namespace

Va15BT1Model::Va15BT1Model(QObject *parent)
    : Va15001Model(parent)
{
    setObjectName(QStringLiteral("Va15BT1Model"));
}

Va15BT1Model::~Va15BT1Model() = default;

int Va15BT1Model::rowCount(const QModelIndex &parent) const
{
    // A flat table: a valid parent is a cell, and cells have no rows below them.
    return parent.isValid() ? 0 : RowCount;
}

QVariant Va15BT1Model::data(const QModelIndex &index, int role) const
{
    if (index.isValid() && index.model() == this) {
        const int row = index.row();
        if (role == Qt::ToolTipRole && row == BtShowConsoleRow)
            return tr("Check to show the Bluetooth Console.");
        // Taken from labelDisplayRole so that list and cell show the same words; the position in
        // the list is the value.
        if (role == LookupValuesRole && row == BtEnabledRow)
            return QStringList{labelDisplayRole(row, 0).toString(), labelDisplayRole(row, 1).toString()};
        if (role == LookupValuesRole && row == BtVolumeRow) {
            QStringList volumes;
            for (int volume = 0; volume <= BtVolumeMax; ++volume)
                volumes << QString::number(volume);
            return volumes;
        }
        if (role == MinimumValueDisplayRole && row == BtVolumeRow)
            return QStringLiteral("Min");
        if (role == MaximumValueDisplayRole && row == BtVolumeRow)
            return QStringLiteral("Max");
    }
    return Va15001Model::data(index, role);
}

QVariant Va15BT1Model::headerData(int section, Qt::Orientation orientation, int role) const
{
    const Va15BT1RowSpec *spec = va15bt1Spec(section);
    if (spec && orientation == Qt::Vertical && role == Qt::DisplayRole)
        return QString::fromLatin1(spec->key);
    return Va15001Model::headerData(section, orientation, role);
}

QString Va15BT1Model::productDescription() const
{
    return QStringLiteral("Universal Radio Adapter - Radio and Bluetooth");
}

QString Va15BT1Model::productModel() const
{
    return QStringLiteral("VA15-BT1");
}

QString Va15BT1Model::renderingPixMapName() const
{
    return productModel();
}

// The base reads first and this product's file name is set after it, so the name that stands at
// the end is va15bt1.dat.
void Va15BT1Model::readModelData(const bool &initial)
{
    Va15001Model::readModelData(initial);
    setProductDataFile(productDataFileName(QStringLiteral("va15bt1/va15bt1.dat")));
    // Once only: the settings object is a child of the model and serves later reads, and a second
    // append would list the gain row twice in its table.
    if (initial) {
        m_levelSettings = new QSettings(productDataFile(), QSettings::IniFormat, this);
        lookupTableFactory(productDataFile(), QStringLiteral("BtInputGain"))->rows().append(BtInputGainRow);
    }
    // Emptied before the early return, so that a repeated read neither doubles the lines nor keeps
    // old ones.
    m_wt32Init.clear();
    if (!m_levelSettings)
        return;
    // Takes in changes made to the file since the last read.
    m_levelSettings->sync();
    m_levelSettings->beginGroup(QStringLiteral("WT32Init"));
    // childKeys sorts as text, so keys 1 to 12 come as 1, 10, 11, 12, 2 and so on; the commands
    // are sent in that order.
    for (const QString &key : m_levelSettings->childKeys())
        m_wt32Init << m_levelSettings->value(key).toString();
    m_levelSettings->endGroup();
}

QStringList Va15BT1Model::wt32Init() const
{
    return m_wt32Init;
}

QVariant Va15BT1Model::fromEmbedded(const int &row, const QByteArray &bytes) const
{
    if (!va15bt1IsByteRow(row) || bytes.isEmpty())
        return Va15001Model::fromEmbedded(row, bytes);
    // Signed: FFh reads as -1, 0Bh as 11.
    return QString::number(qint8(bytes.at(0)));
}

QByteArray Va15BT1Model::toEmbedded(const int &row) const
{
    if (!va15bt1IsByteRow(row))
        return Va15001Model::toEmbedded(row);
    // The way back from fromEmbedded: -1 gives FFh. Text that is no number gives 0.
    return QByteArray(1, char(rowData(row).toString().toInt()));
}

QVariant Va15BT1Model::defaultValue(const int &row) const
{
    const Va15BT1RowSpec *spec = va15bt1Spec(row);
    if (!spec || spec->defaultValue < 0)
        return Va15001Model::defaultValue(row);
    return spec->defaultValue;
}

QVariant Va15BT1Model::labelDisplayRole(const int &row, const int &value) const
{
    if (row == BtEnabledRow && (value == 0 || value == 1))
        return value == 0 ? QStringLiteral("Off") : QStringLiteral("On");
    return Va15001Model::labelDisplayRole(row, value);
}

QVariant Va15BT1Model::nameDisplayRole(const int &row) const
{
    const Va15BT1RowSpec *spec = va15bt1Spec(row);
    if (!spec)
        return Va15001Model::nameDisplayRole(row);
    // An invalid value, not an empty text, tells callers that the gain row has no caption.
    return spec->caption ? QVariant(QString::fromLatin1(spec->caption)) : QVariant();
}

bool Va15BT1Model::rowHasWidget(const int &row) const
{
    // Rows 17 to 20 have no control; both ends of the range count.
    return row >= 0 && row < RowCount && !rowInRange(row, MicAttenuateMinusRow, BtInputGainRow);
}

QVariant Va15BT1Model::valueDisplayRole(const int &row, const QVariant &value) const
{
    switch (row) {
    case BtEnabledRow:
        return labelDisplayRole(row, value.toInt());
    case BtVolumeRow: {
        const int volume = value.toInt();
        if (volume == 0)
            return QStringLiteral("Vol=Min");
        if (volume == BtVolumeMax)
            return QStringLiteral("Vol=Max");
        return QStringLiteral("Vol=%1").arg(volume);
    }
    case BtShowConsoleRow:
        return value.toInt() == 1 ? QStringLiteral("Enabled") : QStringLiteral("Disabled");
    default:
        return Va15001Model::valueDisplayRole(row, value);
    }
}

QVariant Va15BT1Model::valueEditRole(const int &row, const QVariant &value) const
{
    if (row != BtInputGainRow)
        return Va15001Model::valueEditRole(row, value);
    // The module's gain follows the mic output level chosen for the radio.
    const LookUpTable *table = lookupTable(row);
    // The mic level is sought among the gain table's display values, and the entry found gives the
    // code. At 150 ohms the installed file turns 0.050 into 12, shown as C, and 0.500 into 4.
    const int entry = table ? table->displayValueIndex(rowData(MicAttenuatePlusRow).toDouble()) : -1;
    // With no table, or no entry for the level, the stored value is shown as it is.
    if (entry < 0 || entry >= table->values().size())
        return value;
    return QString::number(quint8(table->values().at(entry)), 16).toUpper();
}
