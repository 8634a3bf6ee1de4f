/*
 * Shows a scene shrunk to fit the view and prints it from a context menu. Resizing, showing and a
 * changed scene rectangle all lead to fitScene, which works out the scale afresh. A context menu
 * request opens the menu, whose action leads to printScene.
 */
#include "graphicsview.h"

#include "graphicsscene.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

GraphicsView::GraphicsView(QWidget *parent)
    : QGraphicsView(parent)
{
    setContextMenuPolicy(Qt::CustomContextMenu);
    setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    setMouseTracking(false);
    graphicsScene = new GraphicsScene(this);
    setScene(graphicsScene);
    connect(graphicsScene, &QGraphicsScene::sceneRectChanged, this, &GraphicsView::fitScene);
    printAction = new QAction(tr("Print..."), this);
    connect(printAction, &QAction::triggered, this, &GraphicsView::printScene);
    connect(this, &QWidget::customContextMenuRequested, this, &GraphicsView::contextMenu);
}

void GraphicsView::fitScene()
{
    const QRectF whole = sceneRect();
    // The room without scroll bars: once fitted the scene needs none.
    const QSize room = maximumViewportSize();
    // An empty scene could divide by zero below, and an empty viewport would give a negative
    // scale.
    if (whole.isEmpty() || room.isEmpty())
        return;
    // A pixel kept spare: rounding must not bring the scroll bars back.
    const qreal scale =
        qMin(1.0, qMin((room.width() - 1) / whole.width(), (room.height() - 1) / whole.height()));
    // Replaces the earlier transform, so repeated calls do not add up. A 1000 by 500 scene in a
    // 501 by 401 room gets min(1, 0.5, 0.8) = 0.5.
    setTransform(QTransform::fromScale(scale, scale));
}

void GraphicsView::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    fitScene();
}

void GraphicsView::showEvent(QShowEvent *event)
{
    QGraphicsView::showEvent(event);
    fitScene();
}

void GraphicsView::contextMenu(const QPoint &position)
{
    QMenu menu(this);
    menu.addAction(printAction);
    menu.exec(mapToGlobal(position));
}

void GraphicsView::printScene()
{
    QPrinter printer(QPrinter::ScreenResolution);
    QPrintDialog dialog(&printer);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QPainter painter(&printer);
    painter.setRenderHint(QPainter::Antialiasing);
    graphicsScene->render(&painter, QRectF(), QRectF(), Qt::KeepAspectRatio);
}
