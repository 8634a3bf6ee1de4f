#pragma once

#include "cvnproduct_export.h"

#ifndef Q_MOC_RUN
#include <QGraphicsView>
#endif

class GraphicsScene;
class QAction;

// The view of a graphic panel, with its own scene and a context menu that prints the scene. The
// whole scene shows: where the view is smaller than the scene, the scene is drawn smaller.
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
    // Scales the scene down to the room the view has, never up.
    void fitScene();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
};
