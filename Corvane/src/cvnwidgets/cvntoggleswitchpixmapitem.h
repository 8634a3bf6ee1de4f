#pragma once

#include "cvngraphicspixmapitem.h"
#include "cvnwidgets_export.h"

// A toggle switch lever: positions 0 and 1, and 2 for the centre of a three-position switch,
// each shown with its own picture and offset. A left click flips it.
class CVNWIDGETS_EXPORT CvnToggleSwitchPixmapItem : public CvnGraphicsPixmapItem
{
    Q_OBJECT

public:
    explicit CvnToggleSwitchPixmapItem(QGraphicsItem *parent = nullptr);

    int positionsCount() const;
    void setPositionsCount(const int &count);

    // Values outside the positions are ignored; the picture changes when the value has both
    // a picture and an offset. Pictures of the first picture's size are drawn at its offset, so
    // that the body stays put and only the lever moves; others at their own.
    void setValue(const int &value) override;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    // True when the press lies below the middle of the current picture.
    bool inLowerHalf(const QGraphicsSceneMouseEvent *event) const;

    int m_positionsCount = 2;
};
