/*
 * Builds a row of record buttons over an exchangeable table view and turns clicks into calls on
 * that view's model. New and copy append a row to the table model, looking beneath a sort or
 * filter proxy if there is one, and then select that row in the view. A change reported by the
 * model or made through a button enables submit and revert; a successful submit or a revert
 * disables them again. Clicking a cell decides from its editable flag whether edit, copy and
 * delete are enabled.
 */
#include "tableeditwidget.h"

#include "vtableview.h"
#include "vwidgets.h"

#include <QAbstractTableModel>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QVBoxLayout>

namespace {
constexpr int ToolBarSpacing = 2;

QPushButton *makeButton(QWidget *parent, const QString &icon, const QString &toolTip)
{
    auto *button = new QPushButton(parent);
    button->setIcon(VWidgets::fileIcon(icon));
    button->setToolTip(toolTip);
    return button;
}
} // namespace

TableEditWidget::TableEditWidget(QWidget *parent)
    : QWidget(parent)
{
    m_newButton = makeButton(this, QStringLiteral(":/images/new"), tr("New record"));
    m_copyButton = makeButton(this, QStringLiteral(":/images/copy"), tr("Copy record"));
    m_editButton = makeButton(this, QStringLiteral(":/images/edit"), tr("Edit record"));
    m_revertButton = makeButton(this, QStringLiteral(":/images/revert"), tr("Cancel all changes"));
    m_submitButton = makeButton(this, QStringLiteral(":/images/submit"), tr("Save changes"));
    m_deleteButton = makeButton(this, QStringLiteral(":/images/delete"), tr("Delete selected record"));

    // Both are still connected below, so a subclass that wants them only has to show them.
    m_copyButton->hide();
    m_editButton->hide();
    // Nothing is changed or selected yet; enableSubmit() and onClicked() turn these on.
    m_revertButton->setEnabled(false);
    m_submitButton->setEnabled(false);
    m_deleteButton->setEnabled(false);

    // Made without a parent; addLayout() below hands it to the main layout.
    m_toolBarLayout = new QHBoxLayout;
    m_toolBarLayout->setSpacing(ToolBarSpacing);
    m_toolBarLayout->setContentsMargins(0, 0, 0, 0);
    for (QPushButton *button : { m_newButton, m_copyButton, m_editButton, m_deleteButton, m_submitButton, m_revertButton })
        m_toolBarLayout->addWidget(button);
    m_toolBarLayout->addStretch();

    m_mainLayout = new QVBoxLayout(this);
    m_mainLayout->setSpacing(0);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_mainLayout->addLayout(m_toolBarLayout);

    // These slots are virtual and are called as such, so a subclass's override runs without a new
    // connection.
    connect(m_newButton, &QPushButton::clicked, this, &TableEditWidget::newClicked);
    connect(m_copyButton, &QPushButton::clicked, this, &TableEditWidget::copyClicked);
    connect(m_editButton, &QPushButton::clicked, this, &TableEditWidget::editClicked);
    connect(m_revertButton, &QPushButton::clicked, this, &TableEditWidget::revertClicked);
    connect(m_submitButton, &QPushButton::clicked, this, &TableEditWidget::submitClicked);
    connect(m_deleteButton, &QPushButton::clicked, this, &TableEditWidget::removeClicked);
}

// Swaps the view below the buttons; null only detaches the old one. removeWidget() does not delete
// the old view, so its fate stays with the caller, while addWidget() makes this widget the new
// view's parent.
void TableEditWidget::setView(VTableView *view)
{
    if (m_view) {
        m_mainLayout->removeWidget(m_view);
        disconnect(m_view, nullptr, this, nullptr);
    }
    // The sender here is the model, so the disconnect from the view above does not cover it. On
    // the first call the handle is empty and this does nothing.
    disconnect(m_modelConnection);
    m_view = view;
    if (!m_view)
        return;
    m_mainLayout->addWidget(m_view);
    connect(m_view, &QAbstractItemView::clicked, this, &TableEditWidget::onClicked);
    // Without a model there is nothing to watch; the buttons still work once one is set.
    if (m_view->model())
        m_modelConnection = connect(m_view->model(), &QAbstractItemModel::dataChanged, this, &TableEditWidget::enableSubmit);
}

void TableEditWidget::readSettings()
{
    if (m_view)
        m_view->restoreState();
}

void TableEditWidget::saveSettings()
{
    if (m_view)
        m_view->saveState(QString(), QString());
}

// Looks through one proxy only: with two stacked, the inner one is no table model and the result
// is null. It is also null without a view or a model.
QAbstractTableModel *TableEditWidget::sourceTableModel() const
{
    if (!m_view)
        return nullptr;
    QAbstractItemModel *model = m_view->model();
    if (auto *proxy = qobject_cast<QSortFilterProxyModel *>(model))
        model = proxy->sourceModel();
    return qobject_cast<QAbstractTableModel *>(model);
}

// Inserts into the source model but returns the index in the view's model. The index is invalid if
// the insert fails, or if the proxy's filter hides the new row.
QModelIndex TableEditWidget::appendSourceRow()
{
    QAbstractTableModel *model = sourceTableModel();
    if (!model)
        return {};
    // Rows count from 0, so the count is the first free row: with 3 rows, the new one is row 3.
    const int row = model->rowCount();
    if (!model->insertRows(row, 1, QModelIndex()))
        return {};
    QModelIndex index = model->index(row, 0);
    if (auto *proxy = qobject_cast<QSortFilterProxyModel *>(m_view->model()))
        index = proxy->mapFromSource(index);
    return index;
}

// The edit type changes even when no row can be added; submit is enabled here only after a row was
// added.
void TableEditWidget::newClicked()
{
    m_editType = VCore::NewRecord;
    const QModelIndex index = appendSourceRow();
    if (!index.isValid())
        return;
    m_view->setCurrentIndex(index);
    enableSubmit();
}

void TableEditWidget::copyClicked()
{
    m_editType = VCore::CopyRecord;
    const QModelIndex index = appendSourceRow();
    if (!index.isValid())
        return;
    m_view->scrollTo(index, QAbstractItemView::EnsureVisible);
    m_view->setCurrentIndex(index);
    enableSubmit();
}

void TableEditWidget::editClicked()
{
    m_editType = VCore::EditRecord;
}

void TableEditWidget::removeClicked()
{
    if (!m_view || !m_view->model())
        return;
    const QModelIndex current = m_view->currentIndex();
    // Without a current row there is nothing to remove.
    if (!current.isValid())
        return;
    // The current row is numbered as the view shows it, so it goes to the view's own model; a
    // proxy translates it for its source.
    m_view->model()->removeRows(current.row(), 1, QModelIndex());
    // Removing rows is not reported through dataChanged, so submit has to be enabled by hand.
    enableSubmit();
    m_deleteButton->setEnabled(false);
}

void TableEditWidget::submitClicked()
{
    if (!m_view || !m_view->model())
        return;
    // If the model refuses, both buttons stay as they are, so the user can try again or revert.
    if (m_view->model()->submit()) {
        m_submitButton->setEnabled(false);
        m_revertButton->setEnabled(false);
    }
}

void TableEditWidget::revertClicked()
{
    if (!m_view || !m_view->model())
        return;
    m_view->model()->revert();
    m_submitButton->setEnabled(false);
    m_revertButton->setEnabled(false);
}

void TableEditWidget::enableSubmit()
{
    m_submitButton->setEnabled(true);
    m_revertButton->setEnabled(true);
}

// The clicked cell's flags decide for the whole record.
void TableEditWidget::onClicked(const QModelIndex &index)
{
    const bool editable = m_view && m_view->model()
        && m_view->model()->flags(index).testFlag(Qt::ItemIsEditable);
    m_editButton->setEnabled(editable);
    m_copyButton->setEnabled(editable);
    m_deleteButton->setEnabled(editable);
}
