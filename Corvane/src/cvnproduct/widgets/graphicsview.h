#pragma once

#include "cvnproduct_export.h"

#include <QGraphicsView>

class GraphicsScene;
class QAction;

// The view of a graphic panel, with its own scene and a context menu that prints the scene.
class CVNPRODUCT_EXPORT GraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit GraphicsView(QWidget *parent = nullptr);

    GraphicsScene *graphicsScene = nullptr;
    QAction *printAction = nullptr;

public slots:
    // Shows the menu at a position in view coordinates and waits until it closes.
    void contextMenu(const QPoint &position);
    // Prints the whole scene on the whole page, aspect ratio kept; nothing when cancelled.
    void printScene();
};
