#pragma once

#include <QStyledItemDelegate>

// Places its editors on the cell; otherwise the styled delegate's editing.
class CvnDataTableViewDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CvnDataTableViewDelegate(QObject *parent = nullptr);

    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
};
