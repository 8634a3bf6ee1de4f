#include "cvntoggleswitchpixmapitem.h"

#include <QGraphicsSceneMouseEvent>

namespace {
const int Up = 0;
const int Down = 1;
const int Centre = 2;
} // namespace

CvnToggleSwitchPixmapItem::CvnToggleSwitchPixmapItem(QGraphicsItem *parent)
    : CvnGraphicsPixmapItem(parent)
{
}

int CvnToggleSwitchPixmapItem::positionsCount() const
{
    return m_positionsCount;
}

void CvnToggleSwitchPixmapItem::setPositionsCount(const int &count)
{
    m_positionsCount = count;
}

void CvnToggleSwitchPixmapItem::setValue(const int &value)
{
    if (value < 0 || value >= m_positionsCount)
        return;
    m_value = value;
    if (value < pixmaps.size() && value < offsets.size()) {
        setPixmap(pixmaps.at(value));
        setOffset(offsets.at(value));
    }
}

bool CvnToggleSwitchPixmapItem::inLowerHalf(const QGraphicsSceneMouseEvent *event) const
{
    return event->pos().y() > pixmap().height() / 2;
}

void CvnToggleSwitchPixmapItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        const bool twoPositions = m_positionsCount == 2;
        int next = -1;
        switch (m_value) {
        case Down:
            next = twoPositions ? Up : Centre;
            break;
        case Centre:
            next = inLowerHalf(event) ? Down : Up;
            break;
        case Up:
            next = twoPositions ? Down : Centre;
            break;
        default:
            break;
        }
        if (next >= 0) {
            setValue(next);
            emit valueChanged();
        }
    }
    CvnGraphicsPixmapItem::mousePressEvent(event);
}
