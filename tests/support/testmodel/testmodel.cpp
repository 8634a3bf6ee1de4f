/*
 * A product model for tests whose rows are described by one constant table: key, memory address,
 * captions, level-table group, unit, default and flags. The overrides look a row up through spec()
 * and hand the question to CvnModel where the table holds null. readModelData() ties rows to the
 * lookup tables of a settings file in the program folder, so installLevelTables() has to run
 * before a model reads its data. Value changes are only recorded, in dataChanges, for a test to
 * inspect.
 */
#include "testmodel.h"

#include "lookuptable.h"
#include "vcore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {

// Bits that can be combined: Checksum carries both, so it has no widget and its current value
// cannot be edited.
enum RowFlag { NoFlags = 0, NoWidget = 0x01, ReadOnly = 0x02 };

// One row of the model. The position in rowSpecs is the row number (Comments is 0, Rt_0 is 12), so
// inserting an entry moves every row after it. RowCount sizes the array: an entry too many does
// not compile, while one too few leaves a zeroed row with a null key.
struct RowSpec
{
    const char *key;
    // Empty, not null, for rows that have no place in memory.
    const char *address;
    const char *caption;
    const char *caption2;  // null: the base answer
    // Rows that name the same group share one lookup table.
    const char *table;     // level-table group, or null
    // Starts with its own space, as in " dB", because it is appended as it stands.
    const char *unit;      // appended to the display text of a value
    // An empty string is a default of its own and differs from null: Owner answers with an empty
    // text, while Comments asks the base class.
    const char *defaultText; // null: the base answer (the table's default or "No Value")
    int flags;
};

// key, address, caption, caption2, table, unit, default, flags
const RowSpec rowSpecs[TestModel::RowCount] = {
    // No memory place
    {"Comments", "", "Comments:", nullptr, nullptr, "", nullptr, NoFlags},
    {"Installer", "", "Installer:", nullptr, nullptr, "", nullptr, NoFlags},
    {"InstallDate", "", "Install Date:", nullptr, nullptr, "", nullptr, NoFlags},
    {"Location", "", "Location", nullptr, nullptr, "", nullptr, NoFlags},
    {"Notes_0", "", "Note 1", nullptr, nullptr, "", nullptr, NoFlags},
    {"Notes_1", "", "Note 2", nullptr, nullptr, "", nullptr, NoFlags},
    {"Notes_2", "", "Note 3", nullptr, nullptr, "", nullptr, NoFlags},
    {"Notes_3", "", "Note 4", nullptr, nullptr, "", nullptr, NoFlags},
    {"AlertFile_0", "", "Alert 1 File", nullptr, nullptr, "", "Not Assigned", NoFlags},
    {"AlertFile_1", "", "Alert 2 File", nullptr, nullptr, "", "Not Assigned", NoFlags},
    {"Scratch", "", "Scratch", nullptr, nullptr, "", nullptr, NoWidget},
    {"BadAddress", "X:0.A0.00", "Bad Address", nullptr, nullptr, "", nullptr, ReadOnly},
    // One-byte EEPROM fields
    {"Rt_0", "B:1.A8.00", "Radio 1", "COM 1", nullptr, "", "0", NoFlags},
    {"Rt_1", "B:1.A8.01", "Radio 2", "COM 2", nullptr, "", "0", NoFlags},
    {"Rt_2", "B:1.A8.02", "Radio 3", "NAV 1", nullptr, "", "0", NoFlags},
    {"Rt_3", "B:1.A8.03", "Radio 4", "NAV 2", nullptr, "", "0", NoFlags},
    {"Headset_0", "B:1.A8.04", "Headset 1", nullptr, nullptr, "", "0", NoFlags},
    {"Headset_1", "B:1.A8.05", "Headset 2", nullptr, nullptr, "", "0", NoFlags},
    {"Delay_0", "B:1.A8.06", "Delay 1", nullptr, "Delays", " s", nullptr, NoFlags},
    {"Delay_1", "B:1.A8.07", "Delay 2", nullptr, "Delays", " s", nullptr, NoFlags},
    {"Count", "B:1.A8.08", "Count", nullptr, nullptr, "", "0", NoFlags},
    {"Options", "B:1.A8.09", "Options", nullptr, nullptr, "", "0", NoFlags},
    {"Checksum", "B:1.A8.0A", "Checksum", nullptr, nullptr, "", "0", NoWidget | ReadOnly},
    {"Missing", "B:1.A8.0B", "Missing Table", nullptr, "Absent", " dB", nullptr, NoFlags},
    // EEPROM texts
    {"Legend_0", "E:1.A8.10.04", "Legend 1", nullptr, nullptr, "", "COM1", NoFlags},
    {"Legend_1", "E:1.A8.14.04", "Legend 2", nullptr, nullptr, "", "COM2", NoFlags},
    {"Legend_2", "E:1.A8.18.04", "Legend 3", nullptr, nullptr, "", "NAV1", NoFlags},
    {"Legend_3", "E:1.A8.1C.04", "Legend 4", nullptr, nullptr, "", "NAV2", NoFlags},
    {"Owner", "E:1.A8.20.08", "Owner", nullptr, nullptr, "", "", NoFlags},
    {"Aircraft", "E:1.A8.28.08", "Aircraft", nullptr, nullptr, "", "", NoFlags},
    {"TailNumber", "E:1.A8.30.08", "Tail Number", nullptr, nullptr, "", "", NoFlags},
    {"Station", "E:1.A8.38.08", "Station", nullptr, nullptr, "", "", NoFlags},
    {"Label_0", "E:1.A8.40.10", "Label 1", nullptr, nullptr, "", "", NoFlags},
    {"Label_1", "E:1.A8.50.10", "Label 2", nullptr, nullptr, "", "", NoFlags},
    {"Code", "E:1.A8.60.02", "Code", nullptr, nullptr, "", "A1", NoFlags},
    {"Version", "E:1.A8.62.01", "Version", nullptr, nullptr, "", "1", NoFlags},
    // Potentiometer levels
    {"Volume_0", "D:0.58.00", "Volume 1", "Speaker", "Levels", " dB", nullptr, NoFlags},
    {"Volume_1", "D:0.58.01", "Volume 2", "Speaker", "Levels", " dB", nullptr, NoFlags},
    {"Volume_2", "D:0.58.02", "Volume 3", "Headphones", "Levels", " dB", nullptr, NoFlags},
    {"Volume_3", "D:0.58.03", "Volume 4", "Headphones", "Levels", " dB", nullptr, NoFlags},
    {"Gain_0", "D:1.58.00", "Gain 1", nullptr, "Gains", " dB", nullptr, NoFlags},
    {"Gain_1", "D:1.58.01", "Gain 2", nullptr, "Gains", " dB", nullptr, NoFlags},
    {"Gain_2", "D:1.58.02", "Gain 3", nullptr, "Gains", " dB", nullptr, NoFlags},
    {"Gain_3", "D:1.58.03", "Gain 4", nullptr, "Gains", " dB", nullptr, NoFlags},
    {"Trim_0", "D:1.52.00", "Trim 1", nullptr, nullptr, "", "128", NoFlags},
    {"Trim_1", "D:1.52.01", "Trim 2", nullptr, nullptr, "", "128", NoFlags},
    {"Trim_2", "D:0.50.00", "Trim 3", nullptr, nullptr, "", "128", NoFlags},
    {"Trim_3", "D:0.50.01", "Trim 4", nullptr, nullptr, "", "128", NoFlags},
    // Expander pins
    {"Pin_0", "I:0.A0.00", "Pin 0", nullptr, nullptr, "", "0", NoFlags},
    {"Pin_1", "I:0.A0.01.HE", "Pin 1", nullptr, nullptr, "", "0", NoFlags},
    {"Pin_2", "I:0.A0.02.HD", "Pin 2", nullptr, nullptr, "", "0", NoFlags},
    {"Pin_3", "I:0.A0.03.LE", "Pin 3", nullptr, nullptr, "", "0", NoFlags},
    {"Pin_4", "I:0.A0.04.LD", "Pin 4", nullptr, nullptr, "", "0", NoFlags},
    {"Pin_5", "I:0.A0.05.HE", "Pin 5", nullptr, nullptr, "", "1", NoFlags},
    {"Pin_6", "I:0.A0.06.LE", "Pin 6", nullptr, nullptr, "", "1", NoFlags},
    {"Pin_7", "I:0.A0.07.HD", "Pin 7", nullptr, nullptr, "", "0", NoFlags},
    {"Pin_8", "I:0.A0.08.LD", "Pin 8", nullptr, nullptr, "", "0", NoFlags},
    {"Relay_0", "I:1.A0.00.HE", "Relay 1", nullptr, nullptr, "", "0", NoFlags},
    {"Relay_1", "I:1.A0.01.LE", "Relay 2", nullptr, nullptr, "", "0", NoFlags},
    {"Relay_2", "I:1.A0.02", "Relay 3", nullptr, nullptr, "", "0", NoFlags},
    // Expander ports
    {"Port_0", "P:0.A2.00", "Port 1", nullptr, nullptr, "", "0", NoFlags},
    {"Port_1", "P:0.A2.01.0F", "Port 2", nullptr, nullptr, "", "0", NoFlags},
    {"Port_2", "P:0.A4.00.F0", "Port 3", nullptr, nullptr, "", "0", NoFlags},
    {"Port_3", "P:0.A4.01.FF", "Port 4", nullptr, nullptr, "", "0", NoFlags},
    {"Port_4", "P:0.A6.00.00", "Port 5", nullptr, nullptr, "", "0", NoFlags},
    {"Port_5", "P:0.A6.01.A5", "Port 6", nullptr, nullptr, "", "0", NoFlags},
    {"Port_6", "P:1.A2.00.0F", "Port 7", nullptr, nullptr, "", "0", NoFlags},
    {"Port_7", "P:1.A2.01", "Port 8", nullptr, nullptr, "", "0", NoFlags},
    {"Port_8", "P:1.A4.00.3C", "Port 9", nullptr, nullptr, "", "0", NoFlags},
    {"Port_9", "P:1.A4.01.C3", "Port 10", nullptr, nullptr, "", "0", NoFlags},
    {"Port_10", "P:1.A6.00.01", "Port 11", nullptr, nullptr, "", "0", NoFlags},
    {"Port_11", "P:1.A6.01.80", "Port 12", nullptr, nullptr, "", "0", NoFlags},
};

// The bounds check for the row lookups below. An invalid index has row -1 and yields null, so
// callers test the result before using it.
const RowSpec *spec(int row)
{
    return row >= 0 && row < TestModel::RowCount ? &rowSpecs[row] : nullptr;
}

} // namespace

TestModel::TestModel(QObject *parent)
    : CvnModel(parent)
{
}

// Puts the level tables where readModelData() looks for them, in the program folder. The folder is
// made first because QFile::copy() does not create one, and an old file is removed because copy()
// refuses to overwrite. A failed remove() is ignored, since the target may simply not exist yet;
// the result is that of the copy alone.
bool TestModel::installLevelTables()
{
    const QString target = VCore::programPath(QStringLiteral("products/%1").arg(QLatin1String(LevelTableFile)));
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile::remove(target);
    return QFile::copy(QStringLiteral(CORVANE_TESTMODEL_LEVELS), target);
}

// A linear, case-sensitive search: "Rt_0" gives 12, an unknown key gives -1, which spec() in turn
// answers with null.
int TestModel::rowOf(const QString &key)
{
    for (int row = 0; row < RowCount; ++row) {
        if (key == QLatin1String(rowSpecs[row].key))
            return row;
    }
    return -1;
}

int TestModel::rowCount(const QModelIndex &parent) const
{
    // The model is flat: rows exist only under the invalid root index, and no row has children.
    return parent.isValid() ? 0 : int(RowCount);
}

QVariant TestModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers show the row's key, which makes rows easy to tell apart; the horizontal
    // ones stay with the base class.
    if (orientation == Qt::Vertical && role == Qt::DisplayRole && spec(section))
        return QString::fromLatin1(spec(section)->key);
    return CvnModel::headerData(section, orientation, role);
}

Qt::ItemFlags TestModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags itemFlags = CvnModel::flags(index);
    const RowSpec *row = spec(index.row());
    // Only the current value column loses the editable flag; the other columns keep what the base
    // class grants.
    if (row && index.column() == CurrentValueColumn && (row->flags & ReadOnly))
        itemFlags &= ~Qt::ItemIsEditable;
    return itemFlags;
}

QString TestModel::memoryDotAddress(const int &row) const
{
    return spec(row) ? QString::fromLatin1(spec(row)->address) : QString();
}

QString TestModel::productDescription() const
{
    return QStringLiteral("Test product with a dozen rows of each field kind");
}

QString TestModel::productModel() const
{
    return QString::fromLatin1(ProductModel);
}

// The initial call opens the data file and assigns rows to lookup tables. Later calls leave those
// assignments alone and only have the existing tables read their data again.
void TestModel::readModelData(const bool &initial)
{
    if (!initial) {
        for (LookUpTable *table : lookupTables())
            table->readData();
        return;
    }
    // Set first, because both the settings object and the lookup tables below take their file name
    // from productDataFile().
    setProductDataFile(productDataFileName(QString::fromLatin1(LevelTableFile)));
    // The model is the parent of the settings object, so it is deleted with the model at the
    // latest.
    setProductDataSettings(new QSettings(productDataFile(), QSettings::IniFormat, this));
    for (int row = 0; row < RowCount; ++row) {
        if (!rowSpecs[row].table)
            continue;
        const QString group = QString::fromLatin1(rowSpecs[row].table);
        LookUpTable *table = nullptr;
        // Looks for a table already made for this group, so that rows can share it: "Levels" is
        // created at Volume_0, and Volume_1 to Volume_3 are meant to find it here. That depends on
        // lookupTableFactory() adding what it makes to lookupTables().
        for (LookUpTable *candidate : lookupTables()) {
            if (candidate->groupName() == group)
                table = candidate;
        }
        if (!table)
            table = lookupTableFactory(productDataFile(), group);
        // Tells the table which rows take their levels from it.
        table->rows().append(row);
    }
}

QVariant TestModel::defaultValue(const int &row) const
{
    // Tests the pointer, not the text, so an empty default is returned as such. Defaults are texts
    // even where they look like numbers: Trim_0 gives "128".
    if (spec(row) && spec(row)->defaultText)
        return QString::fromLatin1(spec(row)->defaultText);
    return CvnModel::defaultValue(row);
}

QVariant TestModel::nameDisplayRole(const int &row) const
{
    return spec(row) ? QVariant(QString::fromLatin1(spec(row)->caption)) : QVariant();
}

QVariant TestModel::name2DisplayRole(const int &row) const
{
    // Only rows with a second caption answer here, such as Rt_0 with "COM 1" beside its first
    // caption "Radio 1".
    if (spec(row) && spec(row)->caption2)
        return QString::fromLatin1(spec(row)->caption2);
    return CvnModel::name2DisplayRole(row);
}

void TestModel::onDataChanged(const int &row, const QVariant &value)
{
    // Appended in the order of the calls, so a test can check the sequence as well as the values.
    dataChanges.append({row, value});
}

bool TestModel::rowHasWidget(const int &row) const
{
    // A row outside the table has no widget either. Within it, Scratch and Checksum are the ones
    // without.
    return spec(row) && !(spec(row)->flags & NoWidget);
}

QVariant TestModel::undoNameDisplayRole(const int &row) const
{
    // Undo entries carry the same caption as the row itself.
    return nameDisplayRole(row);
}

QVariant TestModel::valueDisplayRole(const int &row, const QVariant &value) const
{
    const QString text = value.toString();
    // An empty value stays empty instead of showing a bare unit, and a row outside the table gets
    // its text back unchanged.
    if (!spec(row) || text.isEmpty())
        return text;
    // For Volume_0 a value of 6 becomes "6 dB"; rows with an empty unit show the plain text.
    return text + QLatin1String(spec(row)->unit);
}

// Editors get the value without the unit that valueDisplayRole() appends, so " dB" does not end up
// in an edited value.
QVariant TestModel::valueEditRole(const int &, const QVariant &value) const
{
    return value;
}
