#include "cvngraphicspixmapwidget.h"

#include "cvngraphicspixmapitem.h"

#include <QLabel>

CvnGraphicsPixMapWidget::CvnGraphicsPixMapWidget(const QString &name, const int &row, QWidget *parent)
    : CvnWidget(name, row, parent)
{
    nameLabel->hide();
    valueLabel->hide();
}

void CvnGraphicsPixMapWidget::setItem(CvnGraphicsPixmapItem *newItem)
{
    item = newItem;
    connect(item, &CvnGraphicsPixmapItem::valueChanged, this, &CvnWidget::emitValueChanged);
}

int CvnGraphicsPixMapWidget::value() const
{
    return item ? item->value() : 0;
}

void CvnGraphicsPixMapWidget::setValue(const int &value)
{
    if (item)
        item->setValue(value);
}

void CvnGraphicsPixMapWidget::setPos(const QPointF &position)
{
    if (item)
        item->setPos(position);
}

QPointF CvnGraphicsPixMapWidget::pos() const
{
    return item ? item->pos() : QPointF();
}

void CvnGraphicsPixMapWidget::addPixmap(const QPixmap &pixmap)
{
    if (item)
        item->addPixmap(pixmap);
}

void CvnGraphicsPixMapWidget::addOffset(const QPointF &offset)
{
    if (item)
        item->addOffset(offset);
}
