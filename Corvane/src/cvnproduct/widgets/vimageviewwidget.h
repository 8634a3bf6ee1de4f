#pragma once

#include "cvnproduct_export.h"

#ifndef Q_MOC_RUN
#include <QImage>
#include <QScrollArea>
#endif

class QLabel;
class QScrollBar;

// A picture in a scroll area, zoomed in steps or fitted to the window.
class CVNPRODUCT_EXPORT VImageViewWidget : public QScrollArea
{
    Q_OBJECT

public:
    explicit VImageViewWidget(QWidget *parent = nullptr);

    void setImage(const QImage &newImage);
    // A text across the view in place of the picture shown (why there is none), wrapped and
    // centred; image keeps what it held.
    void showText(const QString &text);
    bool loadFile(const QString &fileName);
    void scaleImage(double factor);
    static void adjustScrollBar(QScrollBar *scrollBar, double factor);

    QImage image;
    QLabel *imageLabel = nullptr;
    double scaleFactor = 1.0;
    bool fitMode = true;

public slots:
    void clear();
    void fitToWindow();
    void zoomIn();
    void zoomOut();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    bool hasPicture() const;
    // The text fills the view whatever its size.
    void fitText();
};
