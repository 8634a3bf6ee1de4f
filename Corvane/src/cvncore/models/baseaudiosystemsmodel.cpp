/*
 * Turns stored cells into display texts: levels as volts, the flag as yes or no, and a description
 * composed from other columns, leaving the remaining columns and roles to CvnCsvModel.
 */
#include "baseaudiosystemsmodel.h"

#include "csvtexts.h"

BaseAudioSystemsModel::BaseAudioSystemsModel(QObject *parent) : CvnCsvModel(parent) {}

int BaseAudioSystemsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant BaseAudioSystemsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return CvnCsvModel::data(index, role);
    switch (index.column()) {
    case MicOutputColumn:
    case PhonesInputColumn:
    case Level3Column:
    case Level4Column:
        return CsvTexts::volts(editText(index, index.column()));
    case YesNoColumn:
        return CsvTexts::yesNo(editText(index, index.column()));
    case DescriptionColumn:
        // One arg call fills all four places, so "%1" inside a company name is not taken for a
        // placeholder.
        return QStringLiteral("%1 %2 [MIC Output = %3, Phones Input = %4]")
            .arg(displayText(index, CompanyColumn), displayText(index, ModelColumn),
                 displayText(index, MicOutputColumn), displayText(index, PhonesInputColumn));
    default:
        return CvnCsvModel::data(index, role);
    }
}

bool BaseAudioSystemsModel::insertRows(int row, int count, const QModelIndex &parent)
{
    if (!CvnCsvModel::insertRows(row, count, parent))
        return false;
    // A row past the end is brought back to the last one: with 5 rows now, 9 becomes 4.
    setData(index(qMin(row, rowCount() - 1), YesNoColumn), int(CsvTexts::No), Qt::EditRole);
    return true;
}
