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
    printAction = new QAction(tr("Print..."), this);
    connect(printAction, &QAction::triggered, this, &GraphicsView::printScene);
    connect(this, &QWidget::customContextMenuRequested, this, &GraphicsView::contextMenu);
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
