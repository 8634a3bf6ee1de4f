#pragma once

#include "cvnwidget.h"
#include "cvnwidgets_export.h"

#ifndef Q_MOC_RUN
#include <QSet>
#include <QSlider>
#endif

class CvnCheckBox;
class QPushButton;

// The slider inside CvnSlider (kept in this file: its name differs from CvnSlider's only in
// case). It brackets every user change with dataChangeStarted and dataChangeFinished, so that
// a drag, a click that jumps the handle or a held key makes one undo step; it leaves the mouse
// wheel to its parent, so that a panel scrolls without changing levels. Its tick marks stay
// apart on a long range, where one a step would merge into a bar under the groove.
class CVNWIDGETS_EXPORT cvnslider : public QSlider
{
    Q_OBJECT

public:
    explicit cvnslider(QWidget *parent = nullptr);

signals:
    void dataChangeFinished();
    void dataChangeStarted();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void sliderChange(SliderChange change) override;

private:
    bool pressMovesHandle(const QMouseEvent *event) const;
    void keepTicksApart();

    bool m_mouseChange = false;
    // Keys pressed on the slider and not yet released: the key change lasts while one is held.
    QSet<int> m_heldKeys;
};

// A level row: a slider with minimum and maximum labels, a value label and a default button,
// on one row or two, optionally behind an enable check box.
class CVNWIDGETS_EXPORT CvnSlider : public CvnWidget
{
    Q_OBJECT

public:
    CvnSlider(const QString &name, const int &row, const bool &twoRows, QWidget *parent = nullptr);

    // Reports nothing.
    void setPosition(const int &position);
    int position() const;
    // A negative maximum gives 0; reports nothing.
    void setMaximum(const int &maximum);
    // A negative minimum gives 0; reports nothing (a position below it moves up to it).
    void setMinimum(const int &minimum);
    void setMinimumValueLabelText(const QString &text);
    void setMaximumValueLabelText(const QString &text);
    void setEnableWidget(CvnCheckBox *widget);

    // Position 0-100 of a fraction 0.0-1.0, truncated: a fraction held as a double sits just
    // under its hundredths (0.57 * 100 is 56.99...), so a small tolerance keeps 0.57 at 57.
    static int percentPosition(double fraction);

    void setControlVisibility(const bool &visible) override;
    void setEvenrow(const bool &even) override;

    cvnslider *slider = nullptr;
    QPushButton *defaultButton = nullptr;
    // The default button may be shown by setControlVisibility.
    bool showDefaultButton = false;

signals:
    void defaultClicked(const int &row);
    void positionChangeFinished(const int &row);
    void positionChangeStarted(const int &row);

protected slots:
    void onSliderChanged(int value);
    void onSliderChangeStarted();
    void onSliderChangeFinished();
    void onDefaultClicked();
    void onEnableChanged(int state);

protected:
    QLabel *minimumLabel = nullptr;
    QLabel *maximumLabel = nullptr;
    CvnCheckBox *enableWidget = nullptr;
};
