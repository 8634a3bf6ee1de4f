#pragma once

// The captions of a page that the user cannot read whole where they are shown: a label, button or
// header text wider than the room its widget gives it, a push button lower than its text, a widget
// cut by the edge of what holds it, a list name wider than its list, a control of a picture page
// off the picture's view, over another control, over a line, title or label of its picture or over
// a picture laid on it, a slider, spin box or choice box lower than it needs or cut by what holds
// it, a tool bar that hides actions, a row's value shown as a unit without its number, and inside
// a group box or a control of a picture page two parts over each other (a slider run under its
// labels, say). Header only; the
// tests over every product and the screenshot tools share it.

#ifndef Q_MOC_RUN
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolBar>
#include <QTextDocumentFragment>
#include <QWidget>
#include <QtMath>
#endif

#include <typeinfo>

namespace CorvaneTest {

namespace CutCaptionsDetail {

inline QString describe(const QWidget *widget, const QString &text)
{
    QString name = widget->objectName();
    for (const QWidget *parent = widget->parentWidget(); name.isEmpty() && parent; parent = parent->parentWidget())
        name = parent->objectName();
    return QStringLiteral("%1 \"%2\" (%3)").arg(QString::fromLatin1(widget->metaObject()->className()), text, name);
}

inline QString rectText(const QRectF &rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

inline bool isRichText(const QLabel *label)
{
    return label->textFormat() == Qt::RichText
           || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
}

// The width a label's text takes, as the label lays it out on one line.
inline int labelTextWidth(const QLabel *label)
{
    if (isRichText(label)) {
        QTextDocument document;
        document.setDocumentMargin(0);
        document.setDefaultFont(label->font());
        document.setHtml(label->text());
        return qCeil(document.idealWidth());
    }
    int widest = 0;
    for (const QString &line : label->text().split(QLatin1Char('\n')))
        widest = qMax(widest, label->fontMetrics().horizontalAdvance(line));
    return widest;
}

inline int labelIndent(const QLabel *label)
{
    if (label->indent() >= 0)
        return label->indent();
    return label->frameWidth() > 0 ? label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
}

// The size a push button needs for its text and icon, its frame and margins, without the
// style's smallest width for buttons.
inline QSize pushButtonNeed(const QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    option.features = button->autoDefault() ? QStyleOptionButton::AutoDefaultButton : QStyleOptionButton::None;
    if (button->isFlat())
        option.features |= QStyleOptionButton::Flat;
    int width = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
    if (!button->icon().isNull())
        width += button->iconSize().width() + 4;
    if (button->menu())
        width += button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, button);
    return button->style()->sizeFromContents(QStyle::CT_PushButton, &option,
                                             QSize(width, button->fontMetrics().height()), button);
}

// The part of widget that its parents show, in its own coordinates; a scroll area that can
// scroll its contents into view shows all of them.
inline QRect shownPart(const QWidget *widget, const QWidget *page)
{
    QRect shown = widget->rect();
    QPoint offset;
    for (const QWidget *child = widget; child != page && child->parentWidget(); child = child->parentWidget()) {
        const QWidget *parent = child->parentWidget();
        if (auto *area = qobject_cast<const QAbstractScrollArea *>(parent->parentWidget())) {
            if (area->viewport() == parent && !qobject_cast<const QAbstractItemView *>(area))
                break;
        }
        offset += child->pos();
        shown &= parent->rect().translated(-offset);
    }
    return shown;
}

inline void checkLabel(const QLabel *label, const QWidget *page, QStringList &cut)
{
    if (label->text().isEmpty() || label->wordWrap())
        return;
    const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    const int indent = labelIndent(label);
    const int need = labelTextWidth(label) + indent;
    const QString text = isRichText(label) ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : label->text();
    if (need > room.width()) {
        cut << QStringLiteral("%1 needs %2 px, has %3").arg(describe(label, text)).arg(need).arg(room.width());
        return;
    }
    // The span the text takes in the label, by its alignment.
    const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    int left = room.left() + indent;
    if (align & Qt::AlignRight)
        left = room.right() + 1 - need;
    else if (align & Qt::AlignHCenter)
        left = room.left() + (room.width() - need) / 2;
    const QRect shown = shownPart(label, page);
    const int lineHeight = qMin(room.height(), label->fontMetrics().height());
    if (shown.left() > left || shown.right() < left + need - indent - 1 || shown.height() < lineHeight)
        cut << QStringLiteral("%1 is cut by the edge of what holds it").arg(describe(label, text));
}

// A row's value label that shows a unit alone ("Vrms", "dB"): the number it goes with is missing,
// from the row or from the reference table it looks the value up in.
inline void checkUnitWithoutValue(const QLabel *label, QStringList &cut)
{
    static const QRegularExpression unitAlone(QStringLiteral("^(m?Vrms|dB|Ohms|Hz|s)$"));
    if (label->objectName() != QLatin1String("valuelabel") || !unitAlone.match(label->text().trimmed()).hasMatch())
        return;
    // Named by the row's control that holds it.
    const QWidget *control = label->parentWidget() ? label->parentWidget() : label;
    cut << QStringLiteral("%1 shows a unit without a value").arg(describe(control, label->text()));
}

inline void checkButton(const QAbstractButton *button, const QWidget *page, QStringList &cut)
{
    if (button->text().isEmpty())
        return;
    int need = button->sizeHint().width();
    auto *push = qobject_cast<const QPushButton *>(button);
    if (push)
        need = pushButtonNeed(push).width();
    if (need > button->width()) {
        cut << QStringLiteral("%1 needs %2 px, has %3").arg(describe(button, button->text())).arg(need).arg(button->width());
        return;
    }
    if (push && pushButtonNeed(push).height() > button->height()) {
        cut << QStringLiteral("%1 needs %2 px high, has %3")
                   .arg(describe(button, button->text()))
                   .arg(pushButtonNeed(push).height())
                   .arg(button->height());
        return;
    }
    const QRect shown = shownPart(button, page);
    if (shown.width() < button->width() || shown.height() < button->height())
        cut << QStringLiteral("%1 is cut by the edge of what holds it").arg(describe(button, button->text()));
}

// A slider, spin box or choice box lower than it needs (a slider without its scale), or shown only
// in part by what holds it.
inline void checkControl(const QWidget *control, const QWidget *page, QStringList &cut)
{
    // Across its run, for a slider: a slider may be shorter along it than it would like.
    auto *slider = qobject_cast<const QAbstractSlider *>(control);
    const bool across = slider && slider->orientation() == Qt::Vertical;
    const int need = across ? control->sizeHint().width() : control->sizeHint().height();
    const int has = across ? control->width() : control->height();
    if (has < need) {
        cut << QStringLiteral("%1 needs %2 px %3, has %4")
                   .arg(describe(control, QString()))
                   .arg(need)
                   .arg(across ? QStringLiteral("wide") : QStringLiteral("high"))
                   .arg(has);
        return;
    }
    const QRect shown = shownPart(control, page);
    if (shown.width() < control->width() || shown.height() < control->height())
        cut << QStringLiteral("%1 is cut by the edge of what holds it: shows %2 of %3")
                   .arg(describe(control, QString()), rectText(shown), rectText(control->rect()));
}

inline void checkHeader(const QHeaderView *header, QStringList &cut)
{
    if (header->orientation() != Qt::Horizontal || !header->model())
        return;
    for (int logical = 0; logical < header->count(); ++logical) {
        if (header->isSectionHidden(logical))
            continue;
        const QString text = header->model()->headerData(logical, Qt::Horizontal).toString();
        if (text.isEmpty())
            continue;
        const int need = header->sectionSizeHint(logical);
        if (need > header->sectionSize(logical))
            cut << QStringLiteral("%1 needs %2 px, has %3")
                       .arg(describe(header, text))
                       .arg(need)
                       .arg(header->sectionSize(logical));
    }
}

// A list's names are whole when the list shows them without scrolling sideways.
inline void checkList(const QListView *list, QStringList &cut)
{
    if (!list->model() || list->viewMode() != QListView::ListMode)
        return;
    const int room = list->viewport()->width();
    for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row) {
        const QModelIndex index = list->model()->index(row, list->modelColumn(), list->rootIndex());
        const int need = list->visualRect(index).left() + list->sizeHintForIndex(index).width();
        if (need > room)
            cut << QStringLiteral("%1 needs %2 px, has %3")
                       .arg(describe(list, index.data().toString()))
                       .arg(need)
                       .arg(room);
    }
}

inline void collect(QWidget *page, QStringList &cut);

// A tool bar too narrow for its actions hides the last ones behind its extension button.
inline void checkToolBar(const QToolBar *bar, QStringList &cut)
{
    const auto *more = bar->findChild<const QWidget *>(QStringLiteral("qt_toolbar_ext_button"));
    if (more && more->isVisible())
        cut << QStringLiteral("%1 hides actions behind its extension button, has %2 px")
                   .arg(describe(bar, QString()))
                   .arg(bar->width());
}

// Widgets that lay out parts of their own, some over others on purpose: their parts are theirs.
inline bool arrangesOwnParts(const QWidget *widget)
{
    return qobject_cast<const QAbstractScrollArea *>(widget) || qobject_cast<const QTabWidget *>(widget)
           || qobject_cast<const QAbstractSpinBox *>(widget) || qobject_cast<const QComboBox *>(widget)
           || qobject_cast<const QSplitter *>(widget) || qobject_cast<const QToolBar *>(widget)
           || qobject_cast<const QStackedWidget *>(widget) || qobject_cast<const QAbstractSlider *>(widget);
}

// Parts of container, at every depth, that stand over another part of the same parent.
inline void checkOverlaps(const QWidget *container, QStringList &cut)
{
    // What a scroll area holds is laid out like any other part.
    if (auto *area = qobject_cast<const QScrollArea *>(container)) {
        if (area->widget())
            checkOverlaps(area->widget(), cut);
        return;
    }
    if (arrangesOwnParts(container))
        return;
    QList<const QWidget *> shown;
    for (const QObject *object : container->children()) {
        const auto *part = qobject_cast<const QWidget *>(object);
        if (!part || part->isWindow() || !part->isVisibleTo(container) || part->size().isEmpty()
            || part->objectName().startsWith(QLatin1String("qt_")))
            continue;
        for (const QWidget *other : qAsConst(shown)) {
            if (other->geometry().intersects(part->geometry()))
                cut << QStringLiteral("%1 is over %2: %3 and %4")
                           .arg(describe(part, QString()), describe(other, QString()), rectText(part->geometry()),
                                rectText(other->geometry()));
        }
        shown << part;
        checkOverlaps(part, cut);
    }
}

inline bool isGroupBox(const QWidget *widget)
{
    return qobject_cast<const QGroupBox *>(widget) || widget->inherits("ScrollableGroupBox");
}

inline void checkWidget(QWidget *widget, const QWidget *page, QStringList &cut);

// Whether the picture under rect (in the item's picture) is one colour: nothing drawn there, no
// line of a box, no title or label. Smoothing leaves a pixel a little off.
inline bool plainUnder(const QImage &picture, const QRect &rect)
{
    const QRect area = rect & picture.rect();
    if (area.isEmpty())
        return true;
    const QRgb ground = picture.pixel(area.topLeft());
    const auto near = [ground](QRgb pixel) {
        return qAbs(qRed(pixel) - qRed(ground)) < 48 && qAbs(qGreen(pixel) - qGreen(ground)) < 48
               && qAbs(qBlue(pixel) - qBlue(ground)) < 48;
    };
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!near(line[x]))
                return false;
        }
    }
    return true;
}

// A drawing on a light plain page (a block diagram): every pixel of the picture's edge one light
// colour. A face (a dark plate) or a photograph is not: what is laid on it belongs to the face.
inline bool plainPage(const QImage &picture)
{
    // Lighter than any plate the faces are drawn on.
    constexpr int LightGrey = 200;
    if (picture.isNull())
        return false;
    const QRgb ground = picture.pixel(0, 0);
    if (qGray(ground) < LightGrey)
        return false;
    const int right = picture.width() - 1;
    const int bottom = picture.height() - 1;
    for (int x = 0; x <= right; ++x) {
        if (picture.pixel(x, 0) != ground || picture.pixel(x, bottom) != ground)
            return false;
    }
    for (int y = 0; y <= bottom; ++y) {
        if (picture.pixel(0, y) != ground || picture.pixel(right, y) != ground)
            return false;
    }
    return true;
}

// The picture the page is drawn on: the scene's lowest picture, the largest of those.
inline QGraphicsPixmapItem *pagePicture(const QGraphicsScene *scene)
{
    QGraphicsPixmapItem *page = nullptr;
    for (QGraphicsItem *item : scene->items()) {
        auto *picture = qgraphicsitem_cast<QGraphicsPixmapItem *>(item);
        if (!picture || !picture->isVisible() || picture->pixmap().isNull())
            continue;
        if (!page || picture->zValue() < page->zValue()
            || (picture->zValue() == page->zValue()
                && picture->boundingRect().width() * picture->boundingRect().height()
                       > page->boundingRect().width() * page->boundingRect().height()))
            page = picture;
    }
    return page;
}

// A control whose labels are all empty and that shows nothing else: an empty box on the page.
inline bool showsNothing(const QWidget *control)
{
    bool labels = false;
    for (const QWidget *part : control->findChildren<const QWidget *>()) {
        if (!part->isVisibleTo(control))
            continue;
        auto *label = qobject_cast<const QLabel *>(part);
        if (!label || !label->text().isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull())
            return false;
        labels = true;
    }
    return labels;
}

// How far a caption may stand from its control: right above it or on its left.
constexpr int CaptionReach = 8;

// A control that says what it does by its own text (a push button, a check box with its text), or
// a text itself, needs no caption.
inline bool needsCaption(const QWidget *control)
{
    if (qobject_cast<const QLabel *>(control))
        return false;
    auto *button = qobject_cast<const QAbstractButton *>(control);
    return !button || button->text().isEmpty();
}

// A control's caption: its own name label shown with a text, or a text on the page standing right
// above it (their left edges in line) or just before it on its left, beside its middle.
inline bool hasCaption(const QGraphicsProxyWidget *control, const QList<QRectF> &texts)
{
    for (const QLabel *name : control->widget()->findChildren<const QLabel *>(QStringLiteral("namelabel"))) {
        if (name->isVisibleTo(control->widget()) && !name->text().trimmed().isEmpty())
            return true;
    }
    const QRectF place = control->sceneBoundingRect();
    for (const QRectF &text : texts) {
        const bool above = text.bottom() <= place.top() + 1 && text.bottom() >= place.top() - CaptionReach
                           && qAbs(text.left() - place.left()) <= CaptionReach;
        const bool left = text.right() <= place.left() + 1 && text.right() >= place.left() - CaptionReach
                          && text.top() <= place.center().y() && text.bottom() >= place.center().y();
        if (above || left)
            return true;
    }
    return false;
}

// On a block diagram (its page plain) every control says what it sets.
inline void checkCaptions(const QList<QGraphicsProxyWidget *> &proxies, QStringList &cut)
{
    QList<QRectF> texts;
    for (const QGraphicsProxyWidget *proxy : proxies) {
        auto *label = qobject_cast<const QLabel *>(proxy->widget());
        if (label && !label->text().trimmed().isEmpty())
            texts << proxy->sceneBoundingRect();
    }
    for (const QGraphicsProxyWidget *proxy : proxies) {
        if (needsCaption(proxy->widget()) && !hasCaption(proxy, texts))
            cut << QStringLiteral("%1 has no caption: nothing beside it says what it sets, at %2")
                       .arg(describe(proxy->widget(), QString()), rectText(proxy->sceneBoundingRect()));
    }
}

// The controls of a picture page stand on the picture where the view shows them without
// scrolling, none over another (two that share a place on purpose stand exactly there), each on
// a plain part of the page's picture inside the box drawn around it, over none of its lines,
// titles or labels, and over no smaller picture laid on the page, and none shows nothing; a
// picture laid on the page stands on a plain part of it too.
inline void checkPicture(QGraphicsView *view, QStringList &cut)
{
    if (!view->scene())
        return;
    const QRectF shown = view->mapToScene(view->viewport()->rect()).boundingRect();
    QGraphicsPixmapItem *page = pagePicture(view->scene());
    const QImage ground = page ? page->pixmap().toImage().convertToFormat(QImage::Format_RGB32) : QImage();
    QList<QGraphicsPixmapItem *> laid;
    for (QGraphicsItem *item : view->scene()->items()) {
        auto *picture = qgraphicsitem_cast<QGraphicsPixmapItem *>(item);
        if (picture && picture != page && picture->isVisible() && !picture->pixmap().isNull())
            laid << picture;
    }
    // A picture laid on the page (a switch position, say) stands as a control does: inside the
    // box drawn around it, over none of the page's lines, titles or labels.
    const bool diagram = plainPage(ground);
    for (const QGraphicsPixmapItem *picture : qAsConst(laid)) {
        // On a face, a control's own picture (a knob, a lever, a lamp) turns over the face's print.
        if (!diagram || typeid(*picture) != typeid(QGraphicsPixmapItem))
            continue;
        const QRectF inner = picture->sceneBoundingRect().adjusted(1, 1, -1, -1);
        if (page && !plainUnder(ground, page->mapFromScene(inner).boundingRect().toAlignedRect()))
            cut << QStringLiteral("A picture laid on the page covers a line, title or label of the picture: %1")
                       .arg(rectText(picture->sceneBoundingRect()));
    }
    QList<QGraphicsProxyWidget *> proxies;
    for (QGraphicsItem *item : view->scene()->items()) {
        auto *proxy = qgraphicsitem_cast<QGraphicsProxyWidget *>(item);
        if (!proxy || !proxy->isVisible() || !proxy->widget())
            continue;
        const QString name = describe(proxy->widget(), QString());
        if (showsNothing(proxy->widget()))
            cut << QStringLiteral("%1 shows nothing: an empty box on the picture at %2")
                       .arg(name, rectText(proxy->sceneBoundingRect()));
        if (!shown.contains(proxy->sceneBoundingRect()))
            cut << QStringLiteral("%1 is off the picture's view").arg(name);
        // A pixel in from its edges: a control may touch what it stands beside.
        const QRectF inner = proxy->sceneBoundingRect().adjusted(1, 1, -1, -1);
        if (page && !plainUnder(ground, page->mapFromScene(inner).boundingRect().toAlignedRect()))
            cut << QStringLiteral("%1 covers a line, title or label of the picture: %2")
                       .arg(name, rectText(proxy->sceneBoundingRect()));
        for (const QGraphicsPixmapItem *picture : qAsConst(laid)) {
            if (picture->sceneBoundingRect().intersects(inner))
                cut << QStringLiteral("%1 is over a picture on the page: %2 and %3")
                           .arg(name, rectText(proxy->sceneBoundingRect()), rectText(picture->sceneBoundingRect()));
        }
        for (QGraphicsProxyWidget *other : qAsConst(proxies)) {
            if (other->pos() != proxy->pos() && other->sceneBoundingRect().intersects(proxy->sceneBoundingRect()))
                cut << QStringLiteral("%1 is over %2: %3 and %4")
                           .arg(name, describe(other->widget(), QString()), rectText(proxy->sceneBoundingRect()),
                                rectText(other->sceneBoundingRect()));
        }
        proxies << proxy;
        // The control itself as well as its parts.
        checkWidget(proxy->widget(), proxy->widget(), cut);
        checkOverlaps(proxy->widget(), cut);
        collect(proxy->widget(), cut);
    }
    if (diagram)
        checkCaptions(proxies, cut);
}

inline void checkWidget(QWidget *widget, const QWidget *page, QStringList &cut)
{
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        checkLabel(label, page, cut);
        checkUnitWithoutValue(label, cut);
    }
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        checkButton(button, page, cut);
    else if (auto *header = qobject_cast<QHeaderView *>(widget))
        checkHeader(header, cut);
    else if (auto *list = qobject_cast<QListView *>(widget))
        checkList(list, cut);
    else if (auto *view = qobject_cast<QGraphicsView *>(widget))
        checkPicture(view, cut);
    else if (auto *bar = qobject_cast<QToolBar *>(widget))
        checkToolBar(bar, cut);
    else if (qobject_cast<QAbstractSlider *>(widget) || qobject_cast<QAbstractSpinBox *>(widget)
             || qobject_cast<QComboBox *>(widget))
        checkControl(widget, page, cut);
    if (isGroupBox(widget))
        checkOverlaps(widget, cut);
}

inline void collect(QWidget *page, QStringList &cut)
{
    const QList<QWidget *> widgets = page->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (widget->isVisibleTo(page) && !widget->isWindow())
            checkWidget(widget, page, cut);
    }
}

} // namespace CutCaptionsDetail

// What of the page, shown and laid out, the user cannot read whole: one line each.
inline QStringList cutCaptions(QWidget *page)
{
    QStringList cut;
    CutCaptionsDetail::collect(page, cut);
    return cut;
}

} // namespace CorvaneTest
