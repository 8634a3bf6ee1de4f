#pragma once

#include "vawidgets_export.h"

#ifndef Q_MOC_RUN
#include <QStyledItemDelegate>
#endif

class QAbstractItemModel;

// Paints a cell and lays a translucent band over each part of its text that matches the search.
class VAWIDGETS_EXPORT VHighLightItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit VHighLightItemDelegate(QObject *parent = nullptr);

    // The search proxy's text when the model is one, else the text set here.
    QString filterString(const QAbstractItemModel *model) const;
    void setFilterString(const QString &text);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QString m_filterString;
};
