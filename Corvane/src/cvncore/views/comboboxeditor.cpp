/*
 * Builds, fills and reads a combo box whose current position, not its text, is the value exchanged
 * with the model.
 */
#include "comboboxeditor.h"

#include <QAbstractItemModel>
#include <QComboBox>

namespace ComboBoxEditor {

QWidget *create(QWidget *parent, QObject *eventFilter, const QStringList &items)
{
    auto *combo = new QComboBox(parent);
    combo->installEventFilter(eventFilter);
    combo->addItems(items);
    return combo;
}

void setEditorData(QWidget *editor, const QModelIndex &index)
{
    // Positions count from 0, so a stored "2" selects the third item.
    if (auto *combo = qobject_cast<QComboBox *>(editor))
        combo->setCurrentIndex(index.data(Qt::EditRole).toString().toInt());
}

void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index)
{
    auto *combo = qobject_cast<QComboBox *>(editor);
    // A current index of -1 means no selection, so the model keeps its old value.
    if (!combo || combo->currentIndex() < 0)
        return;
    model->setData(index, combo->currentIndex(), Qt::EditRole);
}

} // namespace ComboBoxEditor
