#include "va38044model.h"

#include "logger.h"

#include <QSettings>

#include <algorithm>

namespace {

// A row whose data-file key is built from the legend of its radio (RT) row: %1 is the legend.
struct Va38044KeyedRow
{
    int row;
    const char *key;
};

// One line per row.
const Va38044KeyedRow va38044KeyedRows[] = {
    {3, "%1 Label L"},       {4, "%1 Label L"},       {5, "%1 Label"},         {6, "%1 Label"},
    {9, "%1 Label L"},       {10, "%1 Label L"},      {16, "%1 Label R"},      {17, "%1 Label R"},
    {20, "%1 Label R"},      {21, "%1 Label R"},      {26, "%1"},              {27, "%1"},
    {28, "%1"},              {29, "%1"},              {32, "%1"},              {33, "%1"},
    {41, "%1 Rx I/P Lvl"},   {42, "%1 Rx I/P Lvl"},   {43, "%1 Rx I/P Lvl"},   {44, "%1 Rx I/P Lvl"},
    {47, "%1 Rx I/P Lvl"},   {48, "%1 Rx I/P Lvl"},   {60, "%1 Tx Lvl"},       {61, "%1 Tx Lvl"},
    {62, "%1 Tx Lvl"},       {63, "%1 Tx Lvl"},       {68, "%1 Sidetone Lvl"}, {91, "%1 Simulcast Lt"},
    {92, "%1 Simulcast Lt"}, {93, "%1 Simulcast Lt"}, {94, "%1 Simulcast Lt"}, {97, "%1 Simulcast Rt"},
    {98, "%1 Simulcast Rt"}, {99, "%1 Simulcast Rt"}, {100, "%1 Simulcast Rt"},
};

struct Va38044Default
{
    int row;
    const char *legend;
};

const Va38044Default va38044Defaults[] = {
    {3, "FM1"}, {4, "FM2"}, {5, "AUX"}, {6, "PA"}, {9, "ADF"}, {10, "DME"},
    {16, "FM1"}, {17, "FM2"}, {20, "ADF"}, {21, "DME"},
};

struct Va38044Address
{
    int row;
    const char *address;
};

// COM3 to COM5 levels on the potentiometers of their rotated wiring.
const Va38044Address va38044Addresses[] = {
    {41, "D:0.A2.00"}, {42, "D:0.A4.03"}, {43, "D:0.A2.03"},
    {60, "D:1.A2.02"}, {61, "D:1.A4.03"}, {62, "D:1.A2.03"},
};

// The rows keyed by their own legend, by the text that follows the legend in their key.
struct Va38044LegendKeyGroup
{
    const char *suffix;
    QList<int> rows;
};

const char *va38044KeyPattern(const int &row)
{
    for (const Va38044KeyedRow &keyed : va38044KeyedRows) {
        if (keyed.row == row)
            return keyed.key;
    }
    return nullptr;
}

// Whether a key reads back as written: the settings drop a leading or trailing "/" and join
// "//", and take no empty key.
bool va38044KeyKept(const QString &key)
{
    return !key.isEmpty() && !key.startsWith(QLatin1Char('/')) && !key.endsWith(QLatin1Char('/'))
           && !key.contains(QLatin1String("//"));
}

QString va38044DefaultLegend(const int &row)
{
    for (const Va38044Default &entry : va38044Defaults) {
        if (entry.row == row)
            return QString::fromLatin1(entry.legend);
    }
    return QString();
}

} // namespace

Va38044Model::Va38044Model(QObject *parent)
    : Va38001Model(parent)
{
    setObjectName(QStringLiteral("Va38044Model"));
    j1InterfaceRows()[5] = 28;
    j1InterfaceRows()[6] = 26;
    j1InterfaceRows()[7] = 27;
    j2InterfaceRows()[3] = 28;
    j2InterfaceRows()[4] = 26;
    j2InterfaceRows()[5] = 27;
}

Va38044Model::~Va38044Model() = default;

QVariant Va38044Model::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical && role == Qt::DisplayRole) {
        const auto placed = m_fileKeys.constFind(section);
        if (placed != m_fileKeys.constEnd())
            return placed.value();
        if (va38044KeyPattern(section))
            return _headerKey(this, section);
    }
    return Va38001Model::headerData(section, orientation, role);
}

QString Va38044Model::_headerKey(const Va38001Model *model, const int &row)
{
    const char *pattern = va38044KeyPattern(row);
    if (!pattern)
        return QString();
    // Rows 26 to 33 are radio rows themselves: assignedRt gives the row.
    const QString legend = model->rtButtonLegend(model->assignedRt(row));
    return QString::fromLatin1(pattern).arg(legend);
}

QString Va38044Model::memoryDotAddress(const int &row) const
{
    for (const Va38044Address &moved : va38044Addresses) {
        if (moved.row == row)
            return QString::fromLatin1(moved.address);
    }
    return Va38001Model::memoryDotAddress(row);
}

QString Va38044Model::productDescription() const
{
    return QStringLiteral("Dual Audio Controller - AMS44 Compatible");
}

QString Va38044Model::productModel() const
{
    return QStringLiteral("VA38-044");
}

QVariant Va38044Model::defaultValue(const int &row) const
{
    const QString legend = va38044DefaultLegend(row);
    if (!legend.isEmpty())
        return legend;
    return Va38001Model::defaultValue(row);
}

QVariant Va38044Model::nameDisplayRole(const int &row) const
{
    switch (row) {
    case Com5DuplexRow:
        return QStringLiteral("%1 Duplex").arg(rtButtonLegend(27));
    case 66:
        return QStringLiteral("LEFT USER ") + rowText(1) + QStringLiteral(" thru ") + rowText(6)
               + QStringLiteral(" RX input Level on PHN output:");
    case 67:
        return QStringLiteral("RIGHT USER ") + rowText(1) + QStringLiteral(" thru ") + rowText(6)
               + QStringLiteral(" RX input Level on PHN output:");
    case Com6SideToneRow:
        return rowText(6) + QStringLiteral(" MIC output signal Level on PHN output:");
    default:
        return Va38001Model::nameDisplayRole(row);
    }
}

void Va38044Model::onDataChanged(const int &row, const QVariant &value)
{
    Va38001Model::onDataChanged(row, value);
    // Row 65's caption names the legend of row 4.
    if (row == 4)
        notifyRow(Com5DuplexRow, NameColumn);
}

QVariant Va38044Model::data(const QModelIndex &index, int role) const
{
    if (role == LookupValuesRole && index.isValid() && index.model() == this
        && CvnModel::rowInRange(index.row(), FirstLegendRow, LastLegendRow))
        return valueChoices(index.row());
    return Va38001Model::data(index, role);
}

QStringList Va38044Model::valueChoices(const int &row) const
{
    QStringList choices = Va38001Model::valueChoices(row);
    const QString legend = va38044DefaultLegend(row);
    if (!legend.isEmpty() && !choices.contains(legend))
        choices.append(legend);
    return choices;
}

bool Va38044Model::keyedByLegend(const int &row) const
{
    return va38044KeyPattern(row) != nullptr;
}

QString Va38044Model::fixedKey(const int &row) const
{
    return Va38001Model::headerData(row, Qt::Vertical, Qt::DisplayRole).toString();
}

QHash<int, QString> Va38044Model::placeLegendRows(const QHash<QString, QString> &fileValues, const QSet<int> &skipped,
                                                  QHash<int, QStringList> *refused) const
{
    static const Va38044LegendKeyGroup groups[] = {
        {" Label L", {3, 4, 9, 10}},
        {" Label", {5, 6}},
    };
    // Keys that rows outside the legend-keyed ones own, whatever the legends.
    QSet<QString> owned;
    for (int row = 0; row < rowCount(); ++row) {
        if (!keyedByLegend(row))
            owned.insert(headerData(row, Qt::Vertical, Qt::DisplayRole).toString());
    }
    QStringList fileKeys = fileValues.keys();
    fileKeys.sort();

    QHash<int, QString> placed;
    for (const Va38044LegendKeyGroup &group : groups) {
        const QString suffix = QString::fromLatin1(group.suffix);
        // A key names its row's legend: the legend followed by the row's suffix.
        QStringList keys;
        for (const QString &key : qAsConst(fileKeys)) {
            if (key.endsWith(suffix) && !owned.contains(key) && fileValues.value(key) + suffix == key)
                keys << key;
        }
        QList<int> rows;
        for (const int row : group.rows) {
            if (skipped.contains(row) || !keyedByLegend(row))
                continue;
            const QString defaultKey = defaultValue(row).toString() + suffix;
            if (keys.removeOne(defaultKey))
                placed.insert(row, defaultKey);
            else
                rows << row;
        }
        // An edited legend: the one key that only this row's list holds. A legend the user made
        // could be any row's: it names none by the lists.
        const auto listed = [this](int row, const QString &legend) {
            return valueChoices(row).contains(legend) && takesValue(row, legend);
        };
        bool found = true;
        while (found && !rows.isEmpty() && !keys.isEmpty()) {
            found = false;
            for (const int row : qAsConst(rows)) {
                QStringList taken;
                for (const QString &key : qAsConst(keys)) {
                    if (listed(row, fileValues.value(key)))
                        taken << key;
                }
                if (taken.size() != 1)
                    continue;
                bool shared = false;
                for (const int other : qAsConst(rows)) {
                    if (other != row && listed(other, fileValues.value(taken.first())))
                        shared = true;
                }
                if (shared)
                    continue;
                placed.insert(row, taken.first());
                keys.removeOne(taken.first());
                rows.removeOne(row);
                found = true;
                break;
            }
        }
        // The one key left is the one row left's, whatever made its legend.
        if (rows.size() == 1 && keys.size() == 1) {
            placed.insert(rows.takeFirst(), keys.takeFirst());
        }
        for (const int row : qAsConst(rows))
            placed.insert(row, QString());
        // Keys left over while rows found none: a row's data the file cannot place.
        if (refused && !rows.isEmpty()) {
            for (int k = 0; k < keys.size(); ++k)
                (*refused)[rows.at(qMin(k, rows.size() - 1))] << keys.at(k);
        }
    }
    return placed;
}

QSet<int> Va38044Model::fixedKeyRows() const
{
    QSet<int> fixed;
    const int rows = rowCount();
    bool moved = true;
    while (moved) {
        moved = false;
        QHash<QString, QList<int>> rowsOfKey;
        QHash<QString, QString> fileValues;
        for (int row = 0; row < rows; ++row) {
            if (fixed.contains(row))
                continue;
            const QString key = headerData(row, Qt::Vertical, Qt::DisplayRole).toString();
            rowsOfKey[key] << row;
            fileValues.insert(key, currentValue(row).toString());
        }
        // A key that does not read back, or that two rows give, names no single row.
        for (auto it = rowsOfKey.cbegin(); it != rowsOfKey.cend(); ++it) {
            if (va38044KeyKept(it.key()) && it.value().size() == 1)
                continue;
            for (const int row : it.value()) {
                if (keyedByLegend(row)) {
                    fixed.insert(row);
                    moved = true;
                }
            }
        }
        if (moved)
            continue;
        // A legend row that the reading would not place on its own key.
        const QHash<int, QString> placed = placeLegendRows(fileValues, fixed, nullptr);
        for (auto it = placed.cbegin(); it != placed.cend(); ++it) {
            if (it.value() != headerData(it.key(), Qt::Vertical, Qt::DisplayRole).toString()) {
                fixed.insert(it.key());
                moved = true;
            }
        }
    }
    return fixed;
}

void Va38044Model::writeData(QSettings &settings)
{
    const QSet<int> fixed = fixedKeyRows();
    // The legend keys of these rows are left out: they would name another row, or none.
    for (const int row : fixed)
        m_fileKeys.insert(row, QString());
    Va38001Model::writeData(settings);
    m_fileKeys.clear();
    if (fixed.isEmpty())
        return;
    QList<int> rows = fixed.values();
    std::sort(rows.begin(), rows.end());
    settings.beginGroup(QString::fromLatin1(FixedKeysGroup));
    for (const int row : qAsConst(rows))
        settings.setValue(fixedKey(row), currentValue(row).toString());
    settings.endGroup();
}

void Va38044Model::readData(QSettings &settings)
{
    const QString dataGroup = QStringLiteral("Data");
    const QString fixedGroup = QString::fromLatin1(FixedKeysGroup);
    // Rows a save kept under their fixed keys.
    QSet<int> fixed;
    settings.beginGroup(fixedGroup);
    const QStringList fixedFileKeys = settings.allKeys();
    for (int row = 0; row < rowCount(); ++row) {
        if (keyedByLegend(row) && settings.contains(fixedKey(row)))
            fixed.insert(row);
    }
    settings.endGroup();

    settings.beginGroup(dataGroup);
    // A key holding "/" is a nested group to QSettings: allKeys names it whole.
    const QStringList fileKeys = settings.allKeys();
    QHash<QString, QString> fileValues;
    for (const QString &key : fileKeys)
        fileValues.insert(key, settings.value(key).toString());
    settings.endGroup();

    QHash<int, QStringList> refused;
    m_fileKeys = placeLegendRows(fileValues, fixed, &refused);
    // The rows in order, as the base reads them: a legend row comes before the rows its legend
    // names.
    settings.beginGroup(dataGroup);
    for (int row = 0; row < rowCount(); ++row) {
        if (fixed.contains(row)) {
            settings.endGroup();
            setCurrentValue(row, readCheckedValue(settings, fixedGroup + QLatin1Char('/') + fixedKey(row), row));
            settings.beginGroup(dataGroup);
        } else if (refused.contains(row)) {
            for (const QString &key : refused.value(row))
                refuseValue(row, key);
        } else {
            setCurrentValue(row, readCheckedValue(settings, headerData(row, Qt::Vertical, Qt::DisplayRole).toString(), row));
        }
    }
    settings.endGroup();
    m_fileKeys.clear();

    // The keys now follow the legends read: whatever the file holds beyond them was not read.
    QSet<QString> read;
    QSet<QString> readFixed;
    for (int row = 0; row < rowCount(); ++row) {
        if (fixed.contains(row))
            readFixed.insert(fixedKey(row));
        else
            read.insert(headerData(row, Qt::Vertical, Qt::DisplayRole).toString());
    }
    QStringList refusedKeys;
    for (const QStringList &keys : qAsConst(refused))
        refusedKeys << keys;
    if (!refusedKeys.isEmpty())
        LOG_WARNING() << "Legend keys that name no single row, refused:" << refusedKeys.join(QLatin1String(", "));
    QStringList unread;
    for (const QString &key : fileKeys) {
        if (!read.contains(key) && !refusedKeys.contains(key))
            unread << key;
    }
    for (const QString &key : fixedFileKeys) {
        if (!readFixed.contains(key))
            unread << fixedGroup + QLatin1Char('/') + key;
    }
    if (!unread.isEmpty())
        LOG_WARNING() << "Keys of no row, not read:" << unread.join(QLatin1String(", "));
}
