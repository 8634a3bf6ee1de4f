#pragma once

#include "cvnknob.h"
#include "cvnwidgets_export.h"

#ifndef Q_MOC_RUN
#include <QList>
#include <QPointF>
#endif

class CvnRotaryKnobPixmapItem;
class QGraphicsPixmapItem;

// A selector knob with detents and a position LED on a front panel.
class CVNWIDGETS_EXPORT CvnRotaryKnob : public CvnKnob
{
    Q_OBJECT

public:
    CvnRotaryKnob(const QString &name, const int &row, QWidget *parent = nullptr);

    void setAngles(const QList<double> &angles);
    void setLedPositions(const QList<QPointF> &positions);
    void setLedPixmap(const QPixmap &pixmap);
    // The LED item, which the panel adds to its scene; null once the knob's item is gone.
    QGraphicsPixmapItem *led() const;
    // Its detents.
    QStringList fixedChoices() const override;

private:
    CvnRotaryKnobPixmapItem *rotaryItem() const;
};
