#pragma once

#include "cvngraphicspixmapwidget.h"
#include "cvnwidgets_export.h"

class CvnKnobPixmapItem;

// A level knob on a front panel.
class CVNWIDGETS_EXPORT CvnKnob : public CvnGraphicsPixMapWidget
{
    Q_OBJECT

public:
    CvnKnob(const QString &name, const int &row, QWidget *parent = nullptr);

    double minAngle() const;
    void setMinAngle(const double &angle);
    double maxAngle() const;
    void setMaxAngle(const double &angle);
    int minValue() const;
    void setMinValue(const int &value);
    int maxValue() const;
    void setMaxValue(const int &value);
    // The whole numbers from its minimum to its maximum value; none once its item is gone.
    QStringList fixedChoices() const override;

protected:
    // For knobs that bring an item of their own kind.
    CvnKnob(const QString &name, const int &row, CvnKnobPixmapItem *knobItem, QWidget *parent);

    CvnKnobPixmapItem *knobItem() const;
};
