/*
 * Shows either a picture or a text in one label inside a scroll area. Zooming resizes the label,
 * which stretches its pixmap, and scaleFactor holds the total scale against the pixmap's own size.
 * A new picture starts again at 1.0.
 */
#include "vimageviewwidget.h"

#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QResizeEvent>
#include <QScrollBar>

#include <cmath>

namespace {

// The two factors cancel out: 1.25 * 0.8 = 1, so zooming in and then out restores the scale.
constexpr double ZoomInFactor = 1.25;
constexpr double ZoomOutFactor = 0.8;

} // namespace

VImageViewWidget::VImageViewWidget(QWidget *parent)
    : QScrollArea(parent)
{
    imageLabel = new QLabel(this);
    imageLabel->setMouseTracking(true);
    imageLabel->setBackgroundRole(QPalette::Base);
    imageLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    imageLabel->setScaledContents(true);
    setBackgroundRole(QPalette::Dark);
    setWidget(imageLabel);
}

void VImageViewWidget::setImage(const QImage &newImage)
{
    imageLabel->setWordWrap(false);
    image = newImage;
    scaleFactor = 1.0;
    imageLabel->setPixmap(QPixmap::fromImage(image));
    imageLabel->adjustSize();
}

void VImageViewWidget::showText(const QString &text)
{
    // The picture the view last had stays its image: its owner clears that before a new one.
    imageLabel->clear();
    imageLabel->setWordWrap(true);
    imageLabel->setAlignment(Qt::AlignCenter);
    imageLabel->setText(text);
    fitText();
}

void VImageViewWidget::fitText()
{
    // Only text follows the view's size; a picture keeps its zoomed size.
    if (!hasPicture() && !imageLabel->text().isEmpty())
        imageLabel->resize(viewport()->size());
}

void VImageViewWidget::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    fitText();
}

bool VImageViewWidget::loadFile(const QString &fileName)
{
    QImageReader reader(fileName);
    reader.setAutoTransform(true);
    const QImage picture = reader.read();
    // On failure the view keeps what it showed before.
    if (picture.isNull())
        return false;
    setImage(picture);
    return true;
}

void VImageViewWidget::clear()
{
    imageLabel->clear();
    image = QImage();
}

bool VImageViewWidget::hasPicture() const
{
    // Asks the label, not image, because image stays set while a text is shown.
    return !imageLabel->pixmap(Qt::ReturnByValue).isNull();
}

void VImageViewWidget::scaleImage(double factor)
{
    scaleFactor *= factor;
    const QSize size = imageLabel->pixmap(Qt::ReturnByValue).size();
    // Computed from the pixmap's size, so rounding does not build up over repeated zooms.
    imageLabel->resize(int(std::round(size.width() * scaleFactor)), int(std::round(size.height() * scaleFactor)));
    adjustScrollBar(horizontalScrollBar(), factor);
    adjustScrollBar(verticalScrollBar(), factor);
}

// With factor 1.25, value 200 and page step 400, the new value is 250 + 50 = 300; the centre moves
// from 400 to 500, which is 400 * 1.25.
void VImageViewWidget::adjustScrollBar(QScrollBar *scrollBar, double factor)
{
    // Keeps the point at the centre of the view at the centre.
    scrollBar->setValue(int(factor * scrollBar->value() + ((factor - 1) * scrollBar->pageStep() / 2)));
}

void VImageViewWidget::zoomIn()
{
    if (!hasPicture())
        return;
    scaleImage(ZoomInFactor);
    fitMode = false;
}

void VImageViewWidget::zoomOut()
{
    if (!hasPicture())
        return;
    scaleImage(ZoomOutFactor);
    fitMode = false;
}

void VImageViewWidget::fitToWindow()
{
    if (!hasPicture())
        return;
    const QSize picture = imageLabel->pixmap(Qt::ReturnByValue).size();
    const double pw = picture.width();
    const double ph = picture.height();
    const double w = width();
    const double h = height();
    // A 400x300 picture in an 800x500 view would be 600 high at full width, so height decides: 500
    // / 300. Dividing by scaleFactor below turns this total scale into a step.
    const double target = ph / pw * w > h ? h / ph : w / pw;
    scaleImage(target / scaleFactor);
    fitMode = true;
}
