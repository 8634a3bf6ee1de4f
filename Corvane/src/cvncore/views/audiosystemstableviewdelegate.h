/*
 * Declares an item delegate whose overrides work in turn during an edit: createEditor builds the
 * widget, setEditorData fills it from the index and setModelData writes the result to the model.
 */
#pragma once

#include "cvncore_export.h"

#ifndef Q_MOC_RUN
#include <QStyledItemDelegate>
#endif

// Edits the yes/no column of the audio tables with a combo box.
class CVNCORE_EXPORT AudioSystemsTableViewDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit AudioSystemsTableViewDelegate(QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
};
