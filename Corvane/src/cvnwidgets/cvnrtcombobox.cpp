#include "cvnrtcombobox.h"

#include "cvncheckbox.h"
#include "rtssortfilterproxymodel.h"
#include "rtstablemodel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

namespace {
const int IdColumn = 0;
const int ManufacturerColumn = 1;
const int ModelColumn = 2;
const int RxLevelColumn = 4;
const int TxLevelColumn = 6;
} // namespace

CvnRtComboBox::CvnRtComboBox(const QString &name, const int &row, QWidget *parent)
    : CvnComboBox(name, row, parent)
{
    proxyModel = new RtsSortFilterProxyModel(this);
    valueLabel->hide();
}

void CvnRtComboBox::setModel(RtsTableModel *model)
{
    // A second table resets the proxy under the box, which moves its entry: not a user change.
    applySilently([&] {
        proxyModel->setSourceModel(model);
        proxyModel->sort(ManufacturerColumn, Qt::AscendingOrder);
    });
    setBoxModel(proxyModel, RtsTableModel::SelectStringColumn);
}

void CvnRtComboBox::setFilter(const Rt::RtTypes &filter)
{
    // Filtering can move the current entry; that is the program's doing, not the user's.
    applySilently([&] { proxyModel->setRtTypesFilter(filter); });
}

void CvnRtComboBox::setNameWidget(CvnWidget *widget)
{
    nameLabel->hide();
    nameWidget = widget;
    controlLayout->insertWidget(0, widget);
    setTabOrder(widget, comboBox);
}

void CvnRtComboBox::setEnableWidget(CvnCheckBox *widget)
{
    enableWidget = widget;
    controlLayout->insertWidget(0, widget);
    setTabOrder(widget, comboBox);
    connect(widget->checkBox, &QCheckBox::stateChanged, this, &CvnRtComboBox::onEnableChanged);
}

void CvnRtComboBox::onEnableChanged(const int &state)
{
    if (!enableWidget)
        return;
    const bool enabled = state == Qt::Checked;
    comboBox->setEnabled(enabled);
    if (nameWidget)
        nameWidget->setEnabled(enabled);
}

void CvnRtComboBox::onIndexChanged(const int &index)
{
    CvnComboBox::onIndexChanged(index);
}

void CvnRtComboBox::setRtId(const unsigned int &id)
{
    const auto *table = qobject_cast<const RtsTableModel *>(proxyModel->sourceModel());
    const QModelIndex found = table ? table->locateRtId(id) : QModelIndex();
    if (found.isValid())
        setCurrentIndex(proxyModel->mapFromSource(found).row());
    else
        setCurrentIndex(0);
}

int CvnRtComboBox::rtId() const
{
    return currentCell(IdColumn).toInt();
}

QString CvnRtComboBox::radioName() const
{
    return currentCell(ManufacturerColumn).toString();
}

QString CvnRtComboBox::radioModel() const
{
    return currentCell(ModelColumn).toString();
}

QVariant CvnRtComboBox::rxLevel() const
{
    return currentCell(RxLevelColumn);
}

QVariant CvnRtComboBox::txLevel() const
{
    return currentCell(TxLevelColumn);
}

void CvnRtComboBox::setEvenrow(const bool &even)
{
    CvnComboBox::setEvenrow(even);
    if (nameWidget)
        nameWidget->setEvenrow(even);
    if (enableWidget)
        enableWidget->setEvenrow(even);
}

QStringList CvnRtComboBox::fixedChoices() const
{
    return QStringList();
}
