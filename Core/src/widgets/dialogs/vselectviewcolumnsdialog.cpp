/*
 * Lets the user choose which columns of a table or tree view are visible. showColumns() fills a
 * checkable list from the view's header titles and hidden flags, the buttons change ticks only in
 * that list, and accept() carries them over to the view through modelColumn(). The list is filled
 * on each show and again when the Display All box changes; the state of that box is what this
 * class itself keeps in the settings. Without a view or a model the list stays empty and accept()
 * has nothing to apply.
 */
#include "vselectviewcolumnsdialog.h"

#include "vsettings.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Width given to a column that would otherwise come back invisible.
const int shownColumnMinimumWidth = 40;

QString oneLineTitle(const QAbstractItemModel *model, int column)
{
    QString text = model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    // Listing and lookup both use this form, so a header with Unit and Price on two lines is Unit
    // Price in both places.
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

} // namespace

VSelectViewColumnsDialog::VSelectViewColumnsDialog(QAbstractItemView *view)
    : VBaseDialog(),
      m_showAllCheckBox(new QCheckBox(tr("Display All"), this)),
      m_selectAllButton(new QPushButton(tr("Select All"), this)),
      m_selectNoneButton(new QPushButton(tr("Select None"), this)),
      m_columnList(new QListWidget(this)),
      m_view(view),
      m_contentLayout(new QVBoxLayout)
{
    setObjectName(QStringLiteral("SelectViewColumnsDialog"));
    m_buttonBox->button(QDialogButtonBox::Ok)->setText(tr("&OK"));
    m_buttonBox->button(QDialogButtonBox::Cancel)->show();
    setWindowTitle(tr("Set Visible Columns"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/selectcolumn")));
    m_showAllCheckBox->setToolTip(
        tr("When checked, displays all of the available columns in the list below.\n"
           "Uncheck to hide fields that are used 'under the hood'."));

    auto *buttonRow = new QHBoxLayout;
    buttonRow->addWidget(m_showAllCheckBox);
    buttonRow->addWidget(m_selectAllButton);
    buttonRow->addWidget(m_selectNoneButton);
    m_contentLayout->addLayout(buttonRow);
    m_contentLayout->addWidget(m_columnList, 1);
    m_mainLayout->insertLayout(0, m_contentLayout);

    connect(m_showAllCheckBox, &QCheckBox::stateChanged, this,
            &VSelectViewColumnsDialog::showColumns);
    connect(m_selectAllButton, &QPushButton::clicked, this,
            &VSelectViewColumnsDialog::onSelectAllClicked);
    connect(m_selectNoneButton, &QPushButton::clicked, this,
            &VSelectViewColumnsDialog::onSelectNoneClicked);
}

VSelectViewColumnsDialog::~VSelectViewColumnsDialog()
{
    // The check box read by saveSettings() still exists here, as child widgets are deleted later
    // by the base destructors. The call reaches this class's version, not that of a further
    // derived class.
    saveSettings();
}

void VSelectViewColumnsDialog::showColumns()
{
    // This method runs repeatedly, so the old items go first; clear() also deletes them.
    m_columnList->clear();
    const QAbstractItemModel *model = m_view ? m_view->model() : nullptr;
    if (!model)
        return;
    auto *table = qobject_cast<QTableView *>(m_view);
    auto *tree = qobject_cast<QTreeView *>(m_view);
    for (int column = 0; column < model->columnCount(); ++column) {
        QString text = oneLineTitle(model, column);
        if (text.isEmpty())
            text = tr("Col %1").arg(column);
        // A title that does not start with a capital letter counts as internal: id is left out and
        // Name is listed unless Display All is ticked. The replacement above makes sure that there
        // is a first character to test.
        if (!m_showAllCheckBox->isChecked() && !text.at(0).isUpper())
            continue;
        auto *item = new QListWidgetItem(text);
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        // Other view types get items without a check box.
        if (table || tree) {
            const bool hidden = table ? table->isColumnHidden(column) : tree->isColumnHidden(column);
            item->setCheckState(hidden ? Qt::Unchecked : Qt::Checked);
        }
        m_columnList->addItem(item);
    }
}

// A list row is not a column number, because showColumns() can leave columns out: with the titles
// id, Name and Price and Display All unticked, row 0 is Name, and its title leads back to column
// 1. The answer is -1 when there is no such row, no model or no equal title.
int VSelectViewColumnsDialog::modelColumn(int listRow) const
{
    const QListWidgetItem *item = m_columnList->item(listRow);
    const QAbstractItemModel *model = m_view ? m_view->model() : nullptr;
    if (!item || !model)
        return -1;
    for (int column = 0; column < model->columnCount(); ++column) {
        if (oneLineTitle(model, column) == item->text())
            return column;
    }
    return -1;
}

void VSelectViewColumnsDialog::accept()
{
    auto *table = qobject_cast<QTableView *>(m_view);
    auto *tree = qobject_cast<QTreeView *>(m_view);
    if (table || tree) {
        // Only listed columns are touched; a column left out of the list keeps its present state.
        for (int row = 0; row < m_columnList->count(); ++row) {
            const int column = modelColumn(row);
            if (column == -1)
                continue;
            const bool hide = m_columnList->item(row)->checkState() == Qt::Unchecked;
            // A hidden column reports width 0, so the width is checked once it is shown:
            // only a column that would come back invisible gets the minimum width.
            if (table) {
                table->setColumnHidden(column, hide);
                if (!hide && table->columnWidth(column) == 0)
                    table->setColumnWidth(column, shownColumnMinimumWidth);
            } else {
                tree->setColumnHidden(column, hide);
                if (!hide && tree->columnWidth(column) == 0)
                    tree->setColumnWidth(column, shownColumnMinimumWidth);
            }
        }
    }
    QDialog::accept();
}

void VSelectViewColumnsDialog::onShowAllStateChanged(int)
{
    showColumns();
}

void VSelectViewColumnsDialog::onSelectAllClicked()
{
    setAllChecked(Qt::Checked);
}

void VSelectViewColumnsDialog::onSelectNoneClicked()
{
    setAllChecked(Qt::Unchecked);
}

void VSelectViewColumnsDialog::setAllChecked(Qt::CheckState state)
{
    // Columns left out of the list are not affected, and the view changes only on accept().
    for (int row = 0; row < m_columnList->count(); ++row)
        m_columnList->item(row)->setCheckState(state);
}

void VSelectViewColumnsDialog::showEvent(QShowEvent *event)
{
    VBaseDialog::showEvent(event);
    showColumns();
}

QString VSelectViewColumnsDialog::showAllKey() const
{
    // Gives dialogs/SelectViewColumnsDialogShowAll with the name set in the constructor.
    return QStringLiteral("dialogs/") + objectName() + QStringLiteral("ShowAll");
}

void VSelectViewColumnsDialog::readSettings()
{
    VSettings settings;
    m_showAllCheckBox->setChecked(settings.value(showAllKey(), false).toBool());
    VBaseDialog::readSettings();
}

void VSelectViewColumnsDialog::saveSettings()
{
    VSettings settings;
    settings.setValue(showAllKey(), m_showAllCheckBox->isChecked());
    VBaseDialog::saveSettings();
}
