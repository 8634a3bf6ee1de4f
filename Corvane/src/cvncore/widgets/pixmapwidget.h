#pragma once

#include "cvncore_export.h"

#ifndef Q_MOC_RUN
#include <QWidget>
#endif

class QAction;
class QLabel;
class QScrollArea;
class QVBoxLayout;

// One picture in a scroll area, with zoom in, zoom out and fit (also on every resize).
class CVNCORE_EXPORT PixMapWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PixMapWidget(QWidget *parent = nullptr);

    // A file path or a resource name; the format is taken from the content. The picture is
    // decoded when the widget is first shown or fitted: a page never opened costs nothing.
    void setPixMapName(const QString &name);

protected slots:
    void contextMenu(const QPoint &point);
    void zoomAll();
    void zoomIn();
    void zoomOut();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void scaleImage(double factor);
    QSize pixmapSize();
    void loadPixmap();

    QString m_pixMapName;
    QAction *m_zoomAllAct = nullptr;
    QAction *m_zoomInAct = nullptr;
    QAction *m_zoomOutAct = nullptr;
    QLabel *m_imageLabel = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    double m_scaleFactor = 1.0;
    // Named, not decoded yet.
    bool m_pixmapDue = false;
    QVBoxLayout *m_layout = nullptr;
};
