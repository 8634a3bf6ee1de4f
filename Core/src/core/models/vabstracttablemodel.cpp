/*
 * Stores table rows as pairs of current and saved values and converts them to and from JSON and
 * string lists. Edits change the current half, submit copies it to the saved half, and revert
 * copies it back. Imports append rows through the virtual insertRows, then fill both halves and
 * mark the row as submitted. Headers have to be set before rows are added, because a new row gets
 * its cells from the column count of that moment. The model-wide dirty flag is kept by hand, apart
 * from the per-cell test, which compares the two halves.
 */
#include "vabstracttablemodel.h"

#include "jsonvariant_p.h"
#include "logger.h"
#include "vmodelroles.h"
#include "vmodelsupport.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>

namespace {

const char kUnableToInsert[] = "Unable to insert rows.";
const char kNotAnArray[] = "JSON Document is not an array.";

} // namespace

VAbstractTableModel::VAbstractTableModel(VCore::ModelOptions options, QObject *parent)
    : QAbstractTableModel(parent)
    , m_options(options)
{
    setObjectName(QStringLiteral("VAbstractTableModel"));
}

int VAbstractTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

int VAbstractTableModel::columnCount(const QModelIndex &) const
{
    // Counts distinct sections, so setting section 1 twice adds one column. Sections need to run
    // from 0 without gaps for column numbers to match their headers.
    return m_headers.size();
}

QVariant VAbstractTableModel::data(const QModelIndex &index, int role) const
{
    // An invalid index always gets an answer here, possibly an invalid QVariant, so the switch
    // below works with valid indexes only.
    if (const auto answer = VModelSupport::stateData(this, index, role, &m_options))
        return *answer;

    switch (role) {
    case Qt::DisplayRole:
        // Goes through the virtual data(), so a subclass that changes the edit value changes the
        // displayed text too.
        return data(index, Qt::EditRole);
    case Qt::EditRole: {
        const Cell *cell = cellAt(index.row(), index.column());
        return cell ? cell->first : QVariant();
    }
    case VModelRoles::SavedValueRole:
    case VModelRoles::SavedValueAltRole: {
        const Cell *cell = cellAt(index.row(), index.column());
        return cell ? cell->second : QVariant();
    }
    // The link role ends here as well: without a subclass that supplies a link, the cursor role
    // finds none.
    default:
        return QVariant();
    }
}

bool VAbstractTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !index.isValid())
        return false;
    if (index.row() >= rowCount()) {
        LOG_ERROR() << "Invalid Row" << objectName() << index.row();
        return false;
    }
    if (index.column() >= columnCount()) {
        LOG_ERROR() << "Invalid Column" << objectName() << index.column();
        return false;
    }
    // Setting an equal value returns false and emits nothing. After 5 is edited to 7 and back to 5
    // the cell is no longer dirty, yet the model-wide flag stays set until a submit or revert.
    if (value == data(index, Qt::EditRole))
        return false;
    // A row keeps the width it was inserted with, so a column whose header came later has no cell
    // in it and the write is refused.
    Cell *cell = cellAt(index.row(), index.column());
    if (!cell)
        return false;

    // The saved value stays: revert brings back the last submitted or imported value
    // however many edits were made since.
    cell->first = value;
    m_dirty = true;
    emit dataChanged(index, index, {Qt::EditRole});
    return true;
}

QVariant VAbstractTableModel::headerData(int section, Qt::Orientation orientation, int) const
{
    if (orientation != Qt::Horizontal)
        return QVariant();
    const auto header = m_headers.constFind(section);
    // The role is ignored, so display and edit requests get the same text unless a subclass
    // separates them.
    if (header == m_headers.constEnd()) {
        LOG_ERROR() << "Header data not set for section" << section;
        return QVariant();
    }
    return header.value();
}

bool VAbstractTableModel::setHeaderData(int section, Qt::Orientation, const QVariant &value, int role)
{
    if (role != Qt::EditRole)
        return false;
    m_headers.insert(section, value);
    return true;
}

bool VAbstractTableModel::insertRows(int row, int count, const QModelIndex &)
{
    // A row equal to rowCount() is accepted and means append.
    if (count <= 0 || row < 0 || row > rowCount())
        return false;

    // The announced range is inclusive: row 2 with count 3 gives 2 to 4. The list may change only
    // between the begin and end calls, or views and persistent indexes lose track of the rows.
    beginInsertRows(QModelIndex(), row, row + count - 1);
    // New cells hold two null values and the row is not yet submitted, so reverting it removes it
    // again.
    Row newRow;
    newRow.cells.resize(columnCount());
    for (int i = 0; i < count; ++i)
        m_rows.insert(row, newRow);
    // Set before endInsertRows, which emits rowsInserted, so connected slots already see a dirty
    // model.
    m_dirty = true;
    endInsertRows();
    return true;
}

bool VAbstractTableModel::removeRows(int row, int count, const QModelIndex &)
{
    if (count <= 0 || row < 0 || row + count > rowCount())
        return false;

    beginRemoveRows(QModelIndex(), row, row + count - 1);
    // Runs from the bottom up so that a removal does not shift the rows still to go: row 1 with
    // count 2 removes 2, then 1. The size test covers a subclass whose rowCount() exceeds the
    // stored rows.
    for (int r = row + count - 1; r >= row; --r) {
        if (r < m_rows.size())
            m_rows.removeAt(r);
    }
    m_dirty = true;
    endRemoveRows();
    return true;
}

Qt::ItemFlags VAbstractTableModel::flags(const QModelIndex &index) const
{
    return VModelSupport::editableFlags(index, QAbstractTableModel::flags(index));
}

bool VAbstractTableModel::insertFromJsonObject(const QJsonObject &object)
{
    const int row = appendRows(1);
    return row >= 0 && fromJsonObject(row, object);
}

bool VAbstractTableModel::insertFromJsonArray(const QJsonArray &array)
{
    if (array.isEmpty())
        return false;
    const int first = appendRows(array.size());
    if (first < 0)
        return false;
    // An element that is not an object converts to an empty one; its row is still added, with null
    // cells, and counts as submitted.
    for (int i = 0; i < array.size(); ++i)
        fromJsonObject(first + i, array.at(i).toObject());
    // fromJsonObject emits nothing itself, so one signal covers the batch: 3 elements appended to
    // 4 rows announce rows 4 to 6.
    VModelSupport::announceRowsChanged(this, first, first + array.size() - 1);
    // Has to follow appendRows, since insertRows raises the flag.
    m_dirty = false;
    return true;
}

bool VAbstractTableModel::insertFromJsonString(const QString &text)
{
    // Empty text fails quietly; text that does not parse, or whose top level is not an array, also
    // emits error().
    if (text.isEmpty())
        return false;

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        const int code = parseError.error;
        LOG_ERROR() << objectName() << code << parseError.errorString();
        emit error(QStringLiteral("Insert Error [%1]").arg(code), parseError.errorString());
        return false;
    }
    if (!document.isArray()) {
        LOG_ERROR() << objectName() << kNotAnArray;
        emit error(QStringLiteral("Insert Error"), QLatin1String(kNotAnArray));
        return false;
    }
    return insertFromJsonArray(document.array());
}

bool VAbstractTableModel::insertFromStringsList(const QList<QStringList> &rows)
{
    const int columns = columnCount();
    // Checks the width of each row before inserting anything, so one bad row rejects the whole
    // list and leaves the model untouched.
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.at(i).size() != columns) {
            LOG_ERROR() << objectName()
                        << QStringLiteral("Mismatched counts at index:%1 Items Count = %2  columnCount=%3")
                               .arg(i)
                               .arg(rows.at(i).size())
                               .arg(columns);
            return false;
        }
    }
    if (rows.isEmpty())
        return false;

    const int first = appendRows(rows.size());
    if (first < 0)
        return false;
    for (int i = 0; i < rows.size(); ++i)
        storeStrings(first + i, rows.at(i));
    VModelSupport::announceRowsChanged(this, first, first + rows.size() - 1);
    // Unlike the JSON array import, this leaves the model dirty, although the new cells have equal
    // halves and are not dirty one by one.
    m_dirty = true;
    return true;
}

bool VAbstractTableModel::insertFromStrings(const QStringList &strings)
{
    const int columns = columnCount();
    if (strings.size() != columns) {
        LOG_ERROR() << objectName()
                    << QStringLiteral("Mismatched counts: Items Count = %1  columnCount=%2")
                           .arg(strings.size())
                           .arg(columns);
        return false;
    }

    const int row = appendRows(1);
    if (row < 0)
        return false;
    storeStrings(row, strings);
    VModelSupport::announceRowsChanged(this, row, row);
    m_dirty = true;
    return true;
}

bool VAbstractTableModel::fromJsonObject(int row, const QJsonObject &object)
{
    if (row < 0 || row >= m_rows.size())
        return false;

    const int columns = columnCount();
    for (int c = 0; c < columns; ++c) {
        // Tries the display header first and then the edit header, which matters for a subclass
        // that shows a different text from the member name it exports.
        QString name = headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        auto member = object.constFind(name);
        if (member == object.constEnd()) {
            name = headerData(c, Qt::Horizontal, Qt::EditRole).toString();
            member = object.constFind(name);
        }
        if (member == object.constEnd()) {
            LOG_WARNING() << objectName() << name << "Col name not found in model.";
            // The cell keeps both its values when the object lacks the column; members that match
            // no column are ignored.
            continue;
        }
        if (Cell *cell = cellAt(row, c)) {
            const QVariant value = jsonValueToVariant(member.value());
            cell->first = value;
            cell->second = value;
        }
    }
    // Set even if no member matched, so that revertRow keeps the row.
    m_rows[row].submitted = true;
    return true;
}

QJsonObject VAbstractTableModel::toJsonObject(int row) const
{
    QJsonObject object;
    const int columns = columnCount();
    // A row out of range yields invalid indexes, and so a null for each column. Columns sharing a
    // header text share one member, and the last one wins.
    for (int c = 0; c < columns; ++c)
        object.insert(headerTextForExport(c), QJsonValue::fromVariant(data(index(row, c), Qt::EditRole)));
    return object;
}

QJsonArray VAbstractTableModel::toJsonArray() const
{
    QJsonArray array;
    const int rows = rowCount();
    for (int r = 0; r < rows; ++r) {
        const QJsonObject object = toJsonObject(r);
        // A subclass can leave a row out of the export by returning an empty object for it.
        if (!object.isEmpty())
            array.append(object);
    }
    return array;
}

QString VAbstractTableModel::toJsonString() const
{
    return QString::fromUtf8(QJsonDocument(toJsonArray()).toJson(QJsonDocument::Compact));
}

QStringList VAbstractTableModel::toStrings(int row) const
{
    QStringList strings;
    const int columns = columnCount();
    for (int c = 0; c < columns; ++c)
        strings << data(index(row, c), Qt::EditRole).toString();
    return strings;
}

QList<QStringList> VAbstractTableModel::toStringsList() const
{
    QList<QStringList> list;
    const int rows = rowCount();
    for (int r = 0; r < rows; ++r)
        list << toStrings(r);
    return list;
}

bool VAbstractTableModel::itemIsEditable(const QModelIndex &) const
{
    return true;
}

bool VAbstractTableModel::itemIsValid(const QModelIndex &) const
{
    return true;
}

QString VAbstractTableModel::itemInvalidReason(const QModelIndex &) const
{
    return VModelSupport::noReasonGiven();
}

bool VAbstractTableModel::copy(const QModelIndex &from, const QModelIndex &to)
{
    if (!from.isValid() || !to.isValid())
        return false;
    const int source = from.row();
    const int target = to.row();
    if (source >= m_rows.size() || target >= m_rows.size())
        return false;

    const QVector<Cell> sourceCells = m_rows.at(source).cells;
    QVector<Cell> &targetCells = m_rows[target].cells;
    const int columns = qMin(sourceCells.size(), targetCells.size());
    // Copies current values only, so reverting the target undoes the copy: a target cell (3, 3)
    // given 8 becomes (8, 3).
    for (int c = 0; c < columns; ++c)
        targetCells[c].first = sourceCells.at(c).first;
    VModelSupport::announceRowsChanged(this, target, target);
    return true;
}

void VAbstractTableModel::revertRow(int row)
{
    if (row < 0 || row >= rowCount() || row >= m_rows.size())
        return;
    // A row that was never submitted has no saved state to return to.
    if (!m_rows.at(row).submitted) {
        removeRows(row, 1);
        return;
    }

    bool changed = false;
    for (Cell &cell : m_rows[row].cells) {
        if (cell.first != cell.second) {
            cell.first = cell.second;
            changed = true;
        }
    }
    if (changed)
        VModelSupport::announceRowsChanged(this, row, row);
}

void VAbstractTableModel::clear()
{
    m_dirty = false;
    VModelSupport::removeAllRows(this);
}

bool VAbstractTableModel::isDirty() const
{
    return m_dirty;
}

bool VAbstractTableModel::isDirty(const QModelIndex &index) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return false;
    const Cell *cell = cellAt(index.row(), index.column());
    return cell && cell->first != cell->second;
}

void VAbstractTableModel::revert()
{
    // Goes from the last row up because revertRow may remove the row, which would shift those
    // after it. Rows removed earlier are not kept anywhere and do not come back.
    for (int row = rowCount() - 1; row >= 0; --row)
        revertRow(row);
    // Must come after the loop, as dropping an unsubmitted row goes through removeRows, which sets
    // the flag.
    m_dirty = false;
}

bool VAbstractTableModel::submit()
{
    for (Row &row : m_rows) {
        for (Cell &cell : row.cells)
            cell.second = cell.first;
        row.submitted = true;
    }
    // Remembered before the reset so that the signal can tell whether anything was pending; its
    // receivers already see a model that is not dirty.
    const bool wasDirty = m_dirty;
    m_dirty = false;
    emit dataSubmitted(wasDirty);
    return true;
}

VAbstractTableModel::Cell *VAbstractTableModel::cellAt(int row, int column)
{
    // Tests the row's own cell count, not columnCount(), as the two can differ. The returned
    // pointer holds only until rows or cells are added or removed.
    if (row < 0 || row >= m_rows.size() || column < 0 || column >= m_rows.at(row).cells.size())
        return nullptr;
    return &m_rows[row].cells[column];
}

const VAbstractTableModel::Cell *VAbstractTableModel::cellAt(int row, int column) const
{
    if (row < 0 || row >= m_rows.size() || column < 0 || column >= m_rows.at(row).cells.size())
        return nullptr;
    return &m_rows.at(row).cells.at(column);
}

// The edit-role header is the member name; a subclass that answers only the display role
// still gets its texts written.
QString VAbstractTableModel::headerTextForExport(int column) const
{
    QVariant header = headerData(column, Qt::Horizontal, Qt::EditRole);
    if (!header.isValid())
        header = headerData(column, Qt::Horizontal, Qt::DisplayRole);
    return header.toString();
}

// Imported strings count as submitted: current and saved alike.
void VAbstractTableModel::storeStrings(int row, const QStringList &strings)
{
    for (int c = 0; c < strings.size(); ++c) {
        if (Cell *cell = cellAt(row, c)) {
            cell->first = strings.at(c);
            cell->second = strings.at(c);
        }
    }
    if (row >= 0 && row < m_rows.size())
        m_rows[row].submitted = true;
}

// Appends count rows through the virtual insertRows; the first new row, or -1 when refused.
int VAbstractTableModel::appendRows(int count)
{
    // The count before inserting is the first new row: 5 rows plus 3 gives 5. A count of 0 is
    // refused by insertRows and ends as -1.
    const int first = rowCount();
    if (!insertRows(first, count)) {
        LOG_ERROR() << objectName() << kUnableToInsert;
        return -1;
    }
    return first;
}
