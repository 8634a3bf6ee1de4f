#include "cvngraphicspixmapitem.h"

#include <QtMath>

CvnGraphicsPixmapItem::CvnGraphicsPixmapItem(QGraphicsItem *parent)
    : QObject(nullptr), QGraphicsPixmapItem(parent)
{
    setAcceptHoverEvents(true);
    setFlags(QGraphicsItem::ItemIsFocusable);
    setZValue(1.0);
}

void CvnGraphicsPixmapItem::addPixmap(const QPixmap &pixmap)
{
    pixmaps.append(pixmap);
}

int CvnGraphicsPixmapItem::value() const
{
    return m_value;
}

void CvnGraphicsPixmapItem::addOffset(const QPointF &offset)
{
    offsets.append(offset);
}

QPointF CvnGraphicsPixmapItem::origin() const
{
    const QPixmap current = pixmap();
    return QPointF(current.width() / 2, current.height() / 2);
}

double CvnGraphicsPixmapItem::angleFromOrigin(const QPointF &point) const
{
    const QPointF centre = origin();
    return qAtan2(point.y() - centre.y(), point.x() - centre.x()) * 180.0 / M_PI;
}
