#pragma once

#include "cvngraphicspixmapwidget.h"
#include "cvnwidgets_export.h"

class CvnToggleSwitchPixmapItem;

// A toggle switch on a front panel (two positions, or three with a centre).
class CVNWIDGETS_EXPORT CvnToggleSwitch : public CvnGraphicsPixMapWidget
{
    Q_OBJECT

public:
    CvnToggleSwitch(const QString &name, const int &row, QWidget *parent = nullptr);

    int positionsCount() const;
    void setPositionsCount(const int &count);
    // Its positions.
    QStringList fixedChoices() const override;

protected:
    // For switches that bring an item of their own kind.
    CvnToggleSwitch(const QString &name, const int &row, CvnToggleSwitchPixmapItem *switchItem,
                    QWidget *parent);

    CvnToggleSwitchPixmapItem *switchItem() const;
};
