#pragma once

#include "cvngraphicspixmapitem.h"
#include "cvnwidgets_export.h"

// A picture that is shown for 1 and hidden for 0.
class CVNWIDGETS_EXPORT CvnShowHidePixmapItem : public CvnGraphicsPixmapItem
{
    Q_OBJECT

public:
    explicit CvnShowHidePixmapItem(QGraphicsItem *parent = nullptr);

    // Values other than 0 and 1 are ignored.
    void setValue(const int &value) override;
};
