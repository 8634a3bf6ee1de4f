/*
 * Shows a picture in a label inside a scroll area and zooms by resizing the label. setPixMapName()
 * notes the name, and loadPixmap() decodes the picture once it is shown or its size is needed.
 * zoomAll() computes m_scaleFactor from the free space, zoomIn() and zoomOut() multiply it, and
 * scaleImage() turns it into the label's size.
 */
#include "pixmapwidget.h"

#include "vwidgets.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace {
// The two factors almost cancel out: 1.1111 * 0.9 = 0.99999, so one step in and one step out end
// at nearly the same size.
const double ZoomInFactor = 1.1111;
const double ZoomOutFactor = 0.9;
}

PixMapWidget::PixMapWidget(QWidget *parent) : QWidget(parent)
{
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &PixMapWidget::contextMenu);

    m_zoomInAct =
        new QAction(VWidgets::fileIcon(QStringLiteral(":/icons/zoomin")), tr("Zoom In (+)"), this);
    connect(m_zoomInAct, &QAction::triggered, this, &PixMapWidget::zoomIn);
    m_zoomOutAct = new QAction(VWidgets::fileIcon(QStringLiteral(":/icons/zoomout")),
                               tr("Zoom Out (-)"), this);
    connect(m_zoomOutAct, &QAction::triggered, this, &PixMapWidget::zoomOut);
    m_zoomAllAct = new QAction(VWidgets::fileIcon(QStringLiteral(":/icons/zoomfit")),
                               tr("Zoom All (Ctrl +)"), this);
    connect(m_zoomAllAct, &QAction::triggered, this, &PixMapWidget::zoomAll);

    m_imageLabel = new QLabel(this);
    m_imageLabel->setObjectName(QStringLiteral("imageLabel"));
    m_imageLabel->setAlignment(Qt::AlignCenter);
    m_imageLabel->setBackgroundRole(QPalette::Base);
    m_imageLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    // The label stretches the pixmap to its own size, which is what makes resizing the label a
    // zoom.
    m_imageLabel->setScaledContents(true);

    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("imageScrollArea"));
    m_scrollArea->setBackgroundRole(QPalette::Dark);
    m_scrollArea->setWidget(m_imageLabel);

    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_scrollArea, 1);
}

void PixMapWidget::setPixMapName(const QString &name)
{
    m_pixMapName = name;
    m_imageLabel->clear();
    // A visible widget gets no further show event, so the picture is loaded right here; a hidden
    // one waits for showEvent() or pixmapSize().
    m_pixmapDue = true;
    if (isVisible())
        loadPixmap();
}

void PixMapWidget::loadPixmap()
{
    if (!m_pixmapDue)
        return;
    // Cleared before decoding, so a name that gives no picture is not tried again on each size
    // query.
    m_pixmapDue = false;
    m_imageLabel->setPixmap(QPixmap(m_pixMapName));
}

void PixMapWidget::contextMenu(const QPoint &point)
{
    QMenu menu(this);
    menu.addAction(m_zoomInAct);
    menu.addAction(m_zoomOutAct);
    menu.addAction(m_zoomAllAct);
    // The point arrives in this widget's coordinates, while exec() wants screen coordinates.
    menu.exec(mapToGlobal(point));
}

void PixMapWidget::zoomAll()
{
    const QSize picture = pixmapSize();
    // Nothing to fit without a picture; the factor stays as it is.
    if (picture.isEmpty())
        return;
    m_imageLabel->adjustSize();
    const QRect area = m_scrollArea->contentsRect();
    // The smaller ratio makes both sides fit. An area of 400 x 300 and a picture of 800 x 400 give
    // 0.5 and 0.75; 0.5 is taken and the label becomes 400 x 200.
    m_scaleFactor = std::min(double(area.width()) / picture.width(),
                             double(area.height()) / picture.height());
    // The factor is already absolute here; 1.0 just applies it.
    scaleImage(1.0);
}

void PixMapWidget::zoomIn()
{
    scaleImage(ZoomInFactor);
}

void PixMapWidget::zoomOut()
{
    scaleImage(ZoomOutFactor);
}

void PixMapWidget::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Plus) {
        if (event->modifiers() & Qt::ControlModifier)
            zoomAll();
        else
            zoomIn();
    } else if (event->key() == Qt::Key_Minus) {
        zoomOut();
    } else {
        // Other keys are left to the parent widget.
        event->ignore();
    }
}

void PixMapWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Each resize fits the picture again and so discards a zoom chosen by the user.
    zoomAll();
}

void PixMapWidget::showEvent(QShowEvent *event)
{
    loadPixmap();
    QWidget::showEvent(event);
}

void PixMapWidget::scaleImage(double factor)
{
    // Zoom steps add up here, relative to the picture's own size and not to the label's present
    // one.
    m_scaleFactor *= factor;
    const QSize picture = pixmapSize();
    // Adding 0.5 before floor() rounds to the nearest pixel: a width of 333 at 0.9 is 299.7 and
    // becomes 300.
    m_imageLabel->resize(int(std::floor(picture.width() * m_scaleFactor + 0.5)),
                         int(std::floor(picture.height() * m_scaleFactor + 0.5)));
}

QSize PixMapWidget::pixmapSize()
{
    // Makes sure a picture still due is decoded before its size is read; without a picture the
    // size is empty.
    loadPixmap();
    return m_imageLabel->pixmap(Qt::ReturnByValue).size();
}
