/*
 * Answers which build configuration revisions exist for a product number and which hardware
 * configuration goes with a revision, from records that map a revision range to one hardware
 * number. The lookups collect a product's records through productRows() in row order, so an
 * earlier row takes precedence, and return a default when nothing fits. Revisions compare as plain
 * strings, and both ends of a range belong to it. itemIsValid() uses the same rows to mark ranges
 * that overlap within one product.
 */
#include "productsmodel.h"

#include "logger.h"

#include <algorithm>

namespace {

ProductsModel *s_productsInstance = nullptr;

const char *const ProductsHeaderTexts[ProductsModel::ColumnCount] = {
    "Product Number", "Starting Build Config Rev", "Ending Build Config Rev",
    "Hardware Configuration"};

const char *const DefaultRevision = "A";
const char *const DefaultHardwareConfiguration = "1";
const int FirstHardwareConfiguration = 1;

} // namespace

ProductsModel::ProductsModel(QObject *parent) : VAbstractTableModel(VCore::ModelNoOption, parent)
{
    setObjectName(QStringLiteral("ProductsModel"));
}

ProductsModel *ProductsModel::instance()
{
    // Created on first use. After destroyInstance() the next call builds a new object, so pointers
    // obtained earlier must not be kept.
    if (!s_productsInstance)
        s_productsInstance = new ProductsModel;
    return s_productsInstance;
}

void ProductsModel::destroyInstance()
{
    delete s_productsInstance;
    s_productsInstance = nullptr;
}

int ProductsModel::columnCount(const QModelIndex &) const
{
    return ColumnCount;
}

QVariant ProductsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    Q_UNUSED(orientation)
    if (role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return QVariant();
    return QString::fromLatin1(ProductsHeaderTexts[section]);
}

bool ProductsModel::insertRows(int row, int count, const QModelIndex &parent)
{
    if (!VAbstractTableModel::insertRows(row, count, parent))
        return false;
    // Every inserted row starts as a new record; a file record lacking a key keeps these.
    for (int r = row; r < row + count; ++r) {
        setData(index(r, ProductNumberColumn), QString());
        setData(index(r, StartRevColumn), QString::fromLatin1(DefaultRevision));
        setData(index(r, EndRevColumn), QString::fromLatin1(DefaultRevision));
        setData(index(r, HardwareConfigColumn), QString::fromLatin1(DefaultHardwareConfiguration));
    }
    return true;
}

bool ProductsModel::itemIsValid(const QModelIndex &index) const
{
    const QVariant value = index.model() ? index.data(Qt::EditRole) : QVariant();
    const int row = index.row();
    switch (index.column()) {
    case ProductNumberColumn:
        return !value.toString().isEmpty();
    // Each end is checked against the other end stored in the same row, so editing one cell can
    // change the validity of both. The order test runs first, so revsOverlap() gets only ranges
    // with start <= end from here.
    case StartRevColumn: {
        const QString start = value.toString();
        const QString end = text(row, EndRevColumn);
        return !start.isEmpty() && !(end < start) && !revsOverlap(row, start, end);
    }
    case EndRevColumn: {
        const QString end = value.toString();
        const QString start = text(row, StartRevColumn);
        return !end.isEmpty() && !(end < start) && !revsOverlap(row, start, end);
    }
    case HardwareConfigColumn:
        // Text that is not a number converts to 0 and is therefore invalid, like an empty cell.
        return value.toInt() != 0;
    default:
        return true;
    }
}

bool ProductsModel::revsOverlap(int row, const QString &start, const QString &end) const
{
    bool overlap = false;
    for (int other : productRows(text(row, ProductNumberColumn))) {
        if (other == row)
            continue;
        const QString otherStart = text(other, StartRevColumn);
        const QString otherEnd = text(other, EndRevColumn);
        LOG_DEBUG() << start << end << "||" << otherStart << otherEnd;
        // The ranges meet when start lies inside the other one, or lies before it while end
        // reaches it. A..C against C..E passes the second test because both ends are inclusive;
        // A..B against C..E passes neither.
        if ((start >= otherStart && start <= otherEnd) || (start < otherStart && end >= otherStart))
            overlap = true;
    }
    return overlap;
}

QString ProductsModel::buildConfiguration(const QString &productNumber,
                                          int hardwareConfiguration) const
{
    for (int row : productRows(productNumber)) {
        if (hardware(row) == hardwareConfiguration)
            return text(row, StartRevColumn);
    }
    return QString::fromLatin1(DefaultRevision);
}

QStringList ProductsModel::buildConfigurations(const QString &productNumber) const
{
    const QList<int> rows = productRows(productNumber);
    if (rows.isEmpty())
        return {QString::fromLatin1(DefaultRevision)};

    QStringList revisions;
    for (int row : rows) {
        QString rev = text(row, StartRevColumn);
        const QString end = text(row, EndRevColumn);
        // An empty starting revision cannot be stepped; such a record lists nothing.
        while (!rev.isEmpty() && !(end < rev)) {
            // Only the first character is stepped, so a record A..C lists A, B and C. A revision
            // covered by two records is listed twice.
            revisions.append(rev);
            const ushort code = rev.at(0).unicode();
            // Adding 1 to the highest code would wrap to 0 and keep the loop running.
            if (code == 0xFFFF)
                break;
            rev[0] = QChar(ushort(code + 1));
        }
    }
    std::sort(revisions.begin(), revisions.end());
    return revisions;
}

QStringList ProductsModel::buildConfigurations(const QModelIndex &index) const
{
    return buildConfigurations(text(index.row(), ProductNumberColumn));
}

int ProductsModel::hardwareConfiguration(const QString &productNumber,
                                         const QString &buildConfiguration) const
{
    int result = FirstHardwareConfiguration;
    for (int row : productRows(productNumber)) {
        const int rowHardware = hardware(row);
        if (text(row, StartRevColumn) <= buildConfiguration
            && buildConfiguration <= text(row, EndRevColumn))
            return rowHardware;
        // Matters only when no range covers the revision. With A..B on 1 and D..E on 3, B returns
        // 1 at once, while C falls into the gap and gets 3.
        result = std::max(result, rowHardware);
    }
    return result;
}

QList<int> ProductsModel::productRows(const QString &productNumber) const
{
    QList<int> rows;
    // An empty table has no first cell for the search to start from.
    if (rowCount() == 0)
        return rows;
    const QModelIndexList hits = match(index(0, ProductNumberColumn), Qt::EditRole,
                                       QVariant(productNumber), -1, Qt::MatchExactly);
    for (const QModelIndex &hit : hits)
        rows.append(hit.row());
    // Callers that return the first fitting record rely on ascending rows.
    std::sort(rows.begin(), rows.end());
    return rows;
}

QVariant ProductsModel::cell(int row, int column) const
{
    return data(index(row, column), Qt::EditRole);
}

QString ProductsModel::text(int row, int column) const
{
    return cell(row, column).toString();
}

int ProductsModel::hardware(int row) const
{
    return cell(row, HardwareConfigColumn).toInt();
}
