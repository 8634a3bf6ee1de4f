/*
 * Accepts both focus events without passing them to the base handlers, which would change the
 * focus item.
 */
#include "graphicsscene.h"

#include <QFocusEvent>

GraphicsScene::GraphicsScene(QObject *parent)
    : QGraphicsScene(parent)
{
}

void GraphicsScene::focusInEvent(QFocusEvent *event)
{
    event->accept();
}

void GraphicsScene::focusOutEvent(QFocusEvent *event)
{
    event->accept();
}
