#pragma once

#include "cvnproduct_export.h"

#ifndef Q_MOC_RUN
#include <QGraphicsScene>
#endif

// The scene of a graphic panel. It keeps its focus item when the view gains or loses the focus:
// a legend list or a control embedded in the picture stays as the user left it.
class CVNPRODUCT_EXPORT GraphicsScene : public QGraphicsScene
{
public:
    explicit GraphicsScene(QObject *parent = nullptr);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};
