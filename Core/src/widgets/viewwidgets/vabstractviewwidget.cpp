/*
 * Frames an item view with a header, a toolbar, optional filter and options panels and a status
 * row. Signals from the toolbar, the view and its model arrive in slots of this class, which
 * update the frame where needed and pass the event on with m_viewId added; reloading or deleting
 * records is left to the receivers. The constructor installs a toolbar, but setView() must follow
 * with a view that already has a model, because methods such as submit() and refreshToolBar() rely
 * on both.
 */
#include "vabstractviewwidget.h"
#include "vmodelroles.h"

#include "logger.h"
#include "vauthaction.h"
#include "vcore.h"
#include "vcrudtoolbar.h"
#include "vfilterwidget.h"
#include "vhighlightitemdelegate.h"
#include "voptionswidget.h"
#include "vsearchlineedit.h"
#include "vsettings.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QScrollBar>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// The parent owns the action. An empty icon name gives an action with text only, as used for the
// visibility action.
QAction *makeAction(QObject *parent, const QString &icon, const QString &text, const QString &name,
                    const QString &toolTip)
{
    QAction *action = icon.isEmpty() ? new QAction(text, parent) : new QAction(QIcon(icon), text, parent);
    action->setObjectName(name);
    action->setToolTip(toolTip);
    return action;
}

// Works for horizontal and vertical layouts. The result has no parent yet, so the caller must
// install it in a widget or add it to another layout, which then owns it.
template<typename Layout>
Layout *bareLayout()
{
    auto *layout = new Layout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

// Only 1 counts as singular, so 0 gives "[0 Rows]" in the status label.
QString plural(int n)
{
    return n == 1 ? QString() : QStringLiteral("s");
}

} // namespace

// The order matters: actions and rows are created first because setToolBar() inserts the former
// into the toolbar and the toolbar into its row. setOptions() comes after both, as it shows or
// hides all these parts. The view is absent until setView() is called.
VAbstractViewWidget::VAbstractViewWidget(Options options, const QString &name, QWidget *parent)
    : QWidget(parent)
{
    m_columnsAction = makeAction(this, QStringLiteral(":/images/selectcolumn"), tr("Select Columns..."),
                                 QStringLiteral("columnsAction"), tr("Select the visible columns for this view."));
    m_showFilterAction = makeAction(this, QStringLiteral(":/images/filter"), tr("Show Filter"),
                                    QStringLiteral("showFilterAction"), tr("Select a filter to apply to this view."));
    m_showFilterAction->setCheckable(true);
    // Stays hidden until setFilterWidget() supplies a panel to show. The options action waits for
    // setOptionsWidget() in the same way.
    m_showFilterAction->setVisible(false);
    m_showOptionsAction = makeAction(this, QStringLiteral(":/images/settings"), tr("Show Options"),
                                     QStringLiteral("showOptionsAction"), tr("Select options to apply to this view."));
    m_showOptionsAction->setCheckable(true);
    m_showOptionsAction->setVisible(false);
    m_linkedAction = makeAction(this, QStringLiteral(":/images/link"), tr("Link to Parent"),
                                QStringLiteral("linkedAction"), tr("Toggles synchronizing this view to its parent view."));
    m_linkedAction->setCheckable(true);
    m_linkedAction->setChecked(false);
    // There is nothing to link to yet; setLinkedWidget() enables the action.
    m_linkedAction->setEnabled(false);
    m_visibilityAction = makeAction(this, QString(), QString(), QStringLiteral("visibilityAction"), QString());
    m_visibilityAction->setCheckable(true);
    m_visibilityAction->setChecked(true);
    m_visibilityAction->setEnabled(false);

    m_headerLabel = new QLabel(this);
    m_headerLabel->setObjectName(QStringLiteral("HeaderLabel"));
    m_headerLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("TitleLabel"));
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->hide();
    m_countLabel = new QLabel(this);
    m_filterLabel = new QLabel(this);
    m_legendLabel = new QLabel(this);

    m_headerRow = bareLayout<QHBoxLayout>();
    m_toolBarRow = bareLayout<QHBoxLayout>();
    m_printersRow = bareLayout<QHBoxLayout>();
    m_panelsRow = bareLayout<QHBoxLayout>();
    m_statusRow = bareLayout<QHBoxLayout>();
    m_headerColumn = bareLayout<QVBoxLayout>();
    m_mainColumn = bareLayout<QVBoxLayout>();

    auto *headerTitle = new QWidget(this);
    headerTitle->setObjectName(QStringLiteral("HeaderTitleWidget"));
    headerTitle->setLayout(m_headerRow);
    m_headerRow->addWidget(m_headerLabel, 1);
    auto *headerCrud = new QWidget(this);
    headerCrud->setObjectName(QStringLiteral("HeaderCrudWidget"));
    headerCrud->setLayout(m_toolBarRow);
    m_toolBarRow->addWidget(m_titleLabel, 1, Qt::AlignCenter);
    auto *printers = new QWidget(this);
    // setOptions() and moveSearchToPrinterLayout() find this widget by its name, so the texts must
    // stay the same in all three places.
    printers->setObjectName(QStringLiteral("PrintersWidget"));
    printers->setLayout(m_printersRow);
    m_headerColumn->addWidget(headerTitle, 1);
    m_headerColumn->addWidget(headerCrud, 0);
    m_headerColumn->addWidget(printers, 0);
    m_headerColumn->addLayout(m_panelsRow);

    auto *status = new QWidget(this);
    // Looked up by this name in setOptions().
    status->setObjectName(QStringLiteral("StatusWidget"));
    status->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    status->setLayout(m_statusRow);
    m_statusRow->addWidget(m_countLabel);
    m_statusRow->addWidget(m_filterLabel);
    m_statusRow->addStretch(1);
    m_statusRow->addWidget(m_legendLabel);

    m_mainColumn->addLayout(m_headerColumn);
    m_mainColumn->addWidget(status);

    setToolBar(new VCrudToolBar(this));
    setLayout(m_mainColumn);
    setOptions(options);

    connect(m_linkedAction, &QAction::triggered, this, &VAbstractViewWidget::_linkTriggered);
    connect(m_columnsAction, &QAction::triggered, this, [this] { _columnsTriggered(); });
    connect(m_showFilterAction, &QAction::triggered, this, [this] { showFilterActivated(); });
    connect(m_showOptionsAction, &QAction::triggered, this, [this] { showOptionsActivated(); });
    connect(m_visibilityAction, &QAction::triggered, this, &VAbstractViewWidget::_visibilityTriggered);
    connect(this, &QObject::objectNameChanged, this, &VAbstractViewWidget::onObjectNameChanged);
    // Set last, after objectNameChanged is connected, so that the toolbar receives its derived
    // name as well.
    setObjectName(name);
}

// Replaces the whole option set and applies it to the parts that exist. The Hide flags work in
// reverse, since a part is visible while its flag is absent, but the printers row appears only
// when ShowPrinters is set.
void VAbstractViewWidget::setOptions(Options options)
{
    m_options = options;
    m_headerLabel->setVisible(!options.testFlag(HideHeader));
    if (m_toolBar)
        m_toolBar->setVisible(!options.testFlag(HideToolBar));
    m_columnsAction->setVisible(!options.testFlag(HideColumnsAction));
    m_linkedAction->setVisible(!options.testFlag(HideLinkAction));
    if (auto *status = findChild<QWidget *>(QStringLiteral("StatusWidget")))
        status->setVisible(!options.testFlag(HideStatus));
    if (auto *printers = findChild<QWidget *>(QStringLiteral("PrintersWidget")))
        printers->setVisible(options.testFlag(ShowPrinters));
    if (options.testFlag(NoDelete) && m_toolBar)
        m_toolBar->setOptions(m_toolBar->options() | VCrudToolBar::HideDelete);
}

// Asks the model itself for its option bits, which callers test against VCore flags. Without a
// view or model the answer is 0, so no flag is set. In an empty model index(0, 0) is invalid, so
// the model has to answer this role for an invalid index too if its options are to count before
// the first row exists.
int VAbstractViewWidget::modelOptions() const
{
    if (!m_view || !m_view->model())
        return 0;
    QAbstractItemModel *model = m_view->model();
    return model->data(model->index(0, 0), Qt::UserRole + 15).toInt();
}

void VAbstractViewWidget::setHeaderText(const QString &text)
{
    m_headerLabel->setText(text);
}

void VAbstractViewWidget::setTitleText(const QString &text)
{
    m_titleLabel->setText(text);
    // An empty title gives its space in the toolbar row back.
    m_titleLabel->setVisible(!text.isEmpty());
}

// Takes over a new toolbar and deletes the old one, so the argument must be a different, non-null
// object. The four actions belong to this widget, not to the toolbar, and therefore survive the
// change and can be inserted again.
void VAbstractViewWidget::setToolBar(VCrudToolBar *toolBar)
{
    delete m_toolBar;
    m_toolBar = toolBar;
    if (m_options.testFlag(NoDelete))
        m_toolBar->setOptions(m_toolBar->options() | VCrudToolBar::HideDelete);
    m_toolBar->disableSubmit();
    // Each action goes directly before the CSV action, so they end up in the order listed here:
    // options, filter, link, columns.
    for (QAction *action : {m_showOptionsAction, m_showFilterAction, m_linkedAction, m_columnsAction})
        m_toolBar->insertAction(m_toolBar->csvAction(), action);
    m_toolBarRow->insertWidget(0, m_toolBar);
    connect(m_toolBar, &VCrudToolBar::refreshTriggered, this, &VAbstractViewWidget::_refreshTriggered);
    connect(m_toolBar, &VCrudToolBar::newTriggered, this, &VAbstractViewWidget::_newTriggered);
    connect(m_toolBar, &VCrudToolBar::copyTriggered, this, &VAbstractViewWidget::_copyTriggered);
    connect(m_toolBar, &VCrudToolBar::editTriggered, this, &VAbstractViewWidget::_editTriggered);
    connect(m_toolBar, &VCrudToolBar::deleteTriggered, this, &VAbstractViewWidget::_deleteTriggered);
    connect(m_toolBar, &VCrudToolBar::csvTriggered, this, &VAbstractViewWidget::_csvTriggered);
    connect(m_toolBar, &VCrudToolBar::pdfTriggered, this, &VAbstractViewWidget::_pdfTriggered);
    connect(m_toolBar, &VCrudToolBar::emailTriggered, this, &VAbstractViewWidget::_emailTriggered);
    connect(m_toolBar, &VCrudToolBar::searchTriggered, this, &VAbstractViewWidget::_searchTriggered);
    connect(m_toolBar, &VCrudToolBar::revertTriggered, this, &VAbstractViewWidget::_revertTriggered);
    connect(m_toolBar, &VCrudToolBar::submitTriggered, this, &VAbstractViewWidget::_submitTriggered);
    // When the toolbar is replaced after the widget was named, no objectNameChanged follows, so
    // the name is derived here.
    if (!objectName().isEmpty())
        onObjectNameChanged(objectName());
}

// Takes over the view and deletes the former one. The view needs its model beforehand, because the
// connections below are made to the model and selection model it has now; a model given to the
// view later would not be connected. The toolbar must exist as well.
void VAbstractViewWidget::setView(QAbstractItemView *view)
{
    delete m_view;
    m_view = view;
    // A view does not take ownership of its delegate, so this widget is made the parent.
    if (!m_options.testFlag(NoHighlightDelegate))
        m_view->setItemDelegate(new VHighLightItemDelegate(this));
    // Such a model marks records rather than removing them, so the delete action is relabelled as
    // a toggle. confirmRemoveRows() skips its question for the same reason.
    if (modelOptions() & VCore::ModelMarkDeleted) {
        QAction *del = m_toolBar->deleteAction();
        del->setIcon(QIcon(QStringLiteral(":/images/undelete")));
        del->setText(tr("Mark/Unmark Records as Deleted."));
        del->setToolTip(tr("Click to toggle the selected records Deleted state."));
    }
    // Position 1 lies between the header column at 0 and the status row, and the stretch gives the
    // view the spare height.
    m_mainColumn->insertWidget(1, m_view, 1);
    connect(m_view, &QAbstractItemView::clicked, this, &VAbstractViewWidget::_clicked);
    connect(m_view, &QAbstractItemView::doubleClicked, this, &VAbstractViewWidget::_doubleClicked);
    // setCurrentIndex() breaks and restores this connection with the same signature text, so the
    // two places must be changed together.
    connect(m_view->selectionModel(), SIGNAL(selectionChanged(QItemSelection, QItemSelection)), this,
            SLOT(_selectionChanged(QItemSelection, QItemSelection)));
    QAbstractItemModel *model = m_view->model();
    connect(model, &QAbstractItemModel::dataChanged, this, &VAbstractViewWidget::_dataChanged);
    connect(model, &QAbstractItemModel::rowsInserted, this, &VAbstractViewWidget::updateStatusLabel);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &VAbstractViewWidget::updateStatusLabel);
    connect(model, &QAbstractItemModel::modelReset, this, &VAbstractViewWidget::_modelReset);
}

// Setting the present value again does nothing, so readOnlyChanged goes out for real changes only,
// after the toolbar and the status label have been updated.
void VAbstractViewWidget::setReadOnly(bool readOnly)
{
    if (readOnly == m_readOnly)
        return;
    m_readOnly = readOnly;
    m_toolBar->setReadOnly(readOnly);
    updateStatusLabel();
    emit readOnlyChanged(m_viewId, readOnly);
}

// Turns the link on and makes its action available. setChecked() does not emit triggered, so
// linkTriggered is not sent from here. From now on refreshToolBar() leaves the New action alone,
// as it checks m_linkedWidget.
void VAbstractViewWidget::setLinkedWidget(VAbstractViewWidget *parent)
{
    m_linkedWidget = parent;
    m_linkedAction->setEnabled(true);
    m_linkedAction->setChecked(true);
    // The constructor has already made this connection. The unique flag prevents a second one,
    // which would emit linkTriggered twice for each click.
    connect(m_linkedAction, &QAction::triggered, this, &VAbstractViewWidget::_linkTriggered,
            Qt::UniqueConnection);
}

void VAbstractViewWidget::enableLinked(bool on)
{
    m_linkedAction->setChecked(on);
    // Called by hand because setChecked() emits toggled but not triggered, and only triggered is
    // connected.
    _linkTriggered(on);
}

bool VAbstractViewWidget::linkedEnabled() const
{
    return m_linkedAction->isChecked();
}

// Places the panel, still hidden, at the left of the panels row and reveals the action that opens
// it. When the user applies a filter, the label is updated before refreshTriggered goes out, so it
// already describes the filter that the reload will use.
void VAbstractViewWidget::setFilterWidget(VFilterWidget *panel)
{
    m_filterWidget = panel;
    panel->hide();
    panel->setMinimumSize(1, 1);
    m_panelsRow->insertWidget(0, panel);
    m_showFilterAction->setVisible(true);
    refreshFilterLabel();
    connect(panel, &VFilterWidget::applyClicked, this, [this] {
        refreshFilterLabel();
        emit refreshTriggered(m_viewId, true);
    });
}

// Does nothing while the filter action is hidden, thus before a panel was set. Disabling also
// closes the panel and resets the caption; enabling only makes the action available and leaves the
// panel closed.
void VAbstractViewWidget::setFilterEnabled(bool on)
{
    if (!m_showFilterAction->isVisible())
        return;
    m_showFilterAction->setEnabled(on);
    if (!on) {
        m_showFilterAction->setChecked(false);
        if (m_filterWidget)
            m_filterWidget->hide();
        m_showFilterAction->setText(tr("Show Filter"));
    }
}

bool VAbstractViewWidget::filterEnabled() const
{
    return m_showFilterAction->isEnabled();
}

// Shows the filter's description in bold brackets: the text Open becomes " [<b>Open</b>]". Without
// a panel or a description the label is cleared, so no empty brackets remain.
void VAbstractViewWidget::refreshFilterLabel()
{
    const QString text = m_filterWidget ? m_filterWidget->optionsText() : QString();
    if (text.isEmpty())
        m_filterLabel->clear();
    else
        m_filterLabel->setText(QStringLiteral(" [<b>%1</b>]").arg(text));
}

// Appends the panel, still hidden, behind the filter panel and reveals its action. The action's
// tool tip carries the current options, so they can be read with the panel closed.
void VAbstractViewWidget::setOptionsWidget(VOptionsWidget *panel)
{
    m_optionsWidget = panel;
    panel->hide();
    panel->setMinimumSize(1, 1);
    m_panelsRow->addWidget(panel);
    m_showOptionsAction->setVisible(true);
    connect(panel, &VOptionsWidget::optionsChanged, this, [this] {
        m_showOptionsAction->setToolTip(m_optionsWidget->optionsText());
        emit optionsChanged(m_viewId);
        updateStatusLabel();
    });
    // No optionsChanged has come yet, so the first tool tip is set directly.
    m_showOptionsAction->setToolTip(panel->optionsText());
}

// Moves the search field and its exclude box from the toolbar into the printers row. The toolbar's
// accessors still have to return both widgets afterwards, because _searchTriggered() reads them
// there. A spacing or stretch of 0 adds no such item.
void VAbstractViewWidget::moveSearchToPrinterLayout(int spacing, int stretch)
{
    // Recorded in the options as well, so that they agree with the row now being shown.
    m_options |= ShowPrinters;
    if (auto *printers = findChild<QWidget *>(QStringLiteral("PrintersWidget")))
        printers->show();
    QCheckBox *exclude = m_toolBar->excludeCheckBox();
    QWidget *search = m_toolBar->searchLineEdit();
    // Removing a widget from a layout does not delete it; it can be added to another one right
    // away.
    m_toolBar->layout()->removeWidget(exclude);
    m_toolBar->layout()->removeWidget(search);
    if (spacing != 0)
        m_printersRow->addSpacing(spacing);
    m_printersRow->addWidget(exclude);
    m_printersRow->addWidget(search);
    if (stretch != 0)
        m_printersRow->addStretch(stretch);
    // A widget becomes hidden when its parent changes, so both need an explicit show().
    exclude->show();
    search->show();
    if (m_toolBar->searchSeparator())
        m_toolBar->searchSeparator()->setVisible(false);
}

// Derives the toolbar's name from the widget's: Orders gives Orders_ToolBar.
void VAbstractViewWidget::onObjectNameChanged(const QString &objectName)
{
    if (m_toolBar)
        m_toolBar->setObjectName(QStringLiteral("%1_ToolBar").arg(objectName));
}

void VAbstractViewWidget::revert()
{
    m_view->model()->revert();
    enableSubmit();
}

// A refused submit leaves the toolbar as it is, and the caller learns of it from the return value.
bool VAbstractViewWidget::submit()
{
    const bool ok = m_view->model()->submit();
    if (ok)
        enableSubmit();
    return ok;
}

QModelIndex VAbstractViewWidget::currentIndex() const
{
    return m_view ? m_view->currentIndex() : QModelIndex();
}

// Makes a record current and lets the selection be reported once, not for each step in between. A
// valid, selectable index is centred and selected; any other index clears the selection. The
// selectionChanged connection is cut during the preparation in both cases and must be restored on
// each path, or the toolbar would stop following the selection.
void VAbstractViewWidget::setCurrentIndex(const QModelIndex &index)
{
    if (index.isValid() && (index.flags() & Qt::ItemIsSelectable)) {
        // Row numbers of another model, for example the source behind a proxy, would point to a
        // different record here, so such an index is refused.
        if (index.model() != m_view->model()) {
            LOG_ERROR() << objectName() << "VAbstractViewWidget::setCurrentIndex Mismatched models."
                        << index.model()->objectName() << m_view->model()->objectName();
            return;
        }
        QItemSelectionModel *selection = m_view->selectionModel();
        disconnect(selection, SIGNAL(selectionChanged(QItemSelection, QItemSelection)), this,
                   SLOT(_selectionChanged(QItemSelection, QItemSelection)));
        // Dropping the current index first makes selecting the same record again count as a
        // change. This step is not reported, as the slot is disconnected.
        m_view->setCurrentIndex(QModelIndex());
        m_view->scrollToTop();
        m_view->scrollToBottom();
        m_view->scrollTo(index, QAbstractItemView::PositionAtCenter);
        connect(selection, SIGNAL(selectionChanged(QItemSelection, QItemSelection)), this,
                SLOT(_selectionChanged(QItemSelection, QItemSelection)));
        // Comes after reconnecting, so this change does reach _selectionChanged().
        m_view->setCurrentIndex(index);
        return;
    }
    // Clearing would report the deselection too; only the one call below may go out.
    QItemSelectionModel *selection = m_view->selectionModel();
    disconnect(selection, SIGNAL(selectionChanged(QItemSelection, QItemSelection)), this,
               SLOT(_selectionChanged(QItemSelection, QItemSelection)));
    m_view->clearSelection();
    connect(selection, SIGNAL(selectionChanged(QItemSelection, QItemSelection)), this,
            SLOT(_selectionChanged(QItemSelection, QItemSelection)));
    // Called even if nothing was selected before, so the toolbar is refreshed and receivers get
    // their one report, with two empty selections.
    _selectionChanged(QItemSelection(), QItemSelection());
}

// Searches the top-level rows of one column from row 0 and stops at the first exact hit. Without a
// hit, or with an empty model, the result is an invalid index, which setCurrentIndex() takes as a
// request to clear the selection.
QModelIndex VAbstractViewWidget::matchValue(const QVariant &value, int column, int role) const
{
    QAbstractItemModel *model = m_view->model();
    const QModelIndexList hits =
        model->match(model->index(0, column), role, value, 1, Qt::MatchExactly);
    return hits.isEmpty() ? QModelIndex() : hits.first();
}

// Brings the toolbar actions in line with the selection, the read-only state and the user's
// authorization. It runs on each selection change through _selectionChanged() and needs a view
// with a selection model.
void VAbstractViewWidget::refreshToolBar()
{
    const bool hasSelection = !m_view->selectionModel()->selectedIndexes().isEmpty();
    VAuthAction *newAction = m_toolBar->newAction();
    VAuthAction *editAction = m_toolBar->editAction();
    VAuthAction *copyAction = m_toolBar->copyAction();
    VAuthAction *deleteAction = m_toolBar->deleteAction();
    const bool noDelete = m_options.testFlag(NoDelete);
    // In a linked view the New action is not touched here, so its state has to be set from
    // elsewhere.
    if (!m_linkedWidget)
        newAction->setEnabled(!m_readOnly && newAction->authorized());
    if (!hasSelection) {
        editAction->setEnabled(false);
        copyAction->setEnabled(false);
        // With NoDelete the toolbar hides its delete action, so its enabled state is left as it
        // is.
        if (!noDelete)
            deleteAction->setEnabled(false);
        // Without a selection a PDF is offered only if the options allow one that needs no record.
        m_toolBar->pdfAction()->setEnabled(m_options.testFlag(PdfWithoutSelection));
    } else {
        editAction->setEnabled(m_readOnly || editAction->authorized());
        copyAction->setEnabled(!m_readOnly && copyAction->authorized());
        if (!noDelete)
            deleteAction->setEnabled(!m_readOnly && deleteAction->authorized());
        m_toolBar->pdfAction()->setEnabled(true);
    }
    updateStatusLabel();
}

// Builds the row count text and the colour legend. In a tree with 3 top-level rows whose current
// row has 1 child the text is "[3 Rows, 1 Child Row]"; if the current row is itself a child and
// has 2 children, it is "[2 Child Rows]". A flat view with one row shows "[1 Row]". It returns at
// once without a view or model, so it may be called before setView().
void VAbstractViewWidget::updateStatusLabel()
{
    if (!m_view || !m_view->model())
        return;
    QAbstractItemModel *model = m_view->model();
    const QModelIndex current = m_view->currentIndex();
    const int children = model->rowCount(current);
    const int rows = model->rowCount();
    const bool tree = qobject_cast<QTreeView *>(m_view) != nullptr;
    QString text;
    if (tree && current.parent().isValid())
        text = QStringLiteral("[%1 Child Row%2]").arg(children).arg(plural(children));
    else if (tree && children != 0)
        text = QStringLiteral("[%1 Row%2, %3 Child Row%4]").arg(rows).arg(plural(rows)).arg(children).arg(plural(children));
    else
        text = QStringLiteral("[%1 Row%2]").arg(rows).arg(plural(rows));
    const int selected = m_view->selectionModel() ? m_view->selectionModel()->selectedRows(0).size() : 0;
    // Appended to the count, so 5 rows with 2 of them selected read "[5 Rows][2 Selected]".
    if (selected > 0)
        text += QStringLiteral("[%1 Selected]").arg(selected);
    if (m_readOnly)
        text += QStringLiteral(" Read Only");
    m_countLabel->setText(text);

    // The legend describes the model as a whole, so it is asked for with an invalid index. A model
    // with nothing to say for the last three of these roles ends the method below.
    const QString caption = model->data(QModelIndex(), Qt::UserRole + 2).toString();
    const QStringList backgrounds = model->data(QModelIndex(), Qt::UserRole + 3).toStringList();
    const QStringList texts = model->data(QModelIndex(), Qt::UserRole + 4).toStringList();
    const QStringList foregrounds = model->data(QModelIndex(), Qt::UserRole + 5).toStringList();
    if (backgrounds.isEmpty() && texts.isEmpty() && foregrounds.isEmpty())
        return;
    // The three lists are read in parallel, one entry of each per legend item. With different
    // lengths at(i) could run past the end of the shorter ones, so the sizes are shown instead.
    if (texts.size() != backgrounds.size() || texts.size() != foregrounds.size()) {
        m_legendLabel->setText(QStringLiteral("Error: Text and Colours sizes different! SZ:%1 - FG:%2 BG:%3")
                                   .arg(texts.size()).arg(foregrounds.size()).arg(backgrounds.size()));
        return;
    }
    QString legend = QStringLiteral("[");
    if (!caption.isEmpty())
        legend += caption + QLatin1Char(':');
    for (int i = 0; i < texts.size(); ++i)
        legend += QStringLiteral("<span style='background-color:%1; color:%2'>&nbsp;%3&nbsp;</span>")
                      .arg(backgrounds.at(i), foregrounds.at(i), texts.at(i));
    legend += QLatin1Char(']');
    m_legendLabel->setText(legend);
}

// Returns whether the deletion may go ahead. No question is asked if the options forbid it, or if
// the model only marks records, as a mark can be taken back. Any way of closing the box other than
// Yes counts as a refusal.
bool VAbstractViewWidget::confirmRemoveRows()
{
    if (m_options.testFlag(NoDeleteConfirmation) || (modelOptions() & VCore::ModelMarkDeleted))
        return true;
    QMessageBox box(QMessageBox::Question, tr("Confirm Record Delete"),
                    tr("<b>Warning: deleting records cannot be undone!</b>"),
                    QMessageBox::Yes | QMessageBox::No);
    box.setWindowIcon(QIcon(QStringLiteral(":/images/delete")));
    box.setInformativeText(tr("Delete the selected records?"));
    // Pressing the return key by habit must not delete anything.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

// Restores the state stored under the object name, such as Orders/linkenabled. Name, options and
// panels have to be set beforehand: the link is read only if its action is visible, and panel
// states only if the panel exists.
void VAbstractViewWidget::readSettings()
{
    VSettings settings;
    const QString name = objectName();
    bool linkOn = false;
    if (m_linkedAction->isVisible()) {
        linkOn = settings.value(QStringLiteral("%1/linkenabled").arg(name), true).toBool();
        m_linkedAction->setChecked(linkOn);
        // Receivers learn of the restored link through this call, since setChecked() alone does
        // not emit triggered.
        _linkTriggered(linkOn);
    }
    // Restores only the check mark; visibilityTriggered is not emitted.
    m_visibilityAction->setChecked(settings.value(QStringLiteral("%1/visible").arg(name), true).toBool());
    if (m_filterWidget) {
        // While the link is on, the view follows its parent, so its own filter is closed and
        // disabled and the stored filter state is not applied.
        if (linkOn) {
            setFilterEnabled(false);
        } else {
            const bool on = settings.value(QStringLiteral("%1/filterenabled").arg(name), false).toBool();
            setPanelShown(m_showFilterAction, m_filterWidget, on, tr("Show Filter"), tr("Hide Filter"));
        }
    }
    if (m_optionsWidget) {
        const bool on = settings.value(QStringLiteral("%1/optionsenabled").arg(name), false).toBool();
        setPanelShown(m_showOptionsAction, m_optionsWidget, on, tr("Show Options"), tr("Hide Options"));
    }
}

void VAbstractViewWidget::setPanelShown(QAction *action, QWidget *panel, bool shown, const QString &showText,
                                        const QString &hideText)
{
    action->setChecked(shown);
    panel->setVisible(shown);
    if (shown)
        action->setText(hideText);
    Q_UNUSED(showText)
}

// Stores the check marks of the four actions under the keys that readSettings() reads. They are
// written whether or not the matching panel exists.
void VAbstractViewWidget::saveSettings()
{
    VSettings settings;
    const QString name = objectName();
    settings.setValue(QStringLiteral("%1/linkenabled").arg(name), m_linkedAction->isChecked());
    settings.setValue(QStringLiteral("%1/visible").arg(name), m_visibilityAction->isChecked());
    settings.setValue(QStringLiteral("%1/filterenabled").arg(name), m_showFilterAction->isChecked());
    settings.setValue(QStringLiteral("%1/optionsenabled").arg(name), m_showOptionsAction->isChecked());
}

// Goes by the panel's own visibility rather than the action's check mark, and then names the next
// step: an open panel gives Hide Filter.
void VAbstractViewWidget::showFilterActivated()
{
    if (!m_filterWidget)
        return;
    m_filterWidget->setVisible(!m_filterWidget->isVisible());
    m_showFilterAction->setText(m_filterWidget->isVisible() ? tr("Hide Filter") : tr("Show Filter"));
}

void VAbstractViewWidget::showOptionsActivated()
{
    if (!m_optionsWidget)
        return;
    m_optionsWidget->setVisible(!m_optionsWidget->isVisible());
    m_showOptionsAction->setText(m_optionsWidget->isVisible() ? tr("Hide Options") : tr("Show Options"));
}

// Like the other one-line slots below, this one only adds m_viewId, so that a receiver connected
// to several views can tell them apart.
void VAbstractViewWidget::_clicked(const QModelIndex &index) { emit clicked(m_viewId, index); }
void VAbstractViewWidget::_columnsTriggered() { emit columnsTriggered(m_viewId); }
// The current index is invalid when no record is current, and the receiver has to allow for that.
void VAbstractViewWidget::_copyTriggered() { emit copyTriggered(m_viewId, currentIndex()); }
void VAbstractViewWidget::_csvTriggered() { emit csvTriggered(m_viewId); }

void VAbstractViewWidget::_dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    // An edit leaves something to submit, so the toolbar is updated before the change is reported.
    enableSubmit();
    emit dataChanged(m_viewId, topLeft, bottomRight);
}

// Asks for confirmation only if there are selected rows, then hands over their column 0 indexes.
// Nothing is removed here; that is up to the receiver. A row counts only if it is selected as a
// whole.
void VAbstractViewWidget::_deleteTriggered()
{
    const QModelIndexList rows = m_view->selectionModel()->selectedRows(0);
    if (!rows.isEmpty() && confirmRemoveRows())
        emit deleteTriggered(m_viewId, rows);
}

// With EditOnDoubleClick set, a double click acts as the Edit button, provided that button is
// enabled. A cell with a link is exempt and is reported as an ordinary double click, so that
// opening the link does not also start an edit.
void VAbstractViewWidget::_doubleClicked(const QModelIndex &index)
{
    if (index.row() < 0 || index.column() < 0 || !index.model())
        return;
    if (m_options.testFlag(EditOnDoubleClick)) {
        const QString link = index.data(VModelRoles::LinkRole).toString();
        if (link.isEmpty() && m_toolBar->editAction()->isEnabled()) {
            _editTriggered();
            return;
        }
    }
    emit doubleClicked(m_viewId, index);
}

void VAbstractViewWidget::_editTriggered() { emit editTriggered(m_viewId, currentIndex()); }
void VAbstractViewWidget::_emailTriggered() { emit emailTriggered(m_viewId, currentIndex()); }
void VAbstractViewWidget::_linkClicked(const QUrl &url) { emit linkClicked(m_viewId, url); }
void VAbstractViewWidget::_linkTriggered(bool on) { emit linkTriggered(m_viewId, on); }

// A reset can change the row count without any rowsInserted or rowsRemoved, so the label is
// updated here too.
void VAbstractViewWidget::_modelReset()
{
    updateStatusLabel();
    emit modelReset(m_viewId);
}

void VAbstractViewWidget::_newTriggered() { emit newTriggered(m_viewId); }
void VAbstractViewWidget::_pdfTriggered() { emit pdfTriggered(m_viewId, currentIndex()); }
void VAbstractViewWidget::_refreshTriggered() { emit refreshTriggered(m_viewId, true); }
void VAbstractViewWidget::_revertTriggered() { emit revertTriggered(m_viewId); }

// Sends text and exclude state together, so the receiver gets one complete condition.
void VAbstractViewWidget::_searchTriggered()
{
    emit searchTextEdited(m_viewId, m_toolBar->searchLineEdit()->text(),
                          m_toolBar->excludeCheckBox()->isChecked());
}

void VAbstractViewWidget::_selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    // Runs before the signal, so receivers find the toolbar actions already matching the new
    // selection and may still adjust them.
    refreshToolBar();
    emit selectionChanged(m_viewId, selected, deselected);
}

void VAbstractViewWidget::_submitTriggered() { emit submitTriggered(m_viewId); }
void VAbstractViewWidget::_visibilityTriggered(bool visible) { emit visibilityTriggered(m_viewId, visible); }
