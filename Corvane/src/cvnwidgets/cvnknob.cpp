#include "cvnknob.h"

#include "cvnknobpixmapitem.h"

CvnKnob::CvnKnob(const QString &name, const int &row, QWidget *parent)
    : CvnKnob(name, row, new CvnKnobPixmapItem, parent)
{
}

CvnKnob::CvnKnob(const QString &name, const int &row, CvnKnobPixmapItem *knobItem, QWidget *parent)
    : CvnGraphicsPixMapWidget(name, row, parent)
{
    setItem(knobItem);
}

CvnKnobPixmapItem *CvnKnob::knobItem() const
{
    return qobject_cast<CvnKnobPixmapItem *>(item);
}

double CvnKnob::minAngle() const
{
    const CvnKnobPixmapItem *knob = knobItem();
    return knob ? knob->minAngle() : 0.0;
}

void CvnKnob::setMinAngle(const double &angle)
{
    if (CvnKnobPixmapItem *knob = knobItem())
        knob->setMinAngle(angle);
}

double CvnKnob::maxAngle() const
{
    const CvnKnobPixmapItem *knob = knobItem();
    return knob ? knob->maxAngle() : 0.0;
}

void CvnKnob::setMaxAngle(const double &angle)
{
    if (CvnKnobPixmapItem *knob = knobItem())
        knob->setMaxAngle(angle);
}

int CvnKnob::minValue() const
{
    const CvnKnobPixmapItem *knob = knobItem();
    return knob ? knob->minValue() : 0;
}

void CvnKnob::setMinValue(const int &value)
{
    if (CvnKnobPixmapItem *knob = knobItem())
        knob->setMinValue(value);
}

int CvnKnob::maxValue() const
{
    const CvnKnobPixmapItem *knob = knobItem();
    return knob ? knob->maxValue() : 0;
}

void CvnKnob::setMaxValue(const int &value)
{
    if (CvnKnobPixmapItem *knob = knobItem())
        knob->setMaxValue(value);
}

QStringList CvnKnob::fixedChoices() const
{
    QStringList texts;
    if (!item)
        return texts;
    for (int value = minValue(); value <= maxValue(); ++value)
        texts << QString::number(value);
    return texts;
}
