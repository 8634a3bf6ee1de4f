/*
 * Lets a user assign records by moving them between two table views. The left view shows its model
 * through an LhsProxyModel, which also holds the right-hand model and the key columns. Each button
 * handler changes only the right-hand model, then modelsChanged() submits it, invalidates the
 * proxy and reports both row counts. setModels() has to come first, since the handlers return at
 * once while the proxy has no right-hand model. Filling new rows and reloading are left to
 * overrides of the two empty virtual methods.
 */
#include "vsqltableviewchooser.h"

#include "lhsproxymodel.h"
#include "vsettings.h"
#include "vtableview.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace {

constexpr int ListSpacing = 1;
constexpr int ButtonSpacing = 4;
// Left, top, right, bottom: the larger value leaves room under the group box title.
const QMargins ListMargins(2, 6, 2, 2);

} // namespace

VSqlTableViewChooser::VSqlTableViewChooser(const QString &name, QWidget *parent)
    : QWidget(parent),
      m_lhsView(new VTableView(this)),
      m_rhsView(new VTableView(this)),
      m_lhsGroupBox(new QGroupBox(tr("Available"), this)),
      m_rhsGroupBox(new QGroupBox(tr("Assigned"), this)),
      m_addButton(new QPushButton(QIcon(QStringLiteral(":/icons/arrow_right")), QString(), this)),
      m_removeButton(new QPushButton(QIcon(QStringLiteral(":/icons/arrow_left")), QString(), this)),
      m_lhsLayout(new QVBoxLayout),
      m_rhsLayout(new QVBoxLayout),
      m_buttonLayout(new QVBoxLayout),
      m_mainLayout(new QHBoxLayout)
{
    setObjectName(name);
    m_addButton->setToolTip(tr("Click to add selected records."));
    m_removeButton->setToolTip(tr("Click to remove selected records."));

    m_lhsProxy = new LhsProxyModel(this);
    m_lhsView->setModel(m_lhsProxy);
    for (VTableView *view : {m_lhsView, m_rhsView}) {
        view->setSelectionMode(QAbstractItemView::ExtendedSelection);
        view->viewActionsEnabled = false;
    }

    m_lhsLayout->setSpacing(ListSpacing);
    m_lhsLayout->setContentsMargins(ListMargins);
    m_lhsLayout->addWidget(m_lhsView, 1);
    m_lhsGroupBox->setLayout(m_lhsLayout);
    m_rhsLayout->setSpacing(ListSpacing);
    m_rhsLayout->setContentsMargins(ListMargins);
    m_rhsLayout->addWidget(m_rhsView, 1);
    m_rhsGroupBox->setLayout(m_rhsLayout);

    m_buttonLayout->setSpacing(ButtonSpacing);
    m_buttonLayout->setContentsMargins(0, 0, 0, 0);
    m_buttonLayout->addStretch();
    m_buttonLayout->addWidget(m_addButton);
    m_buttonLayout->addWidget(m_removeButton);
    m_buttonLayout->addStretch();

    m_mainLayout->setSpacing(ListSpacing);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_mainLayout->addWidget(m_lhsGroupBox, 1);
    m_mainLayout->addLayout(m_buttonLayout);
    m_mainLayout->addWidget(m_rhsGroupBox, 1);
    setLayout(m_mainLayout);

    connect(m_addButton, &QPushButton::clicked, this, [this] { addButtonClicked(); });
    connect(m_removeButton, &QPushButton::clicked, this, [this] { removeButtonClicked(); });
    connect(m_lhsView, &VTableView::linkClicked, this, &VSqlTableViewChooser::linkClicked);
    connect(m_rhsView, &VTableView::linkClicked, this, &VSqlTableViewChooser::linkClicked);
}

// The proxy gets the right-hand model and the key columns before its own source, so it has them
// when the left rows arrive. The right view shows rhsModel directly, so its row numbers are valid
// in that model, which removeButtonClicked() relies on.
void VSqlTableViewChooser::setModels(QAbstractItemModel *lhsModel, QAbstractItemModel *rhsModel, int lhsKeyColumn,
                                     int rhsKeyColumn)
{
    m_lhsProxy->setRhsModel(rhsModel, lhsKeyColumn, rhsKeyColumn);
    m_lhsProxy->setSourceModel(lhsModel);
    m_rhsView->setModel(rhsModel);
}

void VSqlTableViewChooser::setParentIndex(const QModelIndex &index)
{
    // A plain QModelIndex is not kept up to date when its model changes, so it must be set again
    // after such a change.
    m_parentIndex = index;
    refresh();
}

void VSqlTableViewChooser::refresh()
{
}

void VSqlTableViewChooser::rhsModelRowInserted(int row, const QModelIndex &lhsIndex)
{
    Q_UNUSED(row)
    Q_UNUSED(lhsIndex)
}

void VSqlTableViewChooser::addButtonClicked()
{
    QAbstractItemModel *rhsModel = m_lhsProxy->rhsModel();
    QItemSelectionModel *selection = m_lhsView->selectionModel();
    if (!rhsModel || !selection || !selection->hasSelection())
        return;
    // These indexes belong to the proxy, so an override of rhsModelRowInserted() that needs the
    // source row has to map them.
    const QModelIndexList selected = selection->selectedRows(0);
    for (const QModelIndex &index : selected) {
        // Counted anew for each record, as every successful insert moves the end: with 4 rows and
        // 2 records selected, the new rows are 4 and 5.
        const int row = rhsModel->rowCount();
        if (rhsModel->insertRows(row, 1))
            rhsModelRowInserted(row, index);
    }
    modelsChanged();
}

void VSqlTableViewChooser::removeButtonClicked()
{
    QAbstractItemModel *rhsModel = m_lhsProxy->rhsModel();
    QItemSelectionModel *selection = m_rhsView->selectionModel();
    if (!rhsModel || !selection || !selection->hasSelection())
        return;
    // From the highest row down, so that a model renumbering at once keeps the lower rows in place.
    QList<int> rows;
    for (const QModelIndex &index : selection->selectedRows(0))
        rows << index.row();
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    for (int row : qAsConst(rows))
        rhsModel->removeRows(row, 1);
    modelsChanged();
}

// Both callers have checked that the right-hand model exists. Submitting comes before
// invalidating, so the left list is worked out after the new rows are submitted, and the counts
// are read last so that the signal carries the new state.
void VSqlTableViewChooser::modelsChanged()
{
    QAbstractItemModel *rhsModel = m_lhsProxy->rhsModel();
    rhsModel->submit();
    m_lhsProxy->invalidate();
    emit modelDataChanged(m_lhsProxy->rowCount(), rhsModel->rowCount());
}

void VSqlTableViewChooser::saveSettings()
{
    VSettings settings;
    settings.beginGroup(objectName());
    m_lhsView->saveState(QString(), QString());
    m_rhsView->saveState(QString(), QString());
    settings.endGroup();
}

void VSqlTableViewChooser::readSettings()
{
    VSettings settings;
    settings.beginGroup(objectName());
    m_lhsView->restoreState();
    m_rhsView->restoreState();
    settings.endGroup();
}
