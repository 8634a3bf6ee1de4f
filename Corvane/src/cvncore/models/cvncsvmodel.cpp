#include "cvncsvmodel.h"

#include "logger.h"
#include "savequestion.h"
#include "vcore.h"

#include <QBrush>
#include <QColor>
#include <QMessageBox>

#include <set>

namespace {

const int MaxRows = CvnCsvModel::LastUserId + 1;
const char *const NewCompany = "Company";
const char *const NewModel = "New Model";
const QColor ReadOnlyBackground(50, 102, 255, 40);

} // namespace

CvnCsvModel::CvnCsvModel(QObject *parent) : CsvModel(parent) {}

void CvnCsvModel::readTable(const QString &relativeFileName)
{
    setSource(VCore::programPath(relativeFileName), true, QLatin1Char(','));
}

QString CvnCsvModel::editText(const QModelIndex &index, int column) const
{
    return data(this->index(index.row(), column), Qt::EditRole).toString();
}

QString CvnCsvModel::displayText(const QModelIndex &index, int column) const
{
    return data(this->index(index.row(), column), Qt::DisplayRole).toString();
}

int CvnCsvModel::id(const QModelIndex &index) const
{
    if (!index.isValid())
        return 0;
    return editText(index, IdColumn).toInt();
}

QString CvnCsvModel::company(const QModelIndex &index) const
{
    return index.isValid() ? displayText(index, CompanyColumn) : QString();
}

QString CvnCsvModel::model(const QModelIndex &index) const
{
    return index.isValid() ? displayText(index, ModelColumn) : QString();
}

QModelIndex CvnCsvModel::locate(unsigned int id) const
{
    if (rowCount() == 0)
        return QModelIndex();
    const QModelIndexList hits = match(index(0, IdColumn), Qt::EditRole, QString::number(id), 1,
                                       Qt::MatchExactly);
    return hits.value(0);
}

QModelIndex CvnCsvModel::locate(const QString &company, const QString &model) const
{
    for (int r = 0; r < rowCount(); ++r) {
        const QModelIndex cell = index(r, CompanyColumn);
        if (editText(cell, CompanyColumn) == company && this->model(cell) == model)
            return cell;
    }
    return QModelIndex();
}

bool CvnCsvModel::askToSave(bool withCancel)
{
    if (!modified)
        return true;
    return SaveQuestion::ask(tr("The file '%1' has been modified.").arg(objectName()), withCancel,
                             [this] { return submit(); });
}

void CvnCsvModel::warn(const QString &title, const QString &text) const
{
    QMessageBox::warning(nullptr, title, text);
}

QVariant CvnCsvModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    switch (role) {
    case Qt::ToolTipRole:
        if (flags(index).testFlag(Qt::ItemIsEditable))
            return tr("Double click to edit.");
        return QVariant();
    case Qt::BackgroundRole:
        return QBrush(flags(index).testFlag(Qt::ItemIsEditable) ? QColor(Qt::white)
                                                                : ReadOnlyBackground);
    case Qt::DisplayRole:
        if (index.column() == NameColumn)
            return QStringLiteral("%1 %2").arg(displayText(index, CompanyColumn),
                                               displayText(index, ModelColumn));
        break;
    default:
        break;
    }
    return CsvModel::data(index, role);
}

bool CvnCsvModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    if (value == data(index, Qt::EditRole))
        return false;
    LOG_DEBUG() << "CvnCsvModel::setData r,c,v=" << index.row() << index.column() << value;
    if (hasBareQuote(value.toString())) {
        warn(tr("Invalid Entry"),
             tr("Double quotes (\") cannot be stored in this table.\nUse single quotes (') instead."));
        return false;
    }

    QString newCompany;
    QString newModel;
    if (index.column() == CompanyColumn) {
        newCompany = value.toString();
        newModel = editText(index, ModelColumn);
    } else if (index.column() == ModelColumn) {
        newCompany = editText(index, CompanyColumn);
        newModel = value.toString();
    }
    if ((index.column() == CompanyColumn || index.column() == ModelColumn)
        && locate(newCompany, newModel).isValid()) {
        warn(tr("Duplicate Record"),
             tr("'%1' - '%2' already exists in the file.").arg(newCompany, newModel));
        return false;
    }

    if (!CsvModel::setData(index, value, Qt::EditRole))
        return false;
    modified = true;
    return true;
}

bool CvnCsvModel::insertRows(int row, int count, const QModelIndex &parent)
{
    if (count != 1)
        return false;
    const int rows = rowCount();
    if (rows >= MaxRows) {
        warn(tr("Add New Record"), tr("Unable to add New Record - the list is full!"));
        return false;
    }
    if (locate(QString::fromLatin1(NewCompany), QString::fromLatin1(NewModel)).isValid()) {
        warn(tr("Add New Record"),
             tr("Unable to add New Record - 'Company - New Model' already exists in the file.\n"
                "Change the Company and Model to something unique."));
        return false;
    }

    std::set<int> taken;
    for (int r = 0; r < rows; ++r)
        taken.insert(id(index(r, IdColumn)));
    int newId = FirstUserId;
    while (newId <= LastUserId && taken.count(newId))
        ++newId;
    // Id 0 is not a user id: with every user id taken the table is as full as with 256 rows.
    if (newId > LastUserId) {
        warn(tr("Add New Record"), tr("Unable to add New Record - the list is full!"));
        return false;
    }

    if (!CsvModel::insertRows(row, 1, parent)) {
        warn(tr("Add New Records"), tr("Error adding new records.!"));
        return false;
    }
    const int at = qMin(row, rows);
    setData(index(at, IdColumn), newId, Qt::EditRole);
    setData(index(at, CompanyColumn), QString::fromLatin1(NewCompany), Qt::EditRole);
    setData(index(at, ModelColumn), QString::fromLatin1(NewModel), Qt::EditRole);
    modified = true;
    return true;
}

bool CvnCsvModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (!CsvModel::removeRows(row, count, parent))
        return false;
    modified = true;
    return true;
}

Qt::ItemFlags CvnCsvModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags result = CsvModel::flags(index);
    const bool baseRecord = id(index) < FirstUserId;
    if ((baseRecord || index.column() == IdColumn) && !editAll)
        result &= ~Qt::ItemIsEditable;
    return result;
}

bool CvnCsvModel::submit()
{
    const bool saved = CsvModel::submit();
    if (saved)
        modified = false;
    return saved;
}

void CvnCsvModel::revert()
{
    CsvModel::revert();
    modified = false;
}
