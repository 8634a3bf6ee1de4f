#include "cvnheadsetcombobox.h"

#include "headsetsmodel.h"

#include <QComboBox>
#include <QLabel>

CvnHeadSetComboBox::CvnHeadSetComboBox(const QString &name, const int &row, QWidget *parent)
    : CvnComboBox(name, row, parent)
{
    valueLabel->hide();
}

void CvnHeadSetComboBox::setModel(HeadSetsModel *model)
{
    setBoxModel(model, HeadSetsModel::SelectStringColumn);
}

void CvnHeadSetComboBox::setId(const unsigned int &id)
{
    const auto *table = qobject_cast<const HeadSetsModel *>(comboBox->model());
    setCurrentRowOf(table ? table->locate(id) : QModelIndex());
}

int CvnHeadSetComboBox::id() const
{
    return currentCell(HeadSetsModel::IdColumn).toInt();
}

QString CvnHeadSetComboBox::name() const
{
    return currentCell(HeadSetsModel::ManufacturerColumn).toString();
}

QString CvnHeadSetComboBox::model() const
{
    return currentCell(HeadSetsModel::ModelColumn).toString();
}

QVariant CvnHeadSetComboBox::phonesLevel() const
{
    return currentCell(HeadSetsModel::PhonesLevelColumn);
}

QString CvnHeadSetComboBox::phonesImpedance() const
{
    return currentCell(HeadSetsModel::PhonesImpedanceColumn, Qt::DisplayRole).toString();
}

QVariant CvnHeadSetComboBox::micLevel() const
{
    return currentCell(HeadSetsModel::MicLevelColumn);
}

QStringList CvnHeadSetComboBox::fixedChoices() const
{
    return QStringList();
}
