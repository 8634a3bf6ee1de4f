#pragma once

#include "cvnwidgets_export.h"

#ifndef Q_MOC_RUN
#include <QGraphicsPixmapItem>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPointF>
#endif

// A picture on a front panel that holds an integer value: the state pictures with their
// drawing offsets, and valueChanged for what the user does to it. It has no Qt parent; the
// front panel's scene owns it once the panel has added it.
class CVNWIDGETS_EXPORT CvnGraphicsPixmapItem : public QObject, public QGraphicsPixmapItem
{
    Q_OBJECT

public:
    explicit CvnGraphicsPixmapItem(QGraphicsItem *parent = nullptr);

    virtual void addPixmap(const QPixmap &pixmap);
    virtual int value() const;
    // Takes a value from the program; never reports it.
    virtual void setValue(const int &value) = 0;

    void addOffset(const QPointF &offset);
    // The centre of the current picture, in whole pixels; the offset is not counted.
    QPointF origin() const;
    // Degrees from -180 to 180 around origin (), clockwise on screen, 0 to the right.
    double angleFromOrigin(const QPointF &point) const;

signals:
    void valueChanged();

protected:
    int m_value = 0;
    QList<QPixmap> pixmaps;
    QList<QPointF> offsets;
};
