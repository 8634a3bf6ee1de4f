#pragma once

#include "cvngraphicspixmapitem.h"
#include "cvnwidget.h"
#include "cvnwidgets_export.h"

#ifndef Q_MOC_RUN
#include <QPointF>
#include <QPointer>
#endif

// A row-bound control that shows nothing itself: its picture item lives in a front panel's
// scene, and the item's user changes are reported as the control's valueChanged (row).
class CVNWIDGETS_EXPORT CvnGraphicsPixMapWidget : public CvnWidget
{
    Q_OBJECT

public:
    CvnGraphicsPixMapWidget(const QString &name, const int &row, QWidget *parent = nullptr);

    virtual int value() const;
    // Reports nothing.
    virtual void setValue(const int &value);

    void setPos(const QPointF &position);
    QPointF pos() const;
    void addPixmap(const QPixmap &pixmap);
    void addOffset(const QPointF &offset);

    // The picture item (no Qt parent): the panel adds it to its scene, which then owns it.
    // Null once the scene has deleted it; the control then holds value 0 and ignores setters.
    QPointer<CvnGraphicsPixmapItem> item;

protected:
    // Makes the item this control's own and reports its user changes.
    void setItem(CvnGraphicsPixmapItem *newItem);
};
