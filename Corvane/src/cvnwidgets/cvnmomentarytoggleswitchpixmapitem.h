#pragma once

#include "cvntoggleswitchpixmapitem.h"
#include "cvnwidgets_export.h"

// A spring-loaded switch: 0 (upper half) or 1 (lower half) while the left button is held,
// back to the centre 2 on release once the owner has set three positions.
class CVNWIDGETS_EXPORT CvnMomentaryToggleSwitchPixmapItem : public CvnToggleSwitchPixmapItem
{
    Q_OBJECT

public:
    explicit CvnMomentaryToggleSwitchPixmapItem(QGraphicsItem *parent = nullptr);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
};
