#include "cvnrotaryknob.h"

#include "cvnrotaryknobpixmapitem.h"

CvnRotaryKnob::CvnRotaryKnob(const QString &name, const int &row, QWidget *parent)
    : CvnKnob(name, row, new CvnRotaryKnobPixmapItem, parent)
{
}

CvnRotaryKnobPixmapItem *CvnRotaryKnob::rotaryItem() const
{
    return qobject_cast<CvnRotaryKnobPixmapItem *>(item);
}

void CvnRotaryKnob::setAngles(const QList<double> &angles)
{
    if (CvnRotaryKnobPixmapItem *knob = rotaryItem())
        knob->setAngles(angles);
}

void CvnRotaryKnob::setLedPositions(const QList<QPointF> &positions)
{
    if (CvnRotaryKnobPixmapItem *knob = rotaryItem())
        knob->setLedPositions(positions);
}

void CvnRotaryKnob::setLedPixmap(const QPixmap &pixmap)
{
    if (CvnRotaryKnobPixmapItem *knob = rotaryItem())
        knob->setLedPixmap(pixmap);
}

QGraphicsPixmapItem *CvnRotaryKnob::led() const
{
    const CvnRotaryKnobPixmapItem *knob = rotaryItem();
    return knob ? knob->led() : nullptr;
}

QStringList CvnRotaryKnob::fixedChoices() const
{
    const CvnRotaryKnobPixmapItem *knob = rotaryItem();
    return positionChoices(knob ? knob->detentCount() : 0);
}
