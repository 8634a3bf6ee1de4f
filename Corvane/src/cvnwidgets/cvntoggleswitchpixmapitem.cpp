#include "cvntoggleswitchpixmapitem.h"

#include <QGraphicsSceneMouseEvent>

namespace {
const int ToggleUp = 0;
const int ToggleDown = 1;
const int ToggleCentre = 2;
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
        // Pictures drawn in one frame hold the switch's body at one place: only the lever moves.
        // A picture of another size is placed by its own offset.
        const bool sameFrame = pixmaps.at(value).size() == pixmaps.first().size();
        setOffset(sameFrame ? offsets.first() : offsets.at(value));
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
        case ToggleDown:
            next = twoPositions ? ToggleUp : ToggleCentre;
            break;
        case ToggleCentre:
            next = inLowerHalf(event) ? ToggleDown : ToggleUp;
            break;
        case ToggleUp:
            next = twoPositions ? ToggleDown : ToggleCentre;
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
