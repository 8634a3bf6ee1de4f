/*
 * Implements a table view whose horizontal header carries filter widgets above the columns. A
 * change in such a widget leads to onFilterChanged(), which passes the texts to the sort and
 * filter proxy. Column layout, links in cells, toolbar entries and menu display go through
 * ViewHelpers. Selection is remembered by record key, not by row, so it can be put back after a
 * reload, and the hovered cell is remembered so that the cursor is worked out once per cell.
 */
#include "vtableview.h"

#include "headersortingadapter.h"
#include "logger.h"
#include "vclearlineedit.h"
#include "vcsvfilepick.h"
#include "vcsvmodelwriter.h"
#include "vfilterhorizontalheaderview.h"
#include "viewhelpers_p.h"
#include "vselectviewcolumnsdialog.h"
#include "vsettings.h"
#include "vsortfilterproxymodel.h"

#include <QComboBox>
#include <QCursor>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSpinBox>

namespace {

constexpr int DefaultRowHeight = 17;
// The sort role under which the proxy sorts in natural order.
constexpr int NaturalSortRole = Qt::InitialSortOrderRole;

// Columns at least as wide as their captions: a cut caption cannot be told from its neighbours.
void fitSectionsToCaptions(QHeaderView *header)
{
    for (int section = 0; section < header->count(); ++section) {
        // A hidden section reports size 0, so without this test its remembered width would be
        // overwritten.
        if (header->isSectionHidden(section))
            continue;
        const int hint = header->sectionSizeHint(section);
        // Only widens: with a hint of 80, a section of 50 grows to 80 and one of 120 stays.
        if (header->sectionSize(section) < hint)
            header->resizeSection(section, hint);
    }
}

} // namespace

VTableView::VTableView(QWidget *parent) : QTableView(parent)
{
    m_filterHeader = new VFilterHorizontalHeaderView(this);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->setDefaultSectionSize(DefaultRowHeight);
    verticalHeader()->hide();
    // Replaces the default header, so the section settings and the event filter must come after
    // it; put on the old header they would be lost.
    setHorizontalHeader(m_filterHeader);
    m_filterHeader->setSectionsMovable(true);
    m_filterHeader->setSectionResizeMode(QHeaderView::Interactive);
    m_filterHeader->installEventFilter(&m_eventForwarder);
    verticalHeader()->installEventFilter(&m_eventForwarder);
    resizeColumnsToContents();
    setSortingEnabled(true);
    setContextMenuPolicy(Qt::CustomContextMenu);

    connect(&m_eventForwarder, &VTableItemViewEventForwarder::entered, this, &VTableView::resetCursor);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) { contextMenu(pos); });
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) { onDoubleClicked(index); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, m_filterHeader, &VFilterHorizontalHeaderView::onScroll);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, m_filterHeader, &VFilterHorizontalHeaderView::onScroll);
    // Delivers mouse moves with no button pressed, which mouseMoveEvent() needs to follow the
    // pointer.
    setAttribute(Qt::WA_MouseTracking);
    new HeaderSortingAdapter(this);
    // Columns come with the model, or later with the source of a proxy the view already has.
    connect(m_filterHeader, &QHeaderView::sectionCountChanged, this,
            [this] { fitSectionsToCaptions(horizontalHeader()); });
}

VTableView::~VTableView() = default;

// QTableView creates a new selection model for a new model, so the helper is applied again, after
// the base call.
void VTableView::setModel(QAbstractItemModel *model)
{
    QTableView::setModel(model);
    ViewHelpers::keepEditsOnRowChange(this);
}

QList<int> VTableView::visibleColumns() const
{
    return ViewHelpers::visibleColumns(model(), [this](int column) { return isColumnHidden(column); });
}

void VTableView::setRowHeight(int h)
{
    // Fixed mode stops the user from dragging single rows to another height.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(h);
    m_filterHeader->setFilterRowHeight(h);
}

// Puts a widget into the header for a column and lets it trigger onFilterChanged(). The view must
// already have a VSortFilterProxyModel; otherwise an error is logged and the widget is not
// installed.
void VTableView::setColumnFilterWidget(int column, QWidget *widget)
{
    auto *proxy = qobject_cast<VSortFilterProxyModel *>(model());
    if (!proxy) {
        LOG_ERROR() << "Must use VSortFilterProxyModel derived model." << objectName();
        return;
    }
    proxy->addFilterKeyColumn(column);
    m_filterHeader->setFilterWidget(column, widget);
    // Kept out of the chain below: a VClearLineEdit that is also a QLineEdit gets both
    // connections, so clearing filters at once while typed text waits for the return key.
    if (auto *clearEdit = qobject_cast<VClearLineEdit *>(widget))
        connect(clearEdit, &VClearLineEdit::clearTriggered, this, &VTableView::onFilterChanged);
    if (auto *lineEdit = qobject_cast<QLineEdit *>(widget))
        connect(lineEdit, &QLineEdit::returnPressed, this, &VTableView::onFilterChanged);
    else if (auto *comboBox = qobject_cast<QComboBox *>(widget))
        connect(comboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &VTableView::onFilterChanged);
    else if (auto *dateEdit = qobject_cast<QDateEdit *>(widget))
        connect(dateEdit, &QDateEdit::dateChanged, this, &VTableView::onFilterChanged);
    else if (auto *spinBox = qobject_cast<QSpinBox *>(widget))
        connect(spinBox, QOverload<int>::of(&QSpinBox::valueChanged), this, &VTableView::onFilterChanged);
}

QComboBox *VTableView::createYesNoComboBox()
{
    auto *comboBox = new QComboBox(this);
    comboBox->addItems({QString(), tr("Yes"), tr("No")});
    return comboBox;
}

// Hands the text of the line edits and combo boxes to the proxy, each under its logical column,
// and calls invalidateFilter() after the last one. Hidden sections are passed over.
void VTableView::onFilterChanged()
{
    if (!model())
        return;
    if (auto *proxy = qobject_cast<VSortFilterProxyModel *>(model())) {
        for (int section = 0; section < m_filterHeader->count(); ++section) {
            QWidget *widget = m_filterHeader->filterWidget(section);
            if (!widget || m_filterHeader->isSectionHidden(section))
                continue;
            if (auto *lineEdit = qobject_cast<QLineEdit *>(widget))
                proxy->addFilterFixedString(section, lineEdit->text());
            else if (auto *comboBox = qobject_cast<QComboBox *>(widget))
                proxy->addFilterFixedString(section, comboBox->currentText());
        }
        proxy->invalidateFilter();
    }
    // The former current row may be filtered out, so the first cell becomes current; with no rows
    // left the index is invalid.
    setCurrentIndex(model()->index(0, 0));
}

void VTableView::writeToCsv(const QString &fileName, bool visibleOnly, int role)
{
    QString target = fileName;
    if (target.isEmpty()) {
        VCsvFilePick pick;
        target = pick.getSaveFileName(objectName());
        if (target.isEmpty())
            return;
    }
    VCsvModelWriter writer(target);
    writer.setModel(model());
    const QHeaderView *header = horizontalHeader();
    // Walks the columns by their position on screen, so the file follows the user's order: if
    // logical column 2 was dragged to the front, visual 0 yields 2 and it is written first.
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (visibleOnly && isColumnHidden(logical))
            continue;
        const QString title = model() ? model()->headerData(logical, Qt::Horizontal, Qt::DisplayRole).toString()
                                      : QString();
        writer.addColumn(title, logical, role);
    }
    if (writer.write())
        QMessageBox::information(this, tr("File Saved"), tr("Data exported to '%1'.").arg(target), QMessageBox::Ok);
    else
        QMessageBox::warning(this, tr("Save Error"), tr("There was an error saving the csv file."), QMessageBox::Ok);
}

void VTableView::exportAllColsToCsvTriggered()
{
    writeToCsv(QString(), false, Qt::DisplayRole);
}

void VTableView::exportVisibleColsToCsvTriggered()
{
    writeToCsv(QString(), true, Qt::DisplayRole);
}

void VTableView::exportAllColsToCsvEditRollTriggered()
{
    writeToCsv(QString(), false, Qt::EditRole);
}

void VTableView::exportVisibleColsToCsvEditRollTriggered()
{
    writeToCsv(QString(), true, Qt::EditRole);
}

void VTableView::selectVisibleColumns()
{
    VSelectViewColumnsDialog dialog(this);
    dialog.exec();
}

void VTableView::saveState(const QString &first, const QString &second)
{
    Q_UNUSED(first)
    Q_UNUSED(second)
    ViewHelpers::saveHeaderState(this, horizontalHeader());
}

void VTableView::restoreState()
{
    ViewHelpers::restoreHeaderState(this, horizontalHeader());
    // Checked after the stored layout is applied: if the header then has 5 sections but the model
    // 6 columns, the stored entry is removed so that it does not come back next time.
    if (model() && horizontalHeader()->count() != model()->columnCount()) {
        VSettings().remove(ViewHelpers::settingsKey(this));
        // A layout for other columns is no use: start again from the model's own columns.
        horizontalHeader()->reset();
        fitSectionsToCaptions(horizontalHeader());
    }
}

// Column 0 must hold a whole-number key under the edit role. Text that is not a number gives 0,
// the value that also stands for no current record.
int VTableView::recordKey(int row) const
{
    return model()->index(row, 0).data(Qt::EditRole).toInt();
}

// Keeps the current record apart from the other selected ones: with keys 7, 9 and 12 selected and
// 9 current, m_selectedKeys becomes 7 and 12, and m_currentKey 9. Call it before the reload, while
// the old rows are still there.
void VTableView::preserveSelection()
{
    if (!model() || !selectionModel())
        return;
    m_selectedKeys.clear();
    m_currentKey = 0;
    const QModelIndex current = selectionModel()->currentIndex();
    if (current.isValid())
        m_currentKey = recordKey(current.row());
    const QModelIndexList rows = selectionModel()->selectedRows(0);
    for (const QModelIndex &index : rows)
        m_selectedKeys << recordKey(index.row());
    m_selectedKeys.removeOne(m_currentKey);
}

// Looks up the remembered keys in the reloaded rows. If 12 is now in row 0, 9 in row 3 and 7 in
// row 5, row 3 becomes current and rows 0 and 5 are selected besides. When the current key is
// gone, row 0 takes its place.
void VTableView::restoreSelection()
{
    if (!model() || !selectionModel())
        return;
    QList<int> selectedRows;
    int currentRow = 0;
    for (int row = 0; row < model()->rowCount(); ++row) {
        const int key = recordKey(row);
        if (m_selectedKeys.contains(key))
            selectedRows << row;
        if (key == m_currentKey)
            currentRow = row;
    }
    selectedRows.removeOne(currentRow);
    // Must come before the loop, since setting the current index replaces the selection.
    setCurrentIndex(model()->index(currentRow, 0));
    for (int row : qAsConst(selectedRows))
        selectionModel()->select(model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

QMenu *VTableView::createContextMenu()
{
    auto *menu = new QMenu(this);
    ViewHelpers::addToolBarActions(menu, m_toolBar);
    if (!viewActionsEnabled)
        return menu;
    // The proxy's sort role is the only record of the sorting state, read here for the caption and
    // in sortEnableToggled() for the switch.
    auto *proxy = qobject_cast<QSortFilterProxyModel *>(model());
    if (isSortingEnabled() && proxy) {
        const QString text = proxy->sortRole() != NaturalSortRole ? tr("Sort in Natural Order") : tr("Enable Sorting");
        menu->addAction(text, this, &VTableView::sortEnableToggled);
    }
    menu->addSeparator();
    menu->addAction(tr("Select Visible Columns..."), this, &VTableView::selectVisibleColumns);
    menu->addSeparator();
    menu->addAction(tr("Export Visible Columns to csv File..."), this, &VTableView::exportVisibleColsToCsvTriggered);
    menu->addAction(tr("Export ALL Columns to csv File..."), this, &VTableView::exportAllColsToCsvTriggered);
    menu->addAction(tr("Export Visible Columns to csv File (Edit Role)..."), this,
                    &VTableView::exportVisibleColsToCsvEditRollTriggered);
    menu->addAction(tr("Export ALL Columns to csv File (Edit Role)..."), this,
                    &VTableView::exportAllColsToCsvEditRollTriggered);
    return menu;
}

void VTableView::contextMenu(const QPoint &pos)
{
    Q_UNUSED(pos)
    ViewHelpers::execContextMenu(createContextMenu(), QCursor::pos());
}

void VTableView::sortEnableToggled()
{
    auto *proxy = qobject_cast<QSortFilterProxyModel *>(model());
    if (!isSortingEnabled() || !proxy)
        return;
    proxy->setSortRole(proxy->sortRole() == NaturalSortRole ? int(Qt::DisplayRole) : NaturalSortRole);
    proxy->invalidate();
}

void VTableView::onDoubleClicked(const QModelIndex &index)
{
    const QUrl url = ViewHelpers::cellLink(index, true);
    if (url.isValid())
        emit linkClicked(url);
}

void VTableView::mouseMoveEvent(QMouseEvent *event)
{
    QAbstractItemView::mouseMoveEvent(event);
    if (!model())
        return;
    const QPoint pos = event->pos();
    int row = rowAt(pos.y());
    int column = columnAt(pos.x());
    // Beside the last column or below the last row one of the two is -1; setting both makes the
    // whole empty area count as one place.
    if (row < 0 || column < 0)
        row = column = -1;
    if (row == m_hoverRow && column == m_hoverColumn)
        return;
    m_hoverRow = row;
    m_hoverColumn = column;
    ViewHelpers::showCellCursor(this, indexAt(pos));
}

// Forgetting the hovered cell matters as much as the arrow: when the pointer returns from a header
// to the same cell, mouseMoveEvent() must see a change, or that cell's cursor would not be shown
// again.
void VTableView::resetCursor()
{
    m_hoverColumn = -1;
    m_hoverRow = -1;
    setCursor(Qt::ArrowCursor);
}
