#include "cvndatatableviewdelegate.h"

CvnDataTableViewDelegate::CvnDataTableViewDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

void CvnDataTableViewDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                                    const QModelIndex &) const
{
    editor->setGeometry(option.rect);
}
