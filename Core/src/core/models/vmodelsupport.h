#pragma once

#include "vcore.h"

#include <QString>
#include <QVariant>

class QAbstractItemModel;
class QModelIndex;

// Answers that the editable models of this library share.
namespace VModelSupport {

// What itemInvalidReason gives when a subclass does not say.
QString noReasonGiven();

// True when every cell of the index's row (under the index's parent) answers true for
// the item-valid role; stops at the first that does not.
bool rowIsValid(const QAbstractItemModel *model, const QModelIndex &index);

// The link-flags role's answer for a model's option bits.
int linkFlags(VCore::ModelOptions options);

// The cursor-shape role's answer: the pointing hand over a cell that has a link, unless its
// link flags hide the cursor; invalid otherwise.
QVariant cursorShape(const QAbstractItemModel *model, const QModelIndex &index);

// One dataChanged, with no roles, over whole rows firstRow..lastRow; nothing for a model
// without columns.
void announceRowsChanged(QAbstractItemModel *model, int firstRow, int lastRow);

} // namespace VModelSupport
