/*
 * Translates between stored and displayed legends by searching an editable table of text pairs.
 * readData fills the table from the INI file, submit writes it back, and edits stay in memory
 * until then. Both conversions go through find, which takes the first matching row, and fall back
 * on the given text when there is none. Embedded legends are padded with spaces before they are
 * searched for or entered, because the search compares whole texts.
 */
#include "legendsconverttablemodel.h"

#include "inientries.h"
#include "legendsconvert.h"
#include "vcore.h"

#include <QMessageBox>
#include <QSettings>

#include <limits>

namespace {

const char *const LegendsFileName = "corvanedat/legendsconvert.dat";
const char *const LegendsGroupName = "LegendsConvert";
const char *const LegendsCountKey = "count";

} // namespace

LegendsConvertTableModel::LegendsConvertTableModel(QObject *parent)
    : QAbstractTableModel(parent), m_fileName(VCore::programPath(QLatin1String(LegendsFileName)))
{
}

QString LegendsConvertTableModel::padded(const QString &text)
{
    // Adds spaces up to EmbeddedLength, so "AB" becomes "AB" and two spaces. Longer text is
    // returned whole, since leftJustified cuts only when asked to.
    return text.leftJustified(EmbeddedLength, QLatin1Char(' '));
}

void LegendsConvertTableModel::readData()
{
    beginResetModel();
    // The model is also the Qt parent of the pairs, but without this the old ones would stay in
    // memory until the model itself is destroyed.
    qDeleteAll(m_legends);
    m_legends.clear();

    QSettings settings(m_fileName, QSettings::IniFormat);
    settings.beginGroup(QLatin1String(LegendsGroupName));
    const int count = IniEntries::readableCount(settings, std::numeric_limits<int>::max());
    for (int i = 0; i < count; ++i) {
        // A pair with a missing item reads that item as empty text.
        const QStringList pair = settings.value(QString::number(i)).toStringList();
        m_legends.append(new LegendsConvert(pair.value(0), pair.value(1), this));
    }
    settings.endGroup();
    endResetModel();

    // An empty table has no first or last cell, so there would be no valid range to report.
    if (!m_legends.isEmpty())
        emit dataChanged(index(0, 0), index(m_legends.size() - 1, ColumnCount - 1));
}

QModelIndex LegendsConvertTableModel::find(int column, const QString &text) const
{
    // Without rows there is no valid cell for match to start from.
    if (m_legends.isEmpty())
        return QModelIndex();
    // The search starts at row 0, respects case and stops at the first hit. Calling value(0) on an
    // empty result gives an invalid index, which callers test for.
    return match(index(0, column), Qt::EditRole, text, 1, Qt::MatchExactly).value(0);
}

QModelIndex LegendsConvertTableModel::locateEmbeddedLegend(const QString &embedded) const
{
    return find(EmbeddedColumn, padded(embedded));
}

QModelIndex LegendsConvertTableModel::locateConvertedLegend(const QString &converted) const
{
    return find(ConvertedColumn, converted);
}

QString LegendsConvertTableModel::embeddedLegend(const QModelIndex &index) const
{
    // Without a row the answer is a blank legend of full length, not an empty text.
    if (!index.isValid())
        return QString(EmbeddedLength, QLatin1Char(' '));
    return data(this->index(index.row(), EmbeddedColumn), Qt::EditRole).toString();
}

QString LegendsConvertTableModel::convertedLegend(const QModelIndex &index) const
{
    if (!index.isValid())
        return QString();
    return data(this->index(index.row(), ConvertedColumn), Qt::EditRole).toString();
}

QString LegendsConvertTableModel::convertFromEmbedded(const QString &embedded) const
{
    const QModelIndex found = locateEmbeddedLegend(embedded);
    // An unknown legend is shown as it is without its padding: "PTT" plus one space gives "PTT".
    // convertToEmbedded adds the space again.
    return found.isValid() ? convertedLegend(found) : embedded.trimmed();
}

QString LegendsConvertTableModel::convertToEmbedded(const QString &converted) const
{
    const QModelIndex found = locateConvertedLegend(converted);
    return found.isValid() ? embeddedLegend(found) : padded(converted);
}

int LegendsConvertTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_legends.size();
}

int LegendsConvertTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant LegendsConvertTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_legends.size())
        return QVariant();
    if (role == Qt::ToolTipRole)
        return tr("Double click to edit.");
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return QVariant();
    const LegendsConvert *legend = m_legends.at(index.row());
    switch (index.column()) {
    case EmbeddedColumn:
        return legend->embeddedLegend;
    case ConvertedColumn:
        return legend->convertedLegend;
    default:
        return QVariant();
    }
}

bool LegendsConvertTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || index.row() >= m_legends.size())
        return false;
    // This must come before the duplicate search, which would otherwise find this same row when a
    // cell is committed unchanged and report its legend as taken.
    if (value == data(index, Qt::EditRole))
        return false;

    LegendsConvert *legend = m_legends.at(index.row());
    if (index.column() == EmbeddedColumn) {
        // Padding comes first so that the text searched for is also the text stored.
        const QString text = padded(value.toString());
        if (locateEmbeddedLegend(text).isValid()) {
            QMessageBox::warning(nullptr, tr("Legend Already Exists"),
                                 tr("The legend '%1' already exists in the file.").arg(text));
            return false;
        }
        legend->embeddedLegend = text;
    } else {
        // Converted texts may repeat. convertToEmbedded then uses the first row that has the text.
        legend->convertedLegend = value.toString();
    }
    emit dataChanged(index, index);
    return true;
}

QVariant LegendsConvertTableModel::headerData(int section, Qt::Orientation orientation,
                                              int role) const
{
    Q_UNUSED(orientation)
    if (role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case EmbeddedColumn:
        return tr("Embedded Legend");
    case ConvertedColumn:
        return tr("Converted Legend");
    default:
        return QVariant();
    }
}

Qt::ItemFlags LegendsConvertTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::ItemIsEnabled;
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

bool LegendsConvertTableModel::insertRows(int row, int count, const QModelIndex &parent)
{
    Q_UNUSED(row)
    if (parent.isValid() || count < 1)
        return false;
    // New pairs always go to the end of the table.
    const int first = m_legends.size();
    // Qt expects the last new row itself, not the one after it: two rows added to five are rows 5
    // to 6.
    beginInsertRows(QModelIndex(), first, first + count - 1);
    for (int i = 0; i < count; ++i)
        m_legends.append(new LegendsConvert(padded(QString()), QString(), this));
    endInsertRows();
    return true;
}

bool LegendsConvertTableModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || row < 0 || row >= m_legends.size() || count < 1)
        return false;
    // Cuts the range at the end of the table: row 3 with count 5 in a table of 6 gives min(8, 6) -
    // 1 = 5, so rows 3 to 5 go.
    const int last = qMin(row + count, m_legends.size()) - 1;
    beginRemoveRows(QModelIndex(), row, last);
    // Going from the last row down keeps the numbers of the rows still to be removed unchanged.
    for (int r = last; r >= row; --r)
        delete m_legends.takeAt(r);
    endRemoveRows();
    return true;
}

bool LegendsConvertTableModel::submit()
{
    QSettings settings(m_fileName, QSettings::IniFormat);
    settings.beginGroup(QLatin1String(LegendsGroupName));
    settings.setValue(QLatin1String(LegendsCountKey), m_legends.size());
    for (int i = 0; i < m_legends.size(); ++i) {
        const LegendsConvert *legend = m_legends.at(i);
        // The key is the row number and the value a two-item list, the form that readData takes
        // apart with value(0) and value(1).
        settings.setValue(QString::number(i),
                          QStringList{legend->embeddedLegend, legend->convertedLegend});
    }
    settings.endGroup();
    // Writes pending changes out now, so that the status returned below covers the actual write.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

void LegendsConvertTableModel::revert()
{
    // Reading the file again discards every change made since the last submit, added and removed
    // rows included.
    readData();
}
