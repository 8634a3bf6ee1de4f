/*
 * Draws a foreground and a background square that overlap in the middle, and lets the user change
 * each by click or drop, or drag its colour out. The state lives in Private; fgRect() and bgRect()
 * derive the squares from the widget's size, and painting, hit tests and drops all use them. A
 * press marks one square, then either a release inside it makes a click or enough movement starts
 * a drag. Colours picked or dropped go through setFgColor() and setBgColor(), which store, signal
 * and repaint.
 */
#include "vcolourpicker.h"

#include "colordrag.h"

#include <QApplication>
#include <QColorDialog>
#include <QCursor>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionButton>

#include <algorithm>
#include <cmath>

namespace {

const int preferredSide = 50;
const int minimumSide = 20;
const double strutFactor = 1.5;
const double cornerRadius = 3.0;
const char *const textMimeType = "text/plain";

QSize globalStrut()
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    return QApplication::globalStrut();
    QT_WARNING_POP
}

// Colour data first, else a colour name in plain text; invalid when neither gives a colour.
QColor colorFromMime(const QMimeData *mime)
{
    if (mime->hasColor())
        return qvariant_cast<QColor>(mime->colorData());
    QColor color;
    if (mime->hasFormat(QLatin1String(textMimeType)))
        color.setNamedColor(mime->text());
    return color;
}

} // namespace

class VColourPicker::Private : public VPrivate
{
public:
    explicit Private(VColourPicker *q) : q(q) {}

    VColourPicker *q;
    QColor fg = Qt::black;
    QColor bg = Qt::white;
    QPoint pressPos = QPoint(0, 0);
    // At most one of the two is set, naming the square that the left button went down on.
    bool fgPressed = false;
    bool bgPressed = false;
    // When false, a click still emits its signal but opens no colour dialog.
    bool active = true;
    bool dragEnabled = false;
};

VColourPicker::VColourPicker(QWidget *parent) : QWidget(parent), VPrivatable(new Private(this))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAcceptDrops(true);
    // Without tracking, no move events come while no button is down, and the hover highlight could
    // not follow the mouse from one square to the other.
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
}

VColourPicker::Private *VColourPicker::d() const
{
    return static_cast<Private *>(VPrivatable::d_ptr);
}

QColor VColourPicker::fgColor() const
{
    return d()->fg;
}

QColor VColourPicker::bgColor() const
{
    return d()->bg;
}

bool VColourPicker::isActive() const
{
    return d()->active;
}

void VColourPicker::setActive(bool active)
{
    d()->active = active;
}

bool VColourPicker::dragEnabled() const
{
    return d()->dragEnabled;
}

void VColourPicker::setDragEnabled(bool enabled)
{
    d()->dragEnabled = enabled;
}

// The top left two thirds. In a 50 by 50 widget this covers pixels 0 to 32 each way and bgRect()
// 16 to 48, so the two share 16 to 32.
QRect VColourPicker::fgRect() const
{
    return QRect(0, 0, 2 * width() / 3, 2 * height() / 3);
}

QRect VColourPicker::bgRect() const
{
    return QRect(width() / 3, height() / 3, 2 * width() / 3, 2 * height() / 3);
}

// One and a half struts, but at least 50: a strut of 40 gives 60, one of 0 gives 50.
QSize VColourPicker::sizeHint() const
{
    const QSize strut = globalStrut();
    return QSize(std::max(preferredSide, int(std::lround(strutFactor * strut.width()))),
                 std::max(preferredSide, int(std::lround(strutFactor * strut.height()))));
}

QSize VColourPicker::minimumSizeHint() const
{
    return QSize(minimumSide, minimumSide).expandedTo(globalStrut());
}

void VColourPicker::setFgColor(const QColor &color)
{
    if (color == d()->fg)
        return;
    d()->fg = color;
    emit fgChanged(color);
    update();
}

void VColourPicker::setBgColor(const QColor &color)
{
    if (color == d()->bg)
        return;
    d()->bg = color;
    emit bgChanged(color);
    update();
}

void VColourPicker::switchColors()
{
    if (d()->fg == d()->bg)
        return;
    // Both are swapped before either signal, so a slot that reads the other colour already gets
    // the new one.
    std::swap(d()->fg, d()->bg);
    emit bgChanged(d()->bg);
    emit fgChanged(d()->fg);
    update();
}

void VColourPicker::paintSection(QPainter *painter, const QRect &rect, const QColor &color)
{
    QStyleOptionButton option;
    option.initFrom(this);
    option.rect = rect;

    // The two points tell which square rect is: at 50 by 50, (3, 3) lies in the foreground square
    // alone and (46, 46) in the background square alone.
    const bool sunken = (rect.contains(3, 3) && d()->fgPressed)
                        || (rect.contains(width() - 4, height() - 4) && d()->bgPressed);
    option.state |= sunken ? QStyle::State_Sunken : QStyle::State_Raised;

    // initFrom() knows just whether the mouse is over the whole widget, so the hover state is
    // worked out per square; in the overlap the foreground counts.
    const QPoint cursor = mapFromGlobal(QCursor::pos());
    const bool isFg = rect == fgRect();
    const bool hovered = isFg ? fgRect().contains(cursor)
                              : bgRect().contains(cursor) && !fgRect().contains(cursor);
    if (hovered)
        option.state |= QStyle::State_MouseOver;
    else
        option.state &= ~QStyle::State_MouseOver;

    style()->drawControl(QStyle::CE_PushButtonBevel, &option, painter, this);

    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    // The thickness of the style's bevel: a rect 33 high with contents 25 high gives a margin of
    // 4, used on all four sides.
    const int margin = (rect.height() - contents.height()) / 2;
    QRect colourRect = rect.adjusted(margin, margin, -margin, -margin);
    if (sunken)
        colourRect.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                             style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));

    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(option.state & QStyle::State_Enabled
                          ? color
                          : palette().color(QPalette::Disabled, QPalette::Window));
    painter->drawRoundedRect(colourRect, cornerRadius, cornerRadius, Qt::AbsoluteSize);
    painter->restore();
}

void VColourPicker::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Background first, so that the foreground covers it in the overlap, matching the order of the
    // hit tests in mousePressEvent().
    paintSection(&painter, bgRect(), d()->bg);
    paintSection(&painter, fgRect(), d()->fg);
}

void VColourPicker::mousePressEvent(QMouseEvent *event)
{
    d()->pressPos = event->pos();
    if (event->button() != Qt::LeftButton)
        return;
    if (fgRect().contains(event->pos())) {
        d()->fgPressed = true;
        d()->bgPressed = false;
        emit fgPressed();
        update();
    } else if (bgRect().contains(event->pos())) {
        d()->fgPressed = false;
        d()->bgPressed = true;
        emit bgPressed();
        update();
    }
}

void VColourPicker::mouseMoveEvent(QMouseEvent *event)
{
    if (!d()->fgPressed && !d()->bgPressed) {
        update();
    } else if (d()->dragEnabled
               && (event->pos() - d()->pressPos).manhattanLength()
                      >= QApplication::startDragDistance()) {
        // Reached once the horizontal and vertical travel add up to the start distance: 6 across
        // and 4 down make 10.
        const QColor color = d()->fgPressed ? d()->fg : d()->bg;
        // exec() runs an event loop in which the drag may be deleted, hence the guarded pointer.
        QPointer<ColorDrag> drag = new ColorDrag(this, color, color.name());
        drag->exec(Qt::MoveAction);
        if (drag)
            drag->deleteLater();
        // The drag takes the button release, so no mouseReleaseEvent() would clear these.
        d()->fgPressed = false;
        d()->bgPressed = false;
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void VColourPicker::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->pos();
    // A click needs the release inside the square that was pressed; a background press released in
    // the overlap still counts for the background.
    if (d()->fgPressed && fgRect().contains(pos)) {
        emit fgClicked();
        if (d()->active) {
            const QColor chosen = QColorDialog::getColor(d()->fg, this, tr("Choose foreground color"),
                                                         QColorDialog::ShowAlphaChannel);
            if (chosen.isValid())
                setFgColor(chosen);
        }
    } else if (d()->bgPressed && bgRect().contains(pos)) {
        emit bgClicked();
        if (d()->active) {
            const QColor chosen = QColorDialog::getColor(d()->bg, this, tr("Choose background color"),
                                                         QColorDialog::ShowAlphaChannel);
            if (chosen.isValid())
                setBgColor(chosen);
        }
    }
    d()->fgPressed = false;
    d()->bgPressed = false;
    update();
}

void VColourPicker::dragEnterEvent(QDragEnterEvent *event)
{
    const QMimeData *mime = event->mimeData();
    if (!mime->hasColor() && !mime->hasFormat(QLatin1String(textMimeType))) {
        event->ignore();
        return;
    }
    if (colorFromMime(mime).isValid())
        event->acceptProposedAction();
}

void VColourPicker::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->answerRect().intersects(fgRect())) {
        event->acceptProposedAction();
        // This answer holds for the whole rectangle. The background below names none, as part of
        // its area belongs to the foreground and must be asked about again.
        event->accept(fgRect());
    } else if (event->answerRect().intersects(bgRect())) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void VColourPicker::dropEvent(QDropEvent *event)
{
    const QColor color = colorFromMime(event->mimeData());
    if (fgRect().contains(event->pos()))
        setFgColor(color);
    else if (bgRect().contains(event->pos()))
        setBgColor(color);
    event->setDropAction(Qt::CopyAction);
}
