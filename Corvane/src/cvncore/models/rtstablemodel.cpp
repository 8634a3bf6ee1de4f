/*
 * Holds the radio records, turns their stored values into display texts and finds radios by id or
 * by name. The typed getters and flags() read raw values through cell() with the edit role, while
 * data() adds units, type names and the select string for display only. The radio type governs
 * which levels are shown or editable and whether the radio is offered as a receiver. Two further
 * pieces of state follow the table: a lazily built map from id to row, dropped on changes, and the
 * next user id, which submit() commits and revert() rolls back.
 */
#include "rtstablemodel.h"

#include "logger.h"
#include "rt.h"

#include <QBrush>
#include <QColor>
#include <QMessageBox>

RtsTableModel *RtsTableModel::s_instance = nullptr;

namespace {

// Radios below this id are the "Radio Not Installed" entry and the default entries.
constexpr int RtsFirstBaseRadioId = 10;

// Old product data names the Garmin GNS430W and GNS530W by ids that were given up.
constexpr unsigned int RetiredGns430Id = 56;
// Both retired ids are translated to their successors in locateRtId(), so stored data may go on
// using them.
constexpr unsigned int RetiredGns530Id = 57;
constexpr unsigned int Gns430Id = 23;
constexpr unsigned int Gns530Id = 24;

const char *const RtsHeaderTexts[RtsTableModel::ColumnCount] = {
    "Id", "Manufacturer", "Model", "Type", "Receive Level", "Receive Description",
    "Transmit Level", "Transmit Description", "Include In Receivers List", "Select String"};

// Together with hasTxLevel() this sorts the types: a transceiver has both levels, a receiver only
// the receive level, a PA or Cvr only the transmit level, and NotInstalled neither.
bool hasRxLevel(int type)
{
    return type != Rt::PA && type != Rt::Cvr && type != Rt::NotInstalled;
}

bool hasTxLevel(int type)
{
    return type != Rt::Receiver && type != Rt::NotInstalled;
}

} // namespace

RtsTableModel::RtsTableModel(QObject *parent)
    : OldVAbstractTableModel(parent)
{
    setObjectName(QStringLiteral("RtsTableModel"));
    // Every shown radio level looks its radio up by id.
    connect(this, &QAbstractItemModel::dataChanged, this, &RtsTableModel::forgetIdRows);
    // Row changes matter as much as edits, because the map stores row numbers, which shift when
    // rows are inserted, removed, moved or sorted.
    connect(this, &QAbstractItemModel::rowsInserted, this, &RtsTableModel::forgetIdRows);
    connect(this, &QAbstractItemModel::rowsRemoved, this, &RtsTableModel::forgetIdRows);
    connect(this, &QAbstractItemModel::rowsMoved, this, &RtsTableModel::forgetIdRows);
    connect(this, &QAbstractItemModel::layoutChanged, this, &RtsTableModel::forgetIdRows);
    connect(this, &QAbstractItemModel::modelReset, this, &RtsTableModel::forgetIdRows);
}

void RtsTableModel::forgetIdRows()
{
    // The flag and the map change under one lock, so a lookup in another thread cannot see one
    // without the other.
    QMutexLocker lock(&m_idRowsMutex);
    m_idRowsKnown = false;
    m_idRows.clear();
}

RtsTableModel *RtsTableModel::instance()
{
    if (!s_instance)
        s_instance = new RtsTableModel;
    return s_instance;
}

void RtsTableModel::destroyInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

int RtsTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant RtsTableModel::cell(const QModelIndex &index, int column, int role) const
{
    // The row comes from the given index and the column from the argument, so callers may pass an
    // index of any column in the row.
    return data(this->index(index.row(), column), role);
}

QVariant RtsTableModel::data(const QModelIndex &index, int role) const
{
    const QVariant value = OldVAbstractTableModel::data(index, role);
    if (!index.isValid())
        return value;

    switch (role) {
    case Qt::BackgroundRole: {
        // Three id bands get their own colour: below 10, 10 to 199, and the user's radios from 200
        // up, which stay white.
        const int id = rtId(index);
        if (id < RtsFirstBaseRadioId)
            return QBrush(QColor(80, 202, 155, 40));
        if (id < FirstUserRtId)
            return QBrush(QColor(50, 102, 255, 40));
        return QBrush(Qt::white);
    }
    case LookupListRole: {
        QStringList texts;
        for (int type = Rt::NotInstalled; type <= Rt::Cvr; ++type)
            texts << Rt::typeText(type);
        return texts;
    }
    case Qt::DisplayRole:
        break;
    default:
        // The edit role leaves here with the stored value. The getters called below use that role,
        // which keeps data() from calling itself without end.
        return value;
    }

    const int type = rtType(index);
    switch (index.column()) {
    case Rt::TypeField:
        return Rt::typeText(value.toInt());
    case Rt::RxLevelField:
        // The unit exists only in the display text: a stored 1.00 is shown as "1.00 Vrms". A level
        // the type does not have is shown empty, though its stored value stays in place.
        return hasRxLevel(type) ? QStringLiteral("%1 Vrms").arg(value.toString()) : QString();
    case Rt::RxDescriptionField:
        return hasRxLevel(type) ? value : QString();
    case Rt::TxLevelField:
        return hasTxLevel(type) ? QStringLiteral("%1 Vrms").arg(value.toString()) : QString();
    case Rt::TxDescriptionField:
        return hasTxLevel(type) ? value : QString();
    case Rt::IncludeInRxListField:
        return includeInRxList(index) ? QStringLiteral("Yes") : QStringLiteral("No");
    case SelectStringColumn: {
        const QString text = selectString(index);
        // selectString() gives a null string for an unknown type; the stored cell value is then
        // shown instead.
        return text.isNull() ? value : text;
    }
    default:
        return value;
    }
}

// Built from the display texts of the row, so levels carry their unit.
QString RtsTableModel::selectString(const QModelIndex &index) const
{
    // Asks for other columns than the select string itself, so the way through data() and back
    // ends here. A transceiver with levels 1.00 and 0.100 ends in "[Rx Level = 1.00 Vrms,  Tx
    // Level = 0.100 Vrms]".
    const QString manufacturer = cell(index, Rt::ManufacturerField, Qt::DisplayRole).toString();
    const QString model = cell(index, Rt::ModelField, Qt::DisplayRole).toString();
    const QString rx = cell(index, Rt::RxLevelField, Qt::DisplayRole).toString();
    const QString tx = cell(index, Rt::TxLevelField, Qt::DisplayRole).toString();

    switch (rtType(index)) {
    case Rt::NotInstalled:
        return manufacturer;
    case Rt::Transceiver:
        return QStringLiteral("%1 %2 [Rx Level = %3,  Tx Level = %4]").arg(manufacturer, model, rx, tx);
    case Rt::Receiver:
        return QStringLiteral("%1 %2 [Rx Level = %3]").arg(manufacturer, model, rx);
    case Rt::PA:
    case Rt::Cvr:
        return QStringLiteral("%1 %2 [Tx Level = %3]").arg(manufacturer, model, tx);
    default:
        return QString();
    }
}

bool RtsTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (index.isValid() && index.column() == Rt::TypeField) {
        // Every receiver is offered in receiver lists; only a transceiver may choose.
        const QModelIndex include = this->index(index.row(), Rt::IncludeInRxListField);
        // A receiver sets the include flag to 1, a transceiver keeps what it has, and other types
        // clear it. The nested setData() addresses another column, so it does not enter this
        // branch again.
        switch (value.toInt()) {
        case Rt::Receiver:
            setData(include, 1, Qt::EditRole);
            break;
        case Rt::Transceiver:
            break;
        default:
            setData(include, 0, Qt::EditRole);
            break;
        }
    }
    const bool stored = OldVAbstractTableModel::setData(index, value, role);
    if (stored && role == Qt::EditRole)
        LOG_DEBUG() << "RtsTableModel::setData" << index.row() << index.column() << value;
    return stored;
}

QVariant RtsTableModel::headerData(int section, Qt::Orientation, int role) const
{
    if (role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return QVariant();
    return QString::fromLatin1(RtsHeaderTexts[section]);
}

bool RtsTableModel::insertRows(int row, int count, const QModelIndex &parent)
{
    // With 255 rows or more nothing is inserted, and the modal message holds the caller until it
    // is closed.
    if (rowCount() >= MaxRows) {
        QMessageBox::warning(nullptr, tr("Unable to add New Rt"), tr("The list is full!"),
                             QMessageBox::Ok);
        return false;
    }
    return OldVAbstractTableModel::insertRows(row, count, parent);
}

Qt::ItemFlags RtsTableModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = OldVAbstractTableModel::flags(index);
    if (!index.isValid())
        return result;

    const int type = rtType(index);
    const int column = index.column();
    bool editable = true;
    if (isBaseRt(index)) {
        // A base radio is read-only except for one choice: whether a transceiver also appears
        // among the receivers.
        editable = column == Rt::IncludeInRxListField && type == Rt::Transceiver;
    } else {
        if ((column == Rt::RxLevelField || column == Rt::RxDescriptionField)
            && (type == Rt::PA || type == Rt::Cvr))
            editable = false;
        if ((column == Rt::TxLevelField || column == Rt::TxDescriptionField) && type == Rt::Receiver)
            editable = false;
        if (column == Rt::IncludeInRxListField && type != Rt::Transceiver)
            editable = false;
    }
    // Editing is only ever taken away here; a cell the base class makes read-only stays so.
    if (!editable)
        result &= ~Qt::ItemIsEditable;
    return result;
}

VAbstractDataObject *RtsTableModel::newDataObject()
{
    // The new record takes the current counter value as its id. The counter starts at 0, so
    // clear() or setNextUserRtId() has to run first for the record to count as a user radio.
    auto *record = new Rt(this);
    record->fromStringList({QString::number(m_nextUserRtId), QStringLiteral("New Rt"),
                            QStringLiteral("Model"), QString::number(Rt::Transceiver),
                            QStringLiteral("1.00"), QString(), QStringLiteral("0.100"), QString(),
                            QString()});
    ++m_nextUserRtId;
    return record;
}

VAbstractDataObject *RtsTableModel::newDataObject(const VAbstractDataObject *other)
{
    auto *record = new Rt(this);
    // The cast selects the assignment of the base class. No new id is drawn from the counter, and
    // a null source leaves the record as constructed.
    if (other)
        *static_cast<VAbstractDataObject *>(record) = *other;
    return record;
}

void RtsTableModel::clear()
{
    if (rowCount() > 0)
        removeRows(0, rowCount());
    setNextUserRtId(FirstUserRtId);
}

int RtsTableModel::nextUserRtId() const
{
    return m_nextUserRtId;
}

void RtsTableModel::setNextUserRtId(const int &id)
{
    m_nextUserRtId = id;
    // Setting both values makes the id the point to which a later revert() returns.
    m_committedNextUserRtId = id;
}

int RtsTableModel::rtId(const QModelIndex &index) const
{
    // An invalid index reads as id 0, so isBaseRt() answers true for it.
    if (!index.isValid())
        return 0;
    return cell(index, Rt::IdField, Qt::EditRole).toInt();
}

bool RtsTableModel::isBaseRt(const QModelIndex &index) const
{
    return rtId(index) < FirstUserRtId;
}

int RtsTableModel::baseRtsCount() const
{
    int count = 0;
    for (int row = 0; row < rowCount(); ++row) {
        // Each row is tested by its id, so the count does not depend on base radios coming first.
        if (isBaseRt(index(row, Rt::IdField)))
            ++count;
    }
    return count;
}

int RtsTableModel::userRtsCount() const
{
    return rowCount() - baseRtsCount();
}

int RtsTableModel::rtType(const QModelIndex &index) const
{
    if (!index.isValid())
        return Rt::NotInstalled;
    return cell(index, Rt::TypeField, Qt::EditRole).toInt();
}

bool RtsTableModel::includeInRxList(const QModelIndex &index) const
{
    if (!index.isValid())
        return false;
    // A receiver is included whatever its stored flag says.
    if (rtType(index) == Rt::Receiver)
        return true;
    return cell(index, Rt::IncludeInRxListField, Qt::EditRole).toInt() != 0;
}

QString RtsTableModel::rtName(const QModelIndex &index) const
{
    if (!index.isValid())
        return QString();
    return cell(index, Rt::ManufacturerField, Qt::DisplayRole).toString();
}

QString RtsTableModel::rtModel(const QModelIndex &index) const
{
    if (!index.isValid())
        return QString();
    return cell(index, Rt::ModelField, Qt::DisplayRole).toString();
}

double RtsTableModel::rxLevel(const QModelIndex &index) const
{
    if (!index.isValid())
        return 0.0;
    // The edit role is needed here: the display text carries " Vrms" and would convert to 0.
    return cell(index, Rt::RxLevelField, Qt::EditRole).toDouble();
}

double RtsTableModel::txLevel(const QModelIndex &index) const
{
    if (!index.isValid())
        return 0.0;
    return cell(index, Rt::TxLevelField, Qt::EditRole).toDouble();
}

QModelIndex RtsTableModel::locateRtId(const unsigned int &id) const
{
    unsigned int wanted = id;
    if (wanted == RetiredGns430Id)
        wanted = Gns430Id;
    else if (wanted == RetiredGns530Id)
        wanted = Gns530Id;

    // The lock is held while cells are read, and the mutex is not recursive. Reading a cell must
    // therefore neither change the table nor lead back into this method.
    QMutexLocker lock(&m_idRowsMutex);
    if (!m_idRowsKnown) {
        // As a search for the id's text finds it: each cell compared as text, the first row wins.
        for (int row = 0; row < rowCount(); ++row) {
            const QString text = data(index(row, Rt::IdField), Qt::EditRole).toString();
            if (!m_idRows.contains(text))
                m_idRows.insert(text, row);
        }
        m_idRowsKnown = true;
    }
    // Ids are matched as text, so 56 becomes 23 and looks for "23"; a cell holding "023" would not
    // be found. An unknown id gives an invalid index.
    const auto found = m_idRows.constFind(QString::number(wanted));
    return found == m_idRows.cend() ? QModelIndex() : index(*found, Rt::IdField);
}

QModelIndex RtsTableModel::locateRt(const QString &manufacturer, const QString &model) const
{
    if (rowCount() == 0)
        return QModelIndex();
    const QModelIndexList hits = match(index(0, Rt::ManufacturerField), Qt::EditRole, manufacturer,
                                       -1, Qt::MatchExactly);
    for (const QModelIndex &hit : hits) {
        // One manufacturer can have many rows, so the model decides among them. The index returned
        // lies in the manufacturer column.
        if (cell(hit, Rt::ModelField, Qt::EditRole).toString() == model)
            return hit;
    }
    return QModelIndex();
}

bool RtsTableModel::submit()
{
    const bool submitted = OldVAbstractTableModel::submit();
    // A failed submit leaves the committed id alone, so revert() can still go back. If 205 is
    // committed and two records are created, the counter is 207: submit() commits 207, revert()
    // returns to 205.
    if (submitted)
        m_committedNextUserRtId = m_nextUserRtId;
    return submitted;
}

void RtsTableModel::revert()
{
    OldVAbstractTableModel::revert();
    m_nextUserRtId = m_committedNextUserRtId;
}
