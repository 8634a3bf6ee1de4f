#include "graphicsectionpanel.h"

#include "cvnslider.h"
#include "cvnwidget.h"
#include "graphicsscene.h"
#include "graphicsview.h"
#include "logger.h"
#include "scrollablegroupbox.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <QtMath>

namespace {

const int TopRowLeftMargin = 10;
const int TopRowSpacing = 2;

} // namespace

GraphicSectionPanel::GraphicSectionPanel(CvnProductWidgets *productWidgets, const QString &name, QWidget *parent)
    : SectionPanel(productWidgets, name, parent)
{
    view = new GraphicsView(this);
    topRowLayout = new QHBoxLayout;
    view->setObjectName(QStringLiteral("graphicsview"));
    view->viewport()->setMouseTracking(true);
    topRowLayout->setContentsMargins(TopRowLeftMargin, 0, 0, 0);
    topRowLayout->setSpacing(TopRowSpacing);
    pictureLayout = vboxFactory();
    pictureLayout->addLayout(topRowLayout, 0);
    pictureLayout->addWidget(view, 1);
    pictureLayout->addStretch(0);
    pictureBox = new ScrollableGroupBox(this, QString(), pictureLayout);
    mainLayout->addWidget(pictureBox, 1);
}

void GraphicSectionPanel::init()
{
    SectionPanel::init();
    // A missing picture gives an empty item: the panel still shows its controls.
    backgroundItem = view->graphicsScene->addPixmap(QPixmap(backgroundPixmapName()));
    backgroundItem->setPos(0, 0);
    backgroundItem->setZValue(0);
}

QString GraphicSectionPanel::backgroundPixmapName() const
{
    return backgroundPixmap;
}

QGraphicsProxyWidget *GraphicSectionPanel::addWidget(const int &row, const int &x, const int &y)
{
    positions[row] = QPoint(x, y);
    CvnWidget *control = widget(row);
    if (!control) {
        LOG_WARNING() << "GraphicSectionPanel::addWidget No control for row:" << row;
        return nullptr;
    }
    if (auto *nameLabel = control->findChild<QLabel *>(QStringLiteral("namelabel"), Qt::FindDirectChildrenOnly))
        nameLabel->hide();
    // A control lives in one proxy at a time: a second placement moves it to the new proxy.
    if (QGraphicsProxyWidget *earlier = proxies.value(row)) {
        if (earlier->widget() == control)
            earlier->setWidget(nullptr);
    }
    // As wide as its parts need, not a default width: a place on the picture is room for what
    // the control shows. It grows with its texts.
    control->resize(control->sizeHint());
    auto *proxy = new QGraphicsProxyWidget;
    proxy->setWidget(control);
    view->graphicsScene->addItem(proxy);
    proxy->setPos(positions[row]);
    if (proxies.contains(row))
        LOG_DEBUG() << "***WARNING GraphicSectionPanel::addWidget Duplicate Row:" << row;
    proxies[row] = proxy;
    return proxy;
}

void GraphicSectionPanel::endSliderBefore(QGraphicsProxyWidget *proxy, qreal right)
{
    auto *level = proxy ? qobject_cast<CvnSlider *>(proxy->widget()) : nullptr;
    const int over = level ? qCeil(proxy->x() + proxy->size().width() - right) : 0;
    if (over <= 0)
        return;
    level->slider->setFixedWidth(qMax(0, level->slider->width() - over));
    // The row's least width follows the groove now, not at the next layout pass.
    level->layout()->activate();
    proxy->resize(qMax(proxy->size().width() - over, qreal(level->minimumSizeHint().width())), proxy->size().height());
}

QPixmap GraphicSectionPanel::viewToPixmap() const
{
    if (!backgroundItem)
        return QPixmap();
    const QSize size = backgroundItem->pixmap().size();
    if (size.isEmpty())
        return QPixmap();
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    view->graphicsScene->render(&painter, QRectF(picture.rect()), backgroundItem->sceneBoundingRect(),
                                Qt::KeepAspectRatio);
    painter.end();
    return picture;
}
