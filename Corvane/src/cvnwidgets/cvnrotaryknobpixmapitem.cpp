#include "cvnrotaryknobpixmapitem.h"

#include <QGraphicsSceneMouseEvent>

CvnRotaryKnobPixmapItem::CvnRotaryKnobPixmapItem(QGraphicsItem *parent)
    : CvnKnobPixmapItem(parent), m_led(new QGraphicsPixmapItem)
{
    m_led->setZValue(0.0);
}

void CvnRotaryKnobPixmapItem::setAngles(const QList<double> &list)
{
    angles = list;
    if (angles.isEmpty())
        return;
    m_minAngle = angles.first();
    m_maxAngle = angles.last();
}

void CvnRotaryKnobPixmapItem::setLedPositions(const QList<QPointF> &positions)
{
    ledPositions = positions;
}

void CvnRotaryKnobPixmapItem::setLedPixmap(const QPixmap &pixmap)
{
    m_led->setPixmap(pixmap);
}

QGraphicsPixmapItem *CvnRotaryKnobPixmapItem::led() const
{
    return m_led;
}

double CvnRotaryKnobPixmapItem::valueToRotation(const int &value) const
{
    return value >= 0 && value < angles.size() ? angles.at(value) : 0.0;
}

int CvnRotaryKnobPixmapItem::valueFromRotation(const double &rotation) const
{
    const int count = angles.size();
    if (count == 0 || rotation <= angles.first())
        return 0;
    if (rotation >= angles.last())
        return count - 1;
    for (int i = 1; i < count; ++i) {
        if (angles.at(i - 1) < rotation && rotation <= angles.at(i))
            return i;
    }
    return 0;
}

void CvnRotaryKnobPixmapItem::setValue(const int &value)
{
    if (value < 0 || value >= angles.size())
        return;
    setRotation(valueToRotation(value));
    if (value < ledPositions.size())
        m_led->setPos(ledPositions.at(value));
    m_value = value;
}

void CvnRotaryKnobPixmapItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    const int position = valueFromRotation(dragRotation(event));
    if (position != m_value)
        setValue(position);
    event->accept();
}
