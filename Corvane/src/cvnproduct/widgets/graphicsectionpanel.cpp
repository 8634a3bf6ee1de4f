#include "graphicsectionpanel.h"

#include "cvnmodel.h"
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
// Between a caption and its control.
const int CaptionGap = 2;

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
        delete captions.take(row);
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
    // The row's name says what the control sets: the picture's boxes only say where it acts.
    QString name = captionTexts.value(row);
    if (name.isEmpty() && model())
        name = model()->data(model()->index(row, CvnModel::NameColumn), Qt::DisplayRole).toString();
    if (name.isEmpty())
        name = control->nameLabelText();
    captions[row] = addCaption(proxy, name, captionSides.value(row, CaptionAbove));
    return proxy;
}

QGraphicsProxyWidget *GraphicSectionPanel::addCaption(QGraphicsProxyWidget *control, const QString &text,
                                                      CaptionSide side)
{
    if (!control)
        return nullptr;
    auto *label = new QLabel(text);
    label->setObjectName(QStringLiteral("caption"));
    label->setAttribute(Qt::WA_TranslucentBackground);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->resize(label->sizeHint());
    // A child of the control's item: it moves, shows and leaves the scene with it.
    auto *caption = new QGraphicsProxyWidget(control);
    caption->setWidget(label);
    const auto place = [caption, control, side] {
        const QSizeF size = caption->size();
        if (side == CaptionLeft)
            caption->setPos(-size.width() - CaptionGap, (control->size().height() - size.height()) / 2);
        else
            caption->setPos(0, -size.height() - CaptionGap);
    };
    place();
    QObject::connect(control, &QGraphicsWidget::geometryChanged, caption, place);
    return caption;
}

int GraphicSectionPanel::captionHeight(QGraphicsProxyWidget *control)
{
    const QList<QGraphicsItem *> children = control ? control->childItems() : QList<QGraphicsItem *>();
    for (QGraphicsItem *child : children) {
        auto *caption = qgraphicsitem_cast<QGraphicsProxyWidget *>(child);
        if (caption && caption->widget() && caption->widget()->objectName() == QLatin1String("caption"))
            return qCeil(caption->size().height()) + CaptionGap;
    }
    return 0;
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
