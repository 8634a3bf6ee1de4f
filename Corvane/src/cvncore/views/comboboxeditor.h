#pragma once

#ifndef Q_MOC_RUN
#include <QStringList>
#endif

class QAbstractItemModel;
class QModelIndex;
class QObject;
class QWidget;

// The combo box editor of the coded columns of the reference tables: the stored value is the
// position of an item in a fixed list.
namespace ComboBoxEditor {

QWidget *create(QWidget *parent, QObject *eventFilter, const QStringList &items);
// Selects the item at the stored position; a value that is no position selects nothing.
void setEditorData(QWidget *editor, const QModelIndex &index);
// Stores the selected position; nothing when no item is selected.
void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index);

} // namespace ComboBoxEditor
