/*
 * Gives coded columns a combo box and leaves the others to the standard delegate. One lookup from
 * column to item list drives this: a non-empty list marks the column as coded and also fills the
 * combo box, so creating, filling and reading an editor agree on its kind.
 */
#include "nonaircraftradiostableviewdelegate.h"

#include "comboboxeditor.h"
#include "csvtexts.h"
#include "nonaircraftradios.h"

namespace {

// The items of a coded column; empty for every other column.
QStringList items(const QModelIndex &index)
{
    // The position in the returned list is what gets stored, so reordering a list changes the
    // meaning of values already saved.
    switch (index.column()) {
    case NonAircraftRadios::RadioTypeColumn:
        return NonAircraftRadios::radioTypes();
    case NonAircraftRadios::YesNoColumn:
        return CsvTexts::yesNoItems();
    case NonAircraftRadios::BluetoothProfileColumn:
        return NonAircraftRadios::bluetoothProfiles();
    default:
        return QStringList();
    }
}

bool isCodedRadio(const QModelIndex &index)
{
    // A new coded column needs only a case in items(); an empty list there would give it the plain
    // editor.
    return !items(index).isEmpty();
}

} // namespace

NonAircraftRadiosTableViewDelegate::NonAircraftRadiosTableViewDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

QWidget *NonAircraftRadiosTableViewDelegate::createEditor(QWidget *parent,
                                                          const QStyleOptionViewItem &option,
                                                          const QModelIndex &index) const
{
    if (!isCodedRadio(index))
        return QStyledItemDelegate::createEditor(parent, option, index);
    return ComboBoxEditor::create(parent, const_cast<NonAircraftRadiosTableViewDelegate *>(this),
                                  items(index));
}

void NonAircraftRadiosTableViewDelegate::setEditorData(QWidget *editor,
                                                       const QModelIndex &index) const
{
    if (isCodedRadio(index))
        ComboBoxEditor::setEditorData(editor, index);
    else
        QStyledItemDelegate::setEditorData(editor, index);
}

void NonAircraftRadiosTableViewDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                                      const QModelIndex &index) const
{
    // The base class would write the combo box's text instead of its position.
    if (isCodedRadio(index))
        ComboBoxEditor::setModelData(editor, model, index);
    else
        QStyledItemDelegate::setModelData(editor, model, index);
}
