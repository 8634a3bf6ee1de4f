#pragma once

#include "cvncore_export.h"

#ifndef Q_MOC_RUN
#include <QStyledItemDelegate>
#endif

// Edits the radio type, yes/no and Bluetooth profile columns of the non-aircraft radios with
// combo boxes.
class CVNCORE_EXPORT NonAircraftRadiosTableViewDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit NonAircraftRadiosTableViewDelegate(QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
};
