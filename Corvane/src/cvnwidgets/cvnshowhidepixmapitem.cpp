#include "cvnshowhidepixmapitem.h"

CvnShowHidePixmapItem::CvnShowHidePixmapItem(QGraphicsItem *parent) : CvnGraphicsPixmapItem(parent)
{
}

void CvnShowHidePixmapItem::setValue(const int &value)
{
    if (value != 0 && value != 1)
        return;
    m_value = value;
    setVisible(value == 1);
}
