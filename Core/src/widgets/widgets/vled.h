#pragma once

#include "vawidgets_export.h"
#include "vprivatable.h"

#ifndef Q_MOC_RUN
#include <QColor>
#include <QWidget>
#endif

// A small indicator lamp: round or rectangular, lit in its colour when checked; it can blink
// with a period, flash once, and report left clicks.
class VAWIDGETS_EXPORT VLed : public QWidget, public VPrivatable
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(bool checked READ isChecked WRITE setChecked)
    Q_PROPERTY(Shape shape READ shape WRITE setShape)
    Q_PROPERTY(int frameWidth READ frameWidth WRITE setFrameWidth)
    Q_PROPERTY(bool animated READ isAnimated WRITE setAnimated)
    Q_PROPERTY(int period READ period WRITE setPeriod)

public:
    enum Shape { Circular = 0, RectangularSunken = 1, RectangularRaised = 2, RectangularPlain = 3 };
    Q_ENUM(Shape)

    explicit VLed(QWidget *parent = nullptr);
    VLed(const QColor &color, Shape shape, QWidget *parent = nullptr);

    QColor color() const;
    bool isChecked() const;
    Shape shape() const;
    int frameWidth() const;
    bool isAnimated() const;
    int period() const;

    QSize sizeHint() const override;
    int heightForWidth(int width) const override;

signals:
    void colorChanged(QColor color);
    void toggled(bool checked);
    void clicked();

public slots:
    void setColor(QColor c);
    void setChecked(bool checked);
    void setShape(Shape shape);
    void toggle();
    void setFrameWidth(int width);
    void setAnimated(bool on);
    void setPeriod(int msec);
    void blink();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    class Private;
    Private *d() const;
    void paintCircle(QPainter &painter, const QColor &fill);
    void paintRectangle(QPainter &painter, const QColor &fill);
};
