#pragma once

#include "cvngraphicspixmapitem.h"
#include "cvnwidgets_export.h"

// A knob picture that turns about its centre: the value follows the angle linearly from the
// minimum angle (minimum value) to the maximum angle (maximum value). A drag reports at most
// one change, at the release; a double-click centres it; arrow, plus and minus keys step it.
class CVNWIDGETS_EXPORT CvnKnobPixmapItem : public CvnGraphicsPixmapItem
{
    Q_OBJECT

public:
    explicit CvnKnobPixmapItem(QGraphicsItem *parent = nullptr);

    virtual double valueToRotation(const int &value) const;
    virtual int valueFromRotation(const double &rotation) const;

    // Also shows the picture and turns the knob about its centre.
    void addPixmap(const QPixmap &pixmap) override;
    // Values outside the value range are ignored.
    void setValue(const int &value) override;

    double minAngle() const;
    void setMinAngle(const double &angle);
    double maxAngle() const;
    void setMaxAngle(const double &angle);
    int minValue() const;
    void setMinValue(const int &value);
    int maxValue() const;
    void setMaxValue(const int &value);

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

    // The rotation a drag asks for: the rotation at the press plus the mouse's angular movement
    // since, kept within the angle range.
    double dragRotation(const QGraphicsSceneMouseEvent *event) const;

    double m_minAngle = -147.5;
    double m_maxAngle = 147.5;
    double pressAngle = 0.0;
    int pressValue = 0;
    int m_minValue = 0;
    int m_maxValue = 255;
};
