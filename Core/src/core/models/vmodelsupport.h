#pragma once

#include "vcore.h"
#include "vmodelroles.h"

#ifndef Q_MOC_RUN
#include <QModelIndex>
#include <QString>
#include <QVariant>
#endif

#include <optional>

class QAbstractItemModel;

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

// The base class's flags plus editable for a valid index; none for an invalid one.
Qt::ItemFlags editableFlags(const QModelIndex &index, Qt::ItemFlags baseFlags);

// Removes every top-level row through the model's own removeRows, when there are any.
void removeAllRows(QAbstractItemModel *model);

// The answer of an editable model for the roles that describe the model and a cell's state,
// or none for the roles the model answers itself (display, edit, saved values). The name, and
// the option bits of a model that has them, come for any index; the other roles need a valid
// index, and an invalid one gets no value for every role. Only a model with option bits
// answers link flags and the cursor shape here; one without keeps its own cursor rule.
template <class Model>
std::optional<QVariant> stateData(const Model *model, const QModelIndex &index, int role,
                                  const VCore::ModelOptions *options)
{
    using namespace VModelRoles;

    if (role == ModelNameRole)
        return QVariant(model->objectName());
    if (options && role == ModelOptionsRole)
        return QVariant(int(*options));
    if (!index.isValid())
        return QVariant();

    switch (role) {
    case EditableRole:
        return QVariant(model->itemIsEditable(index) ? 1 : 0);
    case ItemValidRole:
        return QVariant(model->itemIsValid(index));
    case RowValidRole:
        return QVariant(rowIsValid(model, index));
    case EmptyTextRole:
        return QVariant(QString(QLatin1String("")));
    case CursorShapeRole:
        if (options)
            return cursorShape(model, index);
        break;
    case LinkFlagsRole:
        if (options)
            return QVariant(linkFlags(*options));
        break;
    default:
        break;
    }
    return std::nullopt;
}

} // namespace VModelSupport
