#pragma once

#include "vawidgets_export.h"
#include "vprivatable.h"

#ifndef Q_MOC_RUN
#include <QColor>
#include <QWidget>
#endif

// A foreground/background colour pair drawn as two overlapping squares on button bevels. A click
// on a square opens the colour dialog for it; colours can be dropped on a square (colour data or
// a colour name as text) and, when enabled, dragged out of one.
class VAWIDGETS_EXPORT VColourPicker : public QWidget, public VPrivatable
{
    Q_OBJECT
    Q_PROPERTY(QColor fgColor READ fgColor WRITE setFgColor)
    Q_PROPERTY(QColor bgColor READ bgColor WRITE setBgColor)
    Q_PROPERTY(bool active READ isActive WRITE setActive)
    Q_PROPERTY(bool dragEnabled READ dragEnabled WRITE setDragEnabled)

public:
    explicit VColourPicker(QWidget *parent = nullptr);

    QColor fgColor() const;
    QColor bgColor() const;
    bool isActive() const;
    bool dragEnabled() const;
    void setDragEnabled(bool enabled);

    QRect fgRect() const;
    QRect bgRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void fgChanged(QColor color);
    void bgChanged(QColor color);
    void fgClicked();
    void bgClicked();
    void fgPressed();
    void bgPressed();

public slots:
    void setFgColor(const QColor &color);
    void setBgColor(const QColor &color);
    void switchColors();
    void setActive(bool active);

protected:
    virtual void paintSection(QPainter *painter, const QRect &rect, const QColor &color);

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    class Private;
    Private *d() const;
};
