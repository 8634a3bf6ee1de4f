/*
 * Coordinates a set of record views: it turns their signals into edits, copies, deletions,
 * refreshes and visibility changes. A view is known by its position in m_viewWidgets, and handlers
 * look it up again through that id. Views must be added before the first show, because that is
 * when settings are read, signals connected and the first refresh made, in that order. Inserts and
 * removals are done on the source model, while the selection is set in the view's model, so
 * indexes are mapped across a proxy in both directions. A selection change in one view refreshes
 * the views linked to it, and in this way passes down a chain of links.
 */
#include "vabstractviewwidgetscontainer.h"

#include "logger.h"
#include "vabstractviewwidget.h"
#include "vmodelformobject.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QAction>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Unwraps one proxy only; with two stacked proxies the result is the inner proxy. A null model
// comes back as null, because qobject_cast accepts null.
QAbstractItemModel *sourceModelOf(QAbstractItemModel *model)
{
    auto *proxy = qobject_cast<QAbstractProxyModel *>(model);
    return proxy ? proxy->sourceModel() : model;
}

// An index without a proxy behind it is returned unchanged. That includes an invalid index, whose
// model() is null.
QModelIndex toSource(const QModelIndex &index)
{
    auto *proxy = qobject_cast<const QAbstractProxyModel *>(index.model());
    return proxy ? proxy->mapToSource(index) : index;
}

// The result can be invalid for a valid source index, for instance when a filtering proxy hides
// that row.
QModelIndex fromSource(QAbstractItemModel *viewModel, const QModelIndex &source)
{
    auto *proxy = qobject_cast<QAbstractProxyModel *>(viewModel);
    return proxy ? proxy->mapFromSource(source) : source;
}

} // namespace

// The form object is a child of this container and is destroyed with it. Its signals lead back to
// the hooks here, so the work before and after an edit is reached through it and not called
// directly by editRecord().
VAbstractViewWidgetsContainer::VAbstractViewWidgetsContainer(QWidget *parent, const QString &name)
    : VUiWidget(parent, name)
    , m_formObject(new VModelFormObject(this))
{
    connect(m_formObject, &VModelFormObject::formBeforeEditRecord, this,
            &VAbstractViewWidgetsContainer::beforeEditRecord);
    connect(m_formObject, &VModelFormObject::formModelIndexSet, this,
            &VAbstractViewWidgetsContainer::formModelIndexSet);
    connect(m_formObject, &VModelFormObject::formAfterEditRecord, this,
            [this](int viewId, const QVariant &id, VCore::EditTypes editType, bool cancelled) {
                afterEditRecord(viewId, id, editType, cancelled);
            });
}

// Keeps the id equal to the list position: the third widget added gets id 2. Nothing may be
// reordered or taken out of m_viewWidgets, or the ids already handed out would point at other
// views. A second add of the same widget is logged and ignored, since it would otherwise hold two
// positions.
void VAbstractViewWidgetsContainer::addViewWidget(VAbstractViewWidget *w)
{
    if (m_viewWidgets.contains(w)) {
        LOG_ERROR() << "Widget already added." << w;
        return;
    }
    m_viewWidgets.append(w);
    w->setViewId(m_viewWidgets.size() - 1);
}

QWidget *VAbstractViewWidgetsContainer::addViewWidgetWithWrapper(VAbstractViewWidget *w)
{
    addViewWidget(w);
    auto *wrapper = new QWidget(this);
    auto *layout = new QVBoxLayout(wrapper);
    layout->setContentsMargins(0, 0, 0, 0);
    // The layout makes w a child of the wrapper. setViewVisibility() later hides w itself, so the
    // wrapper stays in place.
    layout->addWidget(w);
    return wrapper;
}

// Gives null for any id out of range, including the -1 of a view that was never added, so callers
// must test the result.
VAbstractViewWidget *VAbstractViewWidgetsContainer::viewWidget(int viewId) const
{
    return viewId >= 0 && viewId < m_viewWidgets.size() ? m_viewWidgets.at(viewId) : nullptr;
}

// Finds the direct children only, and includes those whose link is switched off;
// selectionChanged() tests linkedEnabled() itself. An unknown id gives an empty list.
QList<VAbstractViewWidget *> VAbstractViewWidgetsContainer::linkedWidgets(int viewId) const
{
    QList<VAbstractViewWidget *> result;
    VAbstractViewWidget *parent = viewWidget(viewId);
    if (!parent)
        return result;
    for (VAbstractViewWidget *w : m_viewWidgets)
        if (w != parent && w->linkedWidget() == parent)
            result.append(w);
    return result;
}

void VAbstractViewWidgetsContainer::readSettings()
{
    for (VAbstractViewWidget *w : qAsConst(m_viewWidgets)) {
        // The widget has to restore its settings first, because the next line reads the visibility
        // action. Visibility is set directly since on first show the signals are not connected
        // yet.
        w->readSettings();
        setViewVisibility(w->viewId(), w->visibilityAction()->isChecked());
    }
}

void VAbstractViewWidgetsContainer::saveSettings()
{
    for (VAbstractViewWidget *w : qAsConst(m_viewWidgets))
        w->saveSettings();
}

void VAbstractViewWidgetsContainer::setViewVisibility(int viewId, bool visible)
{
    if (VAbstractViewWidget *w = viewWidget(viewId))
        w->setVisible(visible);
}

// Goes through the views in id order. View 0 is exempt from the link test, so it is refreshed even
// if it is linked, unless NoAutoRefresh is set.
void VAbstractViewWidgetsContainer::refreshAll()
{
    for (int i = 0; i < m_viewWidgets.size(); ++i) {
        VAbstractViewWidget *w = m_viewWidgets.at(i);
        // Done before the two tests that skip a view, so options also reach views that are not
        // refreshed here.
        if (w->optionsWidget())
            applyViewOptions(i, w->optionsWidget(), ReasonRefreshAll);
        if (w->options().testFlag(VAbstractViewWidget::NoAutoRefresh))
            continue;
        // A linked child follows its parent's selection instead.
        if (i > 0 && w->linkedEnabled() && w->linkedWidget())
            continue;
        refresh(i, true);
    }
    LOG_TRACE() << objectName() << "END";
}

// Fallback that only logs. A container whose views have an options widget needs an override; the
// reason tells it whether the call came from refreshAll() or from a change in the panel.
void VAbstractViewWidgetsContainer::applyViewOptions(int viewId, const VOptionsWidget *options,
                                                     ApplyViewOptionsReason reason)
{
    Q_UNUSED(options)
    Q_UNUSED(reason)
    LOG_WARNING() << "View options not handled for view" << viewId << "in" << objectName();
}

// Loads no data: it makes the first row current when there is none. With selectFirst false it does
// nothing.
void VAbstractViewWidgetsContainer::refresh(int viewId, bool selectFirst)
{
    VAbstractViewWidget *w = viewWidget(viewId);
    if (!selectFirst || !w || !w->view())
        return;
    QAbstractItemModel *model = w->view()->model();
    // A current row is left alone, so repeated calls do not move the user's selection. An empty
    // model has no first row to select.
    if (!model || w->view()->currentIndex().isValid() || model->rowCount() == 0)
        return;
    LOG_DEBUG() << "Selecting First Index..." << viewId;
    // The null slot removes every connection from this signal to this object, including any that a
    // subclass made. Clearing the index on the next line is therefore not handled here as a
    // selection change.
    disconnect(w, &VAbstractViewWidget::selectionChanged, this, nullptr);
    w->setCurrentIndex(QModelIndex());
    const QModelIndex first = model->index(0, 0);
    // Must be connected again before the first row is selected, or linked views would not hear of
    // it. From here on this connection stands in for the one from connectSignals(), and it drops
    // events whose two selections are equal.
    connect(w, &VAbstractViewWidget::selectionChanged, this,
            [this](int id, const QItemSelection &selected, const QItemSelection &deselected) {
                if (selected != deselected)
                    selectionChanged(id, selected, deselected);
            });
    w->setCurrentIndex(first);
    LOG_DEBUG() << "Selecting First Index Done." << viewId;
}

void VAbstractViewWidgetsContainer::refreshTriggered(int viewId, bool selectFirst)
{
    refresh(viewId, selectFirst);
}

// Refreshing a child may select its first row, which raises the child's own selectionChanged and
// so reaches its children in turn.
void VAbstractViewWidgetsContainer::selectionChanged(int viewId, const QItemSelection &selected,
                                                     const QItemSelection &deselected)
{
    Q_UNUSED(selected)
    Q_UNUSED(deselected)
    LOG_TRACE() << "Selection Changed...." << viewId;
    for (VAbstractViewWidget *child : linkedWidgets(viewId))
        if (child->linkedEnabled())
            refresh(child->viewId(), true);
    LOG_TRACE() << "Selection Changed Done." << viewId;
}

// The link and the view's own filter exclude each other: switching the link on disables the
// filter, and switching it off enables it again.
void VAbstractViewWidgetsContainer::tableLinkChanged(int viewId, bool linked)
{
    if (VAbstractViewWidget *w = viewWidget(viewId))
        w->setFilterEnabled(!linked);
    refresh(viewId, true);
}

// The id is dropped here, so listeners outside the container get the URL alone.
void VAbstractViewWidgetsContainer::viewLinkClicked(int viewId, const QUrl &url)
{
    Q_UNUSED(viewId)
    emit linkClicked(url);
}

void VAbstractViewWidgetsContainer::columnsTriggered(int viewId)
{
    if (VAbstractViewWidget *w = viewWidget(viewId))
        w->selectColumns();
}

void VAbstractViewWidgetsContainer::csvExport(int viewId)
{
    if (VAbstractViewWidget *w = viewWidget(viewId))
        w->exportToCsv();
}

void VAbstractViewWidgetsContainer::submitTriggered(int viewId)
{
    if (VAbstractViewWidget *w = viewWidget(viewId))
        w->submit();
}

void VAbstractViewWidgetsContainer::revertTriggered(int viewId)
{
    if (VAbstractViewWidget *w = viewWidget(viewId))
        w->revert();
}

// Edits the view's current row. Returns false if the id is unknown or the widget has no view yet.
bool VAbstractViewWidgetsContainer::editRecord(int viewId)
{
    VAbstractViewWidget *w = viewWidget(viewId);
    if (!w || !w->view())
        return false;
    return editRecord(viewId, w->view()->currentIndex(), VCore::EditRecord);
}

// Every edit, new and copy path ends here, so this is where the view's read-only state is applied.
// An unknown id counts as not read-only. Callers take false as a sign to stop and leave the
// selection as it is.
bool VAbstractViewWidgetsContainer::editRecord(int viewId, const QModelIndex &index, VCore::EditTypes editType)
{
    VAbstractViewWidget *w = viewWidget(viewId);
    return m_formObject->editRecord(index, editType, w && w->isReadOnly(), viewId);
}

// The answer goes back through ok, which must point to a valid bool. This default always agrees;
// an override has to write its own answer.
void VAbstractViewWidgetsContainer::beforeEditRecord(int viewId, const QModelIndex &mi, VCore::EditTypes editType,
                                                     VBaseFormDialog *frm, bool *ok)
{
    Q_UNUSED(viewId) Q_UNUSED(mi) Q_UNUSED(editType) Q_UNUSED(frm)
    *ok = true;
}

void VAbstractViewWidgetsContainer::newTriggered(int viewId)
{
    VAbstractViewWidget *w = viewWidget(viewId);
    if (!w || !w->view())
        return;
    QAbstractItemModel *viewModel = w->view()->model();
    QAbstractItemModel *model = sourceModelOf(viewModel);
    // The count before the insert is the row number of the new record: with 5 rows, numbered 0 to
    // 4, the new one is row 5. The insert goes to the source model, where the end is known
    // whatever order a proxy shows.
    const int n = model->rowCount();
    if (!model->insertRows(n, 1))
        return;
    if (!editRecord(viewId, model->index(n, 0), VCore::NewRecord))
        return;
    // The index is built again from n, because one taken before the edit may no longer be valid.
    // Mapping is needed as a sorting proxy can show the row elsewhere.
    w->setCurrentIndex(fromSource(viewModel, model->index(n, 0)));
}

void VAbstractViewWidgetsContainer::editTriggered(int viewId, const QModelIndex &index)
{
    VAbstractViewWidget *w = viewWidget(viewId);
    if (!index.isValid() || !w)
        return;
    const QModelIndex source = toSource(index);
    // The position is noted before the form runs, since the edit can change the model. Afterwards
    // column 0 of that row becomes current, whichever column was used: starting from row 3, column
    // 4 ends at row 3, column 0.
    const int row = source.row();
    const QModelIndex parent = source.parent();
    QAbstractItemModel *model = const_cast<QAbstractItemModel *>(source.model());
    if (!editRecord(viewId, source, VCore::EditRecord))
        return;
    w->setCurrentIndex(fromSource(w->view()->model(), model->index(row, 0, parent)));
}

// Runs in a fixed order: insert an empty row, let beforeCopyRecord() fill it, edit it, then call
// afterCopyRecord() with both ids. If the insert or the edit fails, the later steps are skipped.
void VAbstractViewWidgetsContainer::copyTriggered(int viewId, const QModelIndex &index)
{
    VAbstractViewWidget *w = viewWidget(viewId);
    if (!index.isValid() || !w)
        return;
    const QModelIndex source = toSource(index);
    QAbstractItemModel *model = const_cast<QAbstractItemModel *>(source.model());
    // Column 0 is read as the record's id. It is taken as a value before the insert, so it stays
    // usable after the model has changed.
    const QVariant sourceId = model->index(source.row(), 0, source.parent()).data(Qt::EditRole);
    const int n = model->rowCount();
    if (!model->insertRows(n, 1))
        return;
    beforeCopyRecord(viewId, source, model->index(n, 0));
    if (!editRecord(viewId, model->index(n, 0), VCore::CopyRecord))
        return;
    // Fetched again after the edit, so that column 0 now gives the id the new record ended up
    // with.
    const QModelIndex copy = model->index(n, 0);
    afterCopyRecord(viewId, sourceId, copy.data(Qt::EditRole));
    w->setCurrentIndex(fromSource(const_cast<QAbstractItemModel *>(index.model()), copy));
}

// The indexes must be valid and belong to one model, because the model of the first is used for
// them all. They should hold one index per row, since each leads to a removal.
void VAbstractViewWidgetsContainer::deleteTriggered(int viewId, const QModelIndexList &indexes)
{
    LOG_DEBUG() << viewId << indexes;
    VAbstractViewWidget *w = viewWidget(viewId);
    if (indexes.isEmpty() || !w)
        return;
    QAbstractItemModel *viewModel = const_cast<QAbstractItemModel *>(indexes.first().model());
    QAbstractItemModel *model = sourceModelOf(viewModel);
    QList<int> rows;
    for (const QModelIndex &index : indexes)
        rows.append(toSource(index).row());
    // Highest first, so each removal leaves the rows still to go in place.
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    int removed = 0;
    for (int row : qAsConst(rows)) {
        // beforeDeleteRecord() comes first, and a refusal keeps removeRows() from running. With
        // rows 7, 5 and 2, a failure at 7 ends the whole deletion, as nothing is removed yet; a
        // failure at 5 only skips that row, and 7 and 2 still go.
        const bool ok = beforeDeleteRecord(viewId, model->index(row, 0)) && model->removeRows(row, 1);
        if (ok)
            ++removed;
        else if (removed == 0)
            return;
    }
    // One submit covers all removals. If it fails, afterDeleteRecords() is not called and the
    // current row is not set.
    if (removed == 0 || !model->submit())
        return;
    afterDeleteRecords(viewId);
    const int first = indexes.first().row();
    const int count = viewModel->rowCount();
    // Counted in view rows, not source rows. Deleting row 4 of 10 leaves 9, so row 4, the one that
    // moved up, becomes current. Deleting row 9 gives 8, the new last row. With no rows left the
    // row is -1, which yields an invalid index and so no current row.
    const QModelIndex next = first < count ? viewModel->index(first, 0) : viewModel->index(count - 1, 0);
    LOG_DEBUG() << viewId << next;
    w->setCurrentIndex(next);
}

// Must run once only, or each handler would be called twice per signal. It covers just the views
// already in the list.
void VAbstractViewWidgetsContainer::connectSignals()
{
    using W = VAbstractViewWidget;
    using C = VAbstractViewWidgetsContainer;
    for (W *w : qAsConst(m_viewWidgets)) {
        connect(w, &W::clicked, this, [this](int id, const QModelIndex &i) { viewClicked(id, i); });
        connect(w, &W::columnsTriggered, this, [this](int id) { columnsTriggered(id); });
        connect(w, &W::copyTriggered, this, [this](int id, const QModelIndex &i) { copyTriggered(id, i); });
        connect(w, &W::csvTriggered, this, [this](int id) { csvExport(id); });
        connect(w, &W::dataChanged, this,
                [this](int id, const QModelIndex &a, const QModelIndex &b) { dataChanged(id, a, b); });
        connect(w, &W::deleteTriggered, this, [this](int id, const QModelIndexList &l) { deleteTriggered(id, l); });
        connect(w, &W::doubleClicked, this, [this](int id, const QModelIndex &i) { viewDoubleClicked(id, i); });
        connect(w, &W::editTriggered, this, [this](int id, const QModelIndex &i) { editTriggered(id, i); });
        connect(w, &W::emailTriggered, this, [this](int id, const QModelIndex &i) { emailTriggered(id, i); });
        connect(w, &W::linkClicked, this, [this](int id, const QUrl &url) {
            LOG_DEBUG() << id << url;
            viewLinkClicked(id, url);
        });
        connect(w, &W::linkTriggered, this, [this](int id, bool on) { tableLinkChanged(id, on); });
        connect(w, &W::modelReset, this, [this](int id) { modelReset(id); });
        connect(w, &W::newTriggered, this, [this](int id) { newTriggered(id); });
        // The widget is captured because the signal carries only the id. The options widget is
        // looked up when the signal arrives, so one set later is still found.
        connect(w, &W::optionsChanged, this, [this, w](int id) {
            applyViewOptions(id, w->optionsWidget(), ReasonOptionsChanged);
        });
        connect(w, &W::pdfTriggered, this, [this](int id, const QModelIndex &i) { createPdf(id, i); });
        // The progress signals are joined straight to the container's own signals, with no handler
        // between.
        connect(w, &W::progressFinished, this, &C::progressFinished);
        connect(w, &W::progressStart, this, &C::progressStart);
        connect(w, &W::progressUpdate, this, &C::progressUpdate);
        connect(w, &W::readOnlyChanged, this, [this](int id, bool ro) { readOnlyChanged(id, ro); });
        connect(w, &W::refreshTriggered, this, [this](int id, bool first) { refreshTriggered(id, first); });
        connect(w, &W::searchTextEdited, this,
                [this](int id, const QString &t, bool ex) { searchTextEdited(id, t, ex); });
        // refresh() replaces this connection the first time it selects a first row for the view.
        connect(w, &W::selectionChanged, this, [this](int id, const QItemSelection &s, const QItemSelection &d) {
            selectionChanged(id, s, d);
        });
        connect(w, &W::visibilityTriggered, this, [this](int id, bool v) { setViewVisibility(id, v); });
        connect(w, &W::revertTriggered, this, [this](int id) { revertTriggered(id); });
        connect(w, &W::submitTriggered, this, [this](int id) { submitTriggered(id); });
    }
}

void VAbstractViewWidgetsContainer::showEvent(QShowEvent *event)
{
    LOG_TRACE() << objectName();
    QWidget::showEvent(event);
    // Setup happens on the first show only. Settings are read before connecting, so restoring them
    // does not set off handlers, and signals are connected before refreshAll(), so the first
    // selections reach linked views. The flag is set before the refresh, so another show event
    // during it does not repeat the setup.
    if (!m_initialised) {
        readSettings();
        connectSignals();
        m_initialised = true;
        refreshAll();
    }
    LOG_TRACE() << objectName() << "END";
}
