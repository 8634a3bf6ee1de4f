#include "csvmodel.h"

#include "logger.h"

#include <QFile>
#include <QSaveFile>

namespace {

const QChar FieldMark(0x0001);
const QChar Quote(QLatin1Char('"'));
const QChar Backslash(QLatin1Char('\\'));
const QChar LineFeed(QLatin1Char('\n'));
const QChar CarriageReturn(QLatin1Char('\r'));
const QChar Comma(QLatin1Char(','));

bool isTextRole(int role)
{
    return role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::UserRole;
}

// One line of the file as a row text: quotes toggle quoting and vanish unless a backslash
// precedes them; separators outside quotes become field marks.
QString rowText(const QString &line, QChar separator)
{
    QString row;
    row.reserve(line.size());
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == Quote && (i == 0 || line.at(i - 1) != Backslash)) {
            quoted = !quoted;
            continue;
        }
        if (c == separator && !quoted)
            row.append(FieldMark);
        else
            row.append(c);
    }
    return row;
}

// A field between double quotes so that the reader gives the same text back; trailing
// backslashes go after the closing quote, which they would otherwise turn into text. Cells
// never hold a bare quote (setData refuses one); a header name that holds one gets the
// backslash the reader keeps, rather than toggling quoting for the rest of the line.
QString quotedField(const QString &text)
{
    int end = text.size();
    while (end > 0 && text.at(end - 1) == Backslash)
        --end;
    QString out(Quote);
    for (int i = 0; i < end; ++i) {
        const QChar c = text.at(i);
        if (c == Quote && (i == 0 || text.at(i - 1) != Backslash))
            out.append(Backslash);
        out.append(c);
    }
    out.append(Quote);
    out.append(text.midRef(end));
    return out;
}

// Fields 0 to column - 1 each followed by a field mark; a short row is padded with empty
// fields first so that what follows lands in its own column.
QString leadingFields(QStringList &fields, int column)
{
    while (fields.size() < column)
        fields.append(QString());
    QString text;
    for (int c = 0; c < column; ++c)
        text += fields.at(c) + FieldMark;
    return text;
}

} // namespace

CsvModel::CsvModel(QObject *parent) : QAbstractTableModel(parent) {}

CsvModel::CsvModel(QIODevice *file, QObject *parent, bool withHeader, QChar separator)
    : QAbstractTableModel(parent)
{
    setSource(file, withHeader, separator);
}

CsvModel::CsvModel(const QString &fileName, QObject *parent, bool withHeader, QChar separator)
    : QAbstractTableModel(parent)
{
    setSource(fileName, withHeader, separator);
}

QChar CsvModel::fieldMark()
{
    return FieldMark;
}

bool CsvModel::hasBareQuote(const QString &text)
{
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == Quote && (i == 0 || text.at(i - 1) != Backslash))
            return true;
    }
    return false;
}

void CsvModel::setSource(QIODevice *file, bool withHeader, QChar separator)
{
    // Views that show the table must not read rows that the new contents no longer have.
    beginResetModel();
    readLines(file, withHeader, separator);
    endResetModel();
}

void CsvModel::setSource(const QString &fileName, bool withHeader, QChar separator)
{
    m_fileName = fileName;
    QFile file(fileName);
    setSource(&file, withHeader, separator);
}

void CsvModel::readLines(QIODevice *file, bool withHeader, QChar separator)
{
    m_columnCount = withHeader ? 0 : m_header.size();
    m_rows.clear();
    if (!file)
        return;
    if (!file->isOpen())
        file->open(QIODevice::ReadOnly);

    bool headerTaken = false;
    while (!file->atEnd()) {
        QByteArray bytes = file->readLine();
        if (bytes.isEmpty())
            break; // nothing more to read now (a failed read, or a sequential device)
        const int nul = bytes.indexOf('\0');
        if (nul >= 0)
            bytes.truncate(nul);
        QString line = QString::fromUtf8(bytes);
        line.remove(LineFeed);
        line.remove(CarriageReturn);

        const QString row = rowText(line, separator);
        const int marks = row.count(FieldMark);
        if (marks >= m_columnCount)
            m_columnCount = marks + 1;

        if (withHeader && !headerTaken) {
            m_header = row.split(FieldMark);
            headerTaken = true;
        } else {
            m_rows.append(row);
        }
    }
    file->close();
}

bool CsvModel::toCSV(QIODevice *file, bool withHeader, QChar separator)
{
    if (!file)
        return false;
    if (!file->isOpen() && !file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        const auto *named = qobject_cast<QFileDevice *>(file);
        LOG_WARNING() << "Cannot open" << (named ? named->fileName() : QString()) << "for writing:"
                      << file->errorString();
        return false;
    }
    const bool written = writeLines(file, withHeader, separator);
    // A save file replaces its target only on commit, and must never be closed.
    if (auto *saveFile = qobject_cast<QSaveFile *>(file)) {
        if (!written)
            saveFile->cancelWriting();
        if (!saveFile->commit()) {
            LOG_WARNING() << "Cannot save" << saveFile->fileName() << ":" << saveFile->errorString();
            return false;
        }
        return true;
    }
    file->close();
    return written;
}

bool CsvModel::toCSV(const QString &fileName, bool withHeader, QChar separator)
{
    QSaveFile file(fileName);
    return toCSV(&file, withHeader, separator);
}

bool CsvModel::writeLines(QIODevice *file, bool withHeader, QChar separator)
{
    const int rows = rowCount();
    const int columns = columnCount();

    const auto writeLine = [&](const QStringList &fields) {
        QString line;
        for (int c = 0; c < columns; ++c) {
            if (c > 0)
                line.append(separator);
            line.append(quotedField(c < fields.size() ? fields.at(c) : QString()));
        }
        line.append(LineFeed);
        const QByteArray bytes = line.toUtf8();
        return file->write(bytes) == bytes.size();
    };

    if (withHeader && !writeLine(m_header))
        return false;
    for (int r = 0; r < rows; ++r) {
        if (!writeLine(m_rows.at(r).split(FieldMark)))
            return false;
    }
    return true;
}

void CsvModel::setHeaderData(const QStringList &data)
{
    m_header = data;
    emit headerDataChanged(Qt::Horizontal, 0, m_header.size() - 1);
}

int CsvModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

int CsvModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columnCount;
}

QString CsvModel::field(int row, int column) const
{
    if (row < 0 || row >= m_rows.size() || column < 0)
        return QString();
    return m_rows.at(row).section(FieldMark, column, column);
}

QVariant CsvModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || !isTextRole(role))
        return QVariant();
    return field(index.row(), index.column());
}

bool CsvModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!isTextRole(role) || !index.isValid() || index.row() >= rowCount()
        || index.column() >= columnCount())
        return false;

    // Stored, the value would come back from the file changed.
    if (hasBareQuote(value.toString())) {
        LOG_WARNING() << "CsvModel::setData refuses a bare double quote:" << value.toString();
        return false;
    }

    const int column = index.column();
    QStringList fields = m_rows.at(index.row()).split(FieldMark);
    const QString before = leadingFields(fields, column);
    const QString after = fields.mid(column + 1).join(FieldMark);
    const QString row = before + value.toString() + FieldMark + after;
    m_rows[index.row()] = row;

    LOG_DEBUG() << "CsvModel::setData before: " << before;
    LOG_DEBUG() << "CsvModel::setData after: " << after;
    LOG_DEBUG() << "CsvModel::setData new: " << row;
    emit dataChanged(index, index);
    return true;
}

QVariant CsvModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && section >= 0 && section < m_header.size()
        && isTextRole(role))
        return m_header.at(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags CsvModel::flags(const QModelIndex &index) const
{
    // The root stays without flags, as views and proxies expect of it.
    if (!index.isValid())
        return QAbstractTableModel::flags(index);
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

bool CsvModel::insertRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || row < 0)
        return false;
    if (count < 1)
        return true;
    const int at = qMin(row, m_rows.size());
    const QString empty(columnCount(), FieldMark);
    beginInsertRows(QModelIndex(), at, at + count - 1);
    for (int i = 0; i < count; ++i)
        m_rows.insert(at, empty);
    endInsertRows();
    return true;
}

bool CsvModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || row < 0 || row >= m_rows.size())
        return false;
    if (count < 1)
        return true;
    const int n = qMin(count, m_rows.size() - row);
    beginRemoveRows(QModelIndex(), row, row + n - 1);
    m_rows.erase(m_rows.begin() + row, m_rows.begin() + row + n);
    endRemoveRows();
    return true;
}

bool CsvModel::insertColumns(int column, int count, const QModelIndex &parent)
{
    if (parent.isValid() || column < 0)
        return false;
    if (count < 1)
        return true;
    const int columns = columnCount();
    const int at = qMin(column, columns);
    beginInsertColumns(QModelIndex(), at, at + count - 1);
    if (column < columns) {
        const QString marks(count, FieldMark);
        for (QString &row : m_rows) {
            QStringList fields = row.split(FieldMark);
            const QString before = leadingFields(fields, column);
            row = before + marks + fields.mid(column).join(FieldMark);
        }
    }
    for (int i = 0; i < count; ++i)
        m_header.insert(qMin(column, m_header.size()), QString());
    m_columnCount += count;
    endInsertColumns();
    return true;
}

bool CsvModel::removeColumns(int column, int count, const QModelIndex &parent)
{
    const int columns = columnCount();
    if (parent.isValid() || column < 0 || column >= columns)
        return false;
    if (count < 1)
        return true;
    const int end = qMin(column + count, columns);
    beginRemoveColumns(QModelIndex(), column, end - 1);
    for (QString &row : m_rows) {
        QStringList fields = row.split(FieldMark);
        const QString before = leadingFields(fields, column);
        row = before + fields.mid(end).join(FieldMark);
    }
    if (column < m_header.size())
        m_header.erase(m_header.begin() + column, m_header.begin() + qMin(end, m_header.size()));
    m_columnCount = qMax(0, m_columnCount - (end - column));
    endRemoveColumns();
    return true;
}

bool CsvModel::submit()
{
    if (!toCSV(m_fileName, true, Comma))
        return false;
    return QAbstractTableModel::submit();
}

void CsvModel::revert()
{
    setSource(m_fileName, true, Comma);
    const int rows = rowCount();
    const int columns = columnCount();
    if (rows > 0 && columns > 0)
        emit dataChanged(index(0, 0), index(rows - 1, columns - 1));
}
