#pragma once

#include "cvnproduct_export.h"
#include "sectionpanel.h"

#ifndef Q_MOC_RUN
#include <QMap>
#include <QPixmap>
#include <QPoint>
#endif

class GraphicsView;
class QGraphicsPixmapItem;
class QGraphicsProxyWidget;
class QHBoxLayout;
class QVBoxLayout;
class ScrollableGroupBox;

// A page that shows a picture of a product face and places the product's controls on it at
// pixel positions of the picture (its top-left corner is 0, 0 of the scene).
class CVNPRODUCT_EXPORT GraphicSectionPanel : public SectionPanel
{
    Q_OBJECT

public:
    GraphicSectionPanel(CvnProductWidgets *productWidgets, const QString &name, QWidget *parent = nullptr);

    // The base init, then the background picture at the scene origin.
    void init() override;
    virtual QString backgroundPixmapName() const;

    // Where a control's caption stands: above it, its left edges in line, or on its left, ending
    // just before it.
    enum CaptionSide { CaptionAbove, CaptionLeft };

    // Embeds the control of a row at x, y with its caption, the row's name; null when the row has
    // no control. A derived panel calls it from its init, after the base init; it sets
    // captionSides first for a row whose caption stands on the left.
    QGraphicsProxyWidget *addWidget(const int &row, const int &x, const int &y);
    // A caption for a control on the picture (a row's, or one the panel placed itself): it moves,
    // shows and goes with the control. Its label is named "caption".
    static QGraphicsProxyWidget *addCaption(QGraphicsProxyWidget *control, const QString &text,
                                            CaptionSide side = CaptionAbove);
    // The height a caption above a control takes, the gap to the control included.
    static int captionHeight(QGraphicsProxyWidget *control);
    // The part of the scene under the background picture, at the picture's size.
    QPixmap viewToPixmap() const;
    // Shortens the groove of a slider's control so that the control ends before right, as far as
    // its other parts let it; other controls stay as they are.
    static void endSliderBefore(QGraphicsProxyWidget *proxy, qreal right);

    GraphicsView *view = nullptr;
    QGraphicsPixmapItem *backgroundItem = nullptr;
    QString backgroundPixmap;
    QMap<int, QPoint> positions;
    QMap<int, QGraphicsProxyWidget *> proxies;
    QMap<int, CaptionSide> captionSides;
    // A caption shorter than the row's name, where the box around the control is narrow.
    QMap<int, QString> captionTexts;
    QMap<int, QGraphicsProxyWidget *> captions;
    QHBoxLayout *topRowLayout = nullptr;
    QVBoxLayout *pictureLayout = nullptr;
    ScrollableGroupBox *pictureBox = nullptr;
};
