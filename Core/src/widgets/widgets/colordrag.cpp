/*
 * Fills one square swatch, sized like the style's button icons, and uses it both as the drag
 * picture and as the image data.
 */
#include "colordrag.h"

#include <QColor>
#include <QMimeData>
#include <QPixmap>
#include <QStyle>
#include <QWidget>

ColorDrag::ColorDrag(QWidget *source, const QColor &color, const QString &name) : QDrag(source)
{
    const int side = source->style()->pixelMetric(QStyle::PM_ButtonIconSize);
    QPixmap swatch(side, side);
    swatch.fill(color);
    setPixmap(swatch);

    auto *mime = new QMimeData;
    mime->setColorData(color);
    mime->setText(name);
    mime->setImageData(swatch.toImage());
    // The drag takes ownership of the mime data.
    setMimeData(mime);
}
