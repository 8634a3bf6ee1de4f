/*
 * Shows audio systems in a table edited by double click, with fixed columns hidden whenever a
 * model is set and the id column's visibility decided at the end of restoreState.
 */
#include "audiosystemstableview.h"

#include "csvtableviewstate.h"
#include "audiosystemstableviewdelegate.h"

namespace {
constexpr int HiddenColumns[] = { 1, 13 };
} // namespace

AudioSystemsTableView::AudioSystemsTableView(QWidget *parent)
    : VTableView(parent)
{
    setEditTriggers(QAbstractItemView::DoubleClicked);
    setObjectName(QStringLiteral("AudioSystemsTableView"));
    setItemDelegate(new AudioSystemsTableViewDelegate(this));
}

void AudioSystemsTableView::setModel(QAbstractItemModel *model)
{
    VTableView::setModel(model);
    // Only columns the header already has can be hidden, so the model goes in first.
    for (int column : HiddenColumns)
        hideColumn(column);
}

void AudioSystemsTableView::restoreState()
{
    VTableView::restoreState();
    showIdColumnForEditAll(this);
}
