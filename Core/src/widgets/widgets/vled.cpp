#include "vled.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QRadialGradient>
#include <QStyleOptionFrame>
#include <QTimer>
#include <qdrawutil.h>

#include <algorithm>

namespace {

const int minimumSideLed = 25;
const int minimumRectangleHeight = 15;
const int flashMsec = 300;
const double focusOffsetFactor = 0.1;
const double radiusFactor = 0.45;
const double lightStop = 0.0;
const double colourStop = 0.75;

QSize globalStrutLed()
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    return QApplication::globalStrut();
    QT_WARNING_POP
}

} // namespace

class VLed::Private : public VPrivate
{
public:
    explicit Private(VPrivatable *q) : q(q) {}

    VPrivatable *q;
    QColor color = Qt::red;
    bool checked = false;
    int frameWidth = 1;
    Shape shape = Circular;
    int timerId = -1;
    int period = 1000;
};

VLed::VLed(QWidget *parent) : QWidget(parent), VPrivatable(new Private(this))
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

VLed::VLed(const QColor &color, Shape shape, QWidget *parent)
    : QWidget(parent), VPrivatable(new Private(this))
{
    d()->color = color;
    d()->shape = shape;
    d()->checked = true;
}

VLed::Private *VLed::d() const
{
    return static_cast<Private *>(VPrivatable::d_ptr);
}

QColor VLed::color() const
{
    return d()->color;
}

bool VLed::isChecked() const
{
    return d()->checked;
}

VLed::Shape VLed::shape() const
{
    return d()->shape;
}

int VLed::frameWidth() const
{
    return d()->frameWidth;
}

bool VLed::isAnimated() const
{
    return d()->timerId != -1;
}

int VLed::period() const
{
    return d()->period;
}

void VLed::setColor(QColor c)
{
    if (c == d()->color)
        return;
    d()->color = c;
    emit colorChanged(c);
    update();
}

void VLed::setChecked(bool checked)
{
    if (checked == d()->checked)
        return;
    d()->checked = checked;
    emit toggled(checked);
    update();
}

void VLed::setShape(Shape shape)
{
    if (shape == d()->shape)
        return;
    d()->shape = shape;
    updateGeometry();
    update();
}

void VLed::toggle()
{
    setChecked(!d()->checked);
}

void VLed::setFrameWidth(int width)
{
    if (width == d()->frameWidth)
        return;
    d()->frameWidth = width;
    update();
}

void VLed::setAnimated(bool on)
{
    if (on && d()->timerId == -1) {
        d()->timerId = startTimer(d()->period, Qt::CoarseTimer);
        update();
    } else if (!on && d()->timerId != -1) {
        killTimer(d()->timerId);
        d()->timerId = -1;
        update();
    }
}

void VLed::setPeriod(int msec)
{
    if (msec == d()->period)
        return;
    d()->period = msec;
    if (d()->timerId != -1) {
        killTimer(d()->timerId);
        d()->timerId = startTimer(d()->period, Qt::CoarseTimer);
    }
}

void VLed::blink()
{
    if (isAnimated())
        return;
    setChecked(true);
    QTimer::singleShot(flashMsec, this, [this] { setChecked(false); });
}

QSize VLed::sizeHint() const
{
    const QSize strut = globalStrutLed();
    if (d()->shape == Circular) {
        const int side = std::max(minimumSideLed, std::max(strut.width(), strut.height()));
        return QSize(side, side);
    }
    return QSize(std::max(minimumSideLed, strut.width()),
                 std::max(minimumRectangleHeight, strut.height()));
}

int VLed::heightForWidth(int width) const
{
    return d()->shape == Circular ? width : -1;
}

void VLed::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

void VLed::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == d()->timerId)
        toggle();
}

void VLed::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QColor off = palette().color(QPalette::Current, QPalette::Window);
    const QColor fill = d()->checked ? d()->color : off;
    if (d()->shape == Circular)
        paintCircle(painter, fill);
    else
        paintRectangle(painter, fill);
}

void VLed::paintCircle(QPainter &painter, const QColor &fill)
{
    const int w = width();
    const int h = height();
    const int s = std::min(w, h);
    const int f = d()->frameWidth;

    painter.setRenderHint(QPainter::Antialiasing);
    const QPoint centre((w - 1) / 2, (h - 1) / 2);
    const int offset = int(s * focusOffsetFactor);
    const int radius = int(s * radiusFactor);

    QRadialGradient gradient(centre, radius, centre - QPoint(offset, offset));
    gradient.setColorAt(lightStop, palette().color(QPalette::Current, QPalette::Light));
    gradient.setColorAt(colourStop, fill);
    painter.setBrush(gradient);

    QPen pen = painter.pen();
    pen.setWidth(f);
    pen.setColor(palette().color(QPalette::Current, QPalette::WindowText));
    painter.setPen(pen);

    painter.drawEllipse(rect().adjusted((w - s) / 2 + f, (h - s) / 2 + f, (s - w) / 2 - f,
                                        (s - h) / 2 - f));
}

void VLed::paintRectangle(QPainter &painter, const QColor &fill)
{
    QStyleOptionFrame option;
    option.initFrom(this);
    option.lineWidth = d()->frameWidth;
    const QBrush brush(fill);

    if (d()->shape == RectangularPlain) {
        qDrawPlainRect(&painter, option.rect,
                       option.palette.color(QPalette::Current, QPalette::WindowText),
                       option.lineWidth, &brush);
    } else {
        qDrawShadePanel(&painter, option.rect, option.palette, d()->shape == RectangularSunken,
                        option.lineWidth, &brush);
    }
}
