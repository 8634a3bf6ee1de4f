/*
 * Turns a model into CSV text in one pass: the columns collected by addColumn() give the title row
 * and the order of the fields in each line, and write() reads the cells and replaces the target
 * file. The model is only pointed to, so it must live until write() has returned.
 */
#include "vcsvmodelwriter.h"

#include <QAbstractItemModel>
#include <QSaveFile>
#include <QTextStream>

namespace {

QString quoted(QString text)
{
    // Inner quotes are doubled before the outer ones are added: 5" pipe becomes "5"" pipe".
    text.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

VCsvModelWriter::VCsvModelWriter(const QString &fileName, QObject *parent)
    : QObject(parent), m_fileName(fileName)
{
}

void VCsvModelWriter::setModel(const QAbstractItemModel *model)
{
    m_model = model;
}

void VCsvModelWriter::addColumn(const QString &title, int column, int role)
{
    QString oneLine = title;
    oneLine.replace(QLatin1Char('\n'), QLatin1Char(' '));
    m_columns.append({oneLine, column, role});
}

bool VCsvModelWriter::write()
{
    // Replaced as a whole: a failed write keeps the previous file.
    QSaveFile file(m_fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;

    QTextStream out(&file);
    out.setCodec("UTF-8");

    // Without a model the file holds the title row alone.
    const int rows = m_model ? m_model->rowCount() : 0;
    QStringList fields;
    for (const Column &entry : qAsConst(m_columns))
        fields << quoted(entry.title);
    out << fields.join(QLatin1Char(',')) << '\n';

    for (int row = 0; row < rows; ++row) {
        fields.clear();
        for (const Column &entry : qAsConst(m_columns)) {
            const QModelIndex index = m_model->index(row, entry.column);
            fields << quoted(index.isValid() ? index.data(entry.role).toString() : QString());
        }
        out << fields.join(QLatin1Char(',')) << '\n';
    }
    // The stream buffers its text, so it must be flushed before the status check and the commit.
    out.flush();
    return out.status() == QTextStream::Ok && file.commit();
}
