#pragma once

#include "vawidgets_export.h"

#ifndef Q_MOC_RUN
#include <QDrag>
#endif

class QColor;

// Carries one colour: as colour data, as its name in plain text and as a swatch image.
class VAWIDGETS_EXPORT ColorDrag : public QDrag
{
public:
    ColorDrag(QWidget *source, const QColor &color, const QString &name);
};
