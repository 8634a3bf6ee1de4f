#include "cvnmomentarytoggleswitchpixmapitem.h"

#include <QGraphicsSceneMouseEvent>

namespace {
const int Up = 0;
const int Down = 1;
const int Centre = 2;
} // namespace

CvnMomentaryToggleSwitchPixmapItem::CvnMomentaryToggleSwitchPixmapItem(QGraphicsItem *parent)
    : CvnToggleSwitchPixmapItem(parent)
{
}

void CvnMomentaryToggleSwitchPixmapItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    setValue(inLowerHalf(event) ? Down : Up);
    emit valueChanged();
    // Taken, so that the release comes back here.
    event->accept();
}

void CvnMomentaryToggleSwitchPixmapItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_value != Centre) {
        setValue(Centre);
        emit valueChanged();
    }
    CvnToggleSwitchPixmapItem::mouseReleaseEvent(event);
}
