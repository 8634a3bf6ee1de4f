#include "cvnknobpixmapitem.h"

#include <QCursor>
#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>

namespace {
const int InitialValue = 127;
// The angle of a value, taken back to a value, can land a hair below it in floating point (1 to
// 17 among others) and be truncated to the value below: the margin keeps a knob that was set,
// or dragged back to where it was, on its value.
const double RoundingMargin = 1e-6;
} // namespace

CvnKnobPixmapItem::CvnKnobPixmapItem(QGraphicsItem *parent) : CvnGraphicsPixmapItem(parent)
{
    m_value = InitialValue;
}

double CvnKnobPixmapItem::valueToRotation(const int &value) const
{
    const double scale = double(m_maxValue - m_minValue) / (m_maxAngle - m_minAngle);
    return m_minAngle + value / scale;
}

int CvnKnobPixmapItem::valueFromRotation(const double &rotation) const
{
    const double scale = double(m_maxValue - m_minValue) / (m_maxAngle - m_minAngle);
    return int((rotation - m_minAngle) * scale + RoundingMargin);
}

void CvnKnobPixmapItem::addPixmap(const QPixmap &pixmap)
{
    pixmaps.append(pixmap);
    setPixmap(pixmap);
    setTransformOriginPoint(origin());
}

void CvnKnobPixmapItem::setValue(const int &value)
{
    if (value < m_minValue || value > m_maxValue)
        return;
    setRotation(valueToRotation(value));
    m_value = value;
}

double CvnKnobPixmapItem::minAngle() const
{
    return m_minAngle;
}

void CvnKnobPixmapItem::setMinAngle(const double &angle)
{
    m_minAngle = angle;
}

double CvnKnobPixmapItem::maxAngle() const
{
    return m_maxAngle;
}

void CvnKnobPixmapItem::setMaxAngle(const double &angle)
{
    m_maxAngle = angle;
}

int CvnKnobPixmapItem::minValue() const
{
    return m_minValue;
}

void CvnKnobPixmapItem::setMinValue(const int &value)
{
    m_minValue = value;
}

int CvnKnobPixmapItem::maxValue() const
{
    return m_maxValue;
}

void CvnKnobPixmapItem::setMaxValue(const int &value)
{
    m_maxValue = value;
}

void CvnKnobPixmapItem::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    Q_UNUSED(event)
    setCursor(Qt::OpenHandCursor);
}

void CvnKnobPixmapItem::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    Q_UNUSED(event)
    unsetCursor();
}

void CvnKnobPixmapItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    setCursor(Qt::ClosedHandCursor);
    pressAngle = angleFromOrigin(event->pos());
    pressValue = m_value;
    event->accept();
}

double CvnKnobPixmapItem::dragRotation(const QGraphicsSceneMouseEvent *event) const
{
    // Item coordinates turn with the knob, so this difference is the mouse's movement minus
    // the turn already made.
    const double candidate = rotation() + (angleFromOrigin(event->pos()) - pressAngle);
    return qBound(m_minAngle, candidate, m_maxAngle);
}

void CvnKnobPixmapItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    setRotation(dragRotation(event));
    const int value = valueFromRotation(rotation());
    if (value != m_value)
        m_value = value;
    event->accept();
}

void CvnKnobPixmapItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    setCursor(Qt::OpenHandCursor);
    if (m_value != pressValue)
        emit valueChanged();
    event->accept();
}

void CvnKnobPixmapItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    setRotation(0.0);
    m_value = valueFromRotation(0.0);
    // The release that ends the double-click must not report the centring a second time.
    pressValue = m_value;
    emit valueChanged();
    event->accept();
}

void CvnKnobPixmapItem::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Plus:
        if (m_value < m_maxValue) {
            setValue(m_value + 1);
            emit valueChanged();
        }
        break;
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Minus:
        if (m_value > m_minValue) {
            setValue(m_value - 1);
            emit valueChanged();
        }
        break;
    default:
        CvnGraphicsPixmapItem::keyPressEvent(event);
        break;
    }
}
