#include "cvncsvmodelcombobox.h"

#include "cvncsvmodel.h"

#include <QComboBox>
#include <QLabel>

CvnCsvModelComboBox::CvnCsvModelComboBox(const QString &name, const int &row, QWidget *parent)
    : CvnComboBox(name, row, parent)
{
    valueLabel->hide();
}

void CvnCsvModelComboBox::setModel(CvnCsvModel *model, const int &column)
{
    setBoxModel(model, column);
}

void CvnCsvModelComboBox::setId(const unsigned int &id)
{
    const auto *table = qobject_cast<const CvnCsvModel *>(comboBox->model());
    setCurrentRowOf(table ? table->locate(id) : QModelIndex());
}

int CvnCsvModelComboBox::id() const
{
    return currentCell(CvnCsvModel::IdColumn).toInt();
}

QStringList CvnCsvModelComboBox::fixedChoices() const
{
    return QStringList();
}
