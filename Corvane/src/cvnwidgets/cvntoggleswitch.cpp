#include "cvntoggleswitch.h"

#include "cvntoggleswitchpixmapitem.h"

CvnToggleSwitch::CvnToggleSwitch(const QString &name, const int &row, QWidget *parent)
    : CvnToggleSwitch(name, row, new CvnToggleSwitchPixmapItem, parent)
{
}

CvnToggleSwitch::CvnToggleSwitch(const QString &name, const int &row,
                                 CvnToggleSwitchPixmapItem *switchItem, QWidget *parent)
    : CvnGraphicsPixMapWidget(name, row, parent)
{
    setItem(switchItem);
}

CvnToggleSwitchPixmapItem *CvnToggleSwitch::switchItem() const
{
    return qobject_cast<CvnToggleSwitchPixmapItem *>(item);
}

int CvnToggleSwitch::positionsCount() const
{
    const CvnToggleSwitchPixmapItem *lever = switchItem();
    return lever ? lever->positionsCount() : 0;
}

void CvnToggleSwitch::setPositionsCount(const int &count)
{
    if (CvnToggleSwitchPixmapItem *lever = switchItem())
        lever->setPositionsCount(count);
}

QStringList CvnToggleSwitch::fixedChoices() const
{
    return positionChoices(positionsCount());
}
