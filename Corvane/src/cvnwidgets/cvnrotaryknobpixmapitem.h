#pragma once

#include "cvnknobpixmapitem.h"
#include "cvnwidgets_export.h"

#ifndef Q_MOC_RUN
#include <QGraphicsPixmapItem>
#endif

// A knob with detents: position n sits at angles[n] and lights the LED picture at
// ledPositions[n]. A drag snaps from detent to detent.
class CVNWIDGETS_EXPORT CvnRotaryKnobPixmapItem : public CvnKnobPixmapItem
{
    Q_OBJECT

public:
    explicit CvnRotaryKnobPixmapItem(QGraphicsItem *parent = nullptr);

    // Ascending detent angles; the first and last become the angle range. At least one.
    void setAngles(const QList<double> &angles);
    int detentCount() const { return angles.size(); }
    void setLedPositions(const QList<QPointF> &positions);
    void setLedPixmap(const QPixmap &pixmap);
    // The LED picture item, without a parent: the panel adds it to its scene.
    QGraphicsPixmapItem *led() const;

    // The detent angle of a position, 0 for no position.
    double valueToRotation(const int &value) const override;
    // The detent at or above the rotation (between two detents the higher one).
    int valueFromRotation(const double &rotation) const override;
    // Positions outside the detents are ignored.
    void setValue(const int &value) override;

protected:
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;

    QList<double> angles;
    QList<QPointF> ledPositions;
    QGraphicsPixmapItem *m_led = nullptr;
};
