/*
 * Holds a comment row and six legend rows, and turns the legends into the texts of the wiring
 * sheets. Keys and defaults come from one static table, while the legends on offer come from a
 * settings file opened by the initial readModelData(). Edits pass through setData(), which drops
 * unchanged values and notes duplicates before CvnModel stores them. Sheet texts are put together
 * from the current legends at each call, so they follow an edit without being refreshed.
 */
#include "va13001model.h"

#include "logger.h"

#include <QSettings>

namespace {

struct Va13001RowSpec {
    const char *key;
    int keyNumber; // %1 of the key; 0 for a key without one
    const char *defaultValue;
    int legendList; // the "Legends" key offering the row's legends; 0 for none
};

// Indexed by row number, so the order must agree with the row constants; interfaceText() also
// counts on USER1 being row 3. QT_TRANSLATE_NOOP only marks a key for translation, and
// headerData() looks it up later with tr(), which is why the context has to be the class name.
const Va13001RowSpec va13001Rows[Va13001Model::RowCount] = {
    {"Comments", 0, "", 0},
    {QT_TRANSLATE_NOOP("Va13001Model", "BUS%1 Label"), 1, "BUS1", 1},
    {QT_TRANSLATE_NOOP("Va13001Model", "BUS%1 Label"), 2, "BUS2", 1},
    {QT_TRANSLATE_NOOP("Va13001Model", "USER%1 Label"), 1, "USER1", 2},
    {QT_TRANSLATE_NOOP("Va13001Model", "USER%1 Label"), 2, "USER2", 2},
    {QT_TRANSLATE_NOOP("Va13001Model", "USER%1 Label"), 3, "USER3", 2},
    {QT_TRANSLATE_NOOP("Va13001Model", "USER%1 Label"), 4, "USER4", 2},
};

const char va13001Undefined[] = "Undefined";

// Sheets 0 (P1) and 1 (J1 and its options) carry the tie-line pins.
constexpr int va13001ConnectorSheet = 0;
constexpr int va13001InterconnectSheet = 1;

struct Va13001TiePin {
    int hiPin;
    int loPin;
    int row;
    bool load;
};

// Each LO pin is its HI pin plus 12, as in 9 and 21. Users run downwards as pins go up, and USER4
// has two pairs: 9/21 for the load and 10/22 for the line itself.
const Va13001TiePin va13001TiePins[] = {
    {9, 21, Va13001Model::User4LegendRow, true},   {10, 22, Va13001Model::User4LegendRow, false},
    {11, 23, Va13001Model::User3LegendRow, false}, {12, 24, Va13001Model::User2LegendRow, false},
    {13, 25, Va13001Model::User1LegendRow, false},
};

// Guards every use of a row number as an index into va13001Rows.
bool va13001IsRow(int row)
{
    return row >= 0 && row < Va13001Model::RowCount;
}

// Leaves out the comment row, which has neither a choice of legends nor a duplicate check.
bool va13001IsLegendRow(int row)
{
    return CvnModel::rowInRange(row, Va13001Model::Bus1LegendRow, Va13001Model::User4LegendRow);
}

} // namespace

Va13001Model::Va13001Model(QObject *parent) : CvnModel(parent)
{
    setObjectName(QStringLiteral("va13001Model"));
}

Va13001Model::~Va13001Model() = default;

int Va13001Model::rowCount(const QModelIndex &) const
{
    return RowCount;
}

int Va13001Model::columnCount(const QModelIndex &) const
{
    return ColumnCount;
}

QVariant Va13001Model::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    // The base answer is the fallback for whatever is not replaced below. The comment row has list
    // 0, so it gets the base answer for both legend roles.
    const QVariant base = CvnModel::data(index, role);
    const int row = index.row();
    if (!va13001IsRow(row))
        return base;
    if (role == LegendListRole && va13001Rows[row].legendList > 0)
        return va13001Rows[row].legendList;
    if (role == LookupValuesRole && va13001IsLegendRow(row))
        return legendChoices(row);
    return base;
}

bool Va13001Model::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid())
        return false;
    // Other columns go straight to the base class, without the check for an unchanged value or the
    // duplicate note.
    if (index.column() != CurrentValueColumn)
        return CvnModel::setData(index, value, role);
    // Setting the value a row already has ends here, so it neither repeats the duplicate note nor
    // counts as a change.
    if (sameValue(data(index, Qt::EditRole), value))
        return false;
    const int row = index.row();
    if (va13001IsLegendRow(row)) {
        const QString text = value.toString();
        // NoLegend may stand on several buttons at once without a note.
        if (text != QLatin1String(NoLegend)) {
            for (int other = Bus1LegendRow; other <= User4LegendRow; ++other) {
                if (other != row && legend(other) == text) {
                    // A note only: the same legend on two buttons is allowed.
                    warnUser(tr("Duplicate Labels"), tr("Note: The label %1 has already been assigned.").arg(text));
                    // One note is enough, however many rows hold the legend. The value is still
                    // stored afterwards: entering "BUS1" in row 2 while row 1 has it shows the
                    // note and then goes through.
                    break;
                }
            }
        }
    }
    return CvnModel::setData(index, value, role);
}

QVariant Va13001Model::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical && role == Qt::DisplayRole && va13001IsRow(section)) {
        const Va13001RowSpec &spec = va13001Rows[section];
        // Row 1 turns "BUS%1 Label" into "BUS1 Label". "Comments" has no place marker, and arg()
        // would print a warning for it, so it is returned as it stands.
        if (spec.keyNumber > 0)
            return tr(spec.key).arg(spec.keyNumber);
        return QString::fromLatin1(spec.key);
    }
    return CvnModel::headerData(section, orientation, role);
}

QString Va13001Model::memoryDotAddress(const int &) const
{
    return QString();
}

QString Va13001Model::productDescription() const
{
    return QStringLiteral("Intercom Bus Selector");
}

int Va13001Model::modelVersion() const
{
    return 1;
}

QString Va13001Model::productModel() const
{
    return QStringLiteral("VA13-001");
}

void Va13001Model::readModelData(const bool &initial)
{
    // Only the initial call opens the legends file; later calls keep the settings object that is
    // already there.
    if (!initial)
        return;
    const QString path = productDataFileName(QString::fromLatin1(LegendsFile));
    LOG_INFO() << "Reading" << path;
    setProductDataFile(path);
    // Parented to the model, so the settings object lives no longer than the model does.
    setProductDataSettings(new QSettings(path, QSettings::IniFormat, this));
}

// Only the user legends count, because connectorText() and interfaceText() read no other rows.
// Changing a bus legend or the comment leaves the sheet texts as they were.
bool Va13001Model::rowEffectsConnectors(const int &row) const
{
    return rowInRange(row, User1LegendRow, User4LegendRow);
}

QVariant Va13001Model::defaultValue(const int &row) const
{
    if (!va13001IsRow(row))
        return CvnModel::defaultValue(row);
    return QString::fromLatin1(va13001Rows[row].defaultValue);
}

QVariant Va13001Model::labelDisplayRole(const int &, const int &) const
{
    return QStringLiteral("Undefined Label");
}

QVariant Va13001Model::nameDisplayRole(const int &) const
{
    return QVariant();
}

void Va13001Model::onDataChanged(const int &, const QVariant &)
{
}

bool Va13001Model::rowHasWidget(const int &) const
{
    return true;
}

QVariant Va13001Model::undoNameDisplayRole(const int &row) const
{
    return nameString(row);
}

QVariant Va13001Model::valueDisplayRole(const int &row, const QVariant &value) const
{
    return valueEditRole(row, value);
}

// Values pass through unconverted, and valueDisplayRole() uses the same result, so a legend is
// shown exactly as it is stored.
QVariant Va13001Model::valueEditRole(const int &, const QVariant &value) const
{
    return value;
}

void Va13001Model::fromJsonObject(const QJsonObject &)
{
}

QJsonObject Va13001Model::toJsonObject() const
{
    return QJsonObject();
}

// Finds the tie-line pair that the pin belongs to and names it after the user's current legend.
// With the default legends, pin 21 on sheet 0 matches the pair 9/21 as its LO side and gives
// "USER4 ICS TIE LOAD LO", and pin 11 gives "USER3 ICS TIE HI". A pin in no pair, such as 1, gives
// "Undefined".
QString Va13001Model::connectorText(const int &sheet, const int &pin) const
{
    if (sheet != va13001ConnectorSheet && sheet != va13001InterconnectSheet)
        return QString::fromLatin1(va13001Undefined);
    for (const Va13001TiePin &tie : va13001TiePins) {
        if (pin != tie.hiPin && pin != tie.loPin)
            continue;
        const QString side = pin == tie.hiPin ? QStringLiteral("HI") : QStringLiteral("LO");
        const QString pattern = tie.load ? QStringLiteral("%1 ICS TIE LOAD %2") : QStringLiteral("%1 ICS TIE %2");
        // Both markers are filled in a single arg() call, so a legend that itself contains "%2" is
        // not expanded a second time.
        return pattern.arg(legend(tie.row), side);
    }
    return QString::fromLatin1(va13001Undefined);
}

QString Va13001Model::interfaceText(const int &sheet, const int &number) const
{
    if (sheet != va13001InterconnectSheet || number < 1 || number > 4)
        return QString::fromLatin1(va13001Undefined);
    // Numbers 1 to 4 become rows 3 to 6, the user legends: number 1 reads USER1's row and number 4
    // reads USER4's.
    return legend(number + 2);
}

// Answers with NoLegend alone when the settings are not loaded yet, when the row has no list, or
// when the file lacks the key, so the caller gets an entry in each of these cases.
QStringList Va13001Model::legendChoices(const int &row) const
{
    const QStringList none{QString::fromLatin1(NoLegend)};
    QSettings *settings = productDataSettings();
    if (!settings || !va13001IsRow(row) || va13001Rows[row].legendList == 0)
        return none;
    settings->beginGroup(QStringLiteral("Legends"));
    const QStringList list = settings->value(QString::number(va13001Rows[row].legendList), none).toStringList();
    // The settings object is shared and remembers its group. Left open, the next call would look
    // under "Legends/Legends" and find nothing.
    settings->endGroup();
    return list;
}

// Goes through data() with the edit role, so it returns the value as stored and does not touch the
// legend lists.
QString Va13001Model::legend(const int &row) const
{
    return data(index(row, CurrentValueColumn), Qt::EditRole).toString();
}
