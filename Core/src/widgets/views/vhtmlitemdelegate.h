#pragma once

#include "vawidgets_export.h"

#ifndef Q_MOC_RUN
#include <QStyledItemDelegate>
#endif

// Paints a cell's display text as HTML, elided with "..." when wider than the cell.
class VAWIDGETS_EXPORT VHtmlItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit VHtmlItemDelegate(QObject *parent = nullptr);

    // The link anchor at point (relative to the cell's top-left corner), empty when none.
    QString anchorAt(const QString &html, const QPoint &point) const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
