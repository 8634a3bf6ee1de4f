/*
 * Sends the yes/no column to the shared combo box editor and leaves other columns to the standard
 * delegate. The same column test is made when an editor is created, filled and read back, so each
 * editor is handled by the code that made it.
 */
#include "audiosystemstableviewdelegate.h"

#include "baseaudiosystemsmodel.h"
#include "comboboxeditor.h"
#include "csvtexts.h"

namespace {

bool isCoded(const QModelIndex &index)
{
    return index.column() == BaseAudioSystemsModel::YesNoColumn;
}

} // namespace

AudioSystemsTableViewDelegate::AudioSystemsTableViewDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

QWidget *AudioSystemsTableViewDelegate::createEditor(QWidget *parent,
                                                     const QStyleOptionViewItem &option,
                                                     const QModelIndex &index) const
{
    if (!isCoded(index))
        return QStyledItemDelegate::createEditor(parent, option, index);
    // The delegate becomes the combo box's event filter, which must be a non-const object, while
    // this method is const; hence the cast.
    return ComboBoxEditor::create(parent, const_cast<AudioSystemsTableViewDelegate *>(this),
                                  CsvTexts::yesNoItems());
}

void AudioSystemsTableViewDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (isCoded(index))
        ComboBoxEditor::setEditorData(editor, index);
    else
        QStyledItemDelegate::setEditorData(editor, index);
}

void AudioSystemsTableViewDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                                 const QModelIndex &index) const
{
    if (isCoded(index))
        ComboBoxEditor::setModelData(editor, model, index);
    else
        QStyledItemDelegate::setModelData(editor, model, index);
}
