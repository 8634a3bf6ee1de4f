/*
 * Evens out label widths each time a page is shown. The event filter on the page calls fit, which
 * first measures the labels and keeps the greatest width per column, then applies it in a second
 * pass. A column is the pair of enclosing box and object name.
 */
#include "labelfitter.h"

#include "scrollablegroupbox.h"

#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QTextDocument>
#include <QtMath>

namespace {

// The room a label's text takes, its frame, margins and indent included.
int labelFitterNeed(const QLabel *label)
{
    const QString text = label->text();
    int textWidth = 0;
    if (label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument document;
        document.setDocumentMargin(0);
        document.setDefaultFont(label->font());
        document.setHtml(text);
        textWidth = qCeil(document.idealWidth());
    } else {
        textWidth = label->fontMetrics().horizontalAdvance(text);
    }
    const int chrome = label->width() - label->contentsRect().width();
    // The margin counts on both sides, and a negative (automatic) indent counts as 0. Text 80,
    // chrome 2, margin 3 and indent 4 need 80 + 2 + 6 + 4 = 92.
    return textWidth + chrome + 2 * label->margin() + qMax(label->indent(), 0);
}

QObject *labelFitterColumn(const QLabel *label, QWidget *page)
{
    // The innermost box wins when boxes are nested; labels outside a box share the page as their
    // column.
    for (QWidget *parent = label->parentWidget(); parent && parent != page; parent = parent->parentWidget()) {
        if (qobject_cast<ScrollableGroupBox *>(parent))
            return parent;
    }
    return page;
}

} // namespace

void LabelFitter::install(QWidget *page)
{
    // Only direct children count, so a fitter on a nested page does not block this one.
    if (!page || page->findChild<LabelFitter *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    page->installEventFilter(new LabelFitter(page));
}

void LabelFitter::fit(QWidget *page)
{
    using Column = QPair<QObject *, QString>;
    QHash<Column, int> widths;
    QList<QPair<QLabel *, Column>> sized;
    const QList<QLabel *> labels = page->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        // A minimum width of 0 means the label has no width of its own to line up.
        if (label->wordWrap() || label->text().isEmpty() || label->minimumWidth() == 0)
            continue;
        const Column column(labelFitterColumn(label, page), label->objectName());
        sized.append(qMakePair(label, column));
        widths[column] = qMax(widths.value(column), qMax(label->minimumWidth(), labelFitterNeed(label)));
    }
    for (const auto &entry : qAsConst(sized)) {
        QLabel *label = entry.first;
        const int width = widths.value(entry.second);
        // Equal limits mark a fixed width, so both must move together; other labels may still
        // grow. Widths never shrink: fixed labels of 60 and 75 that need 70 and 50 both become 75.
        if (label->minimumWidth() == label->maximumWidth())
            label->setFixedWidth(qMax(width, label->maximumWidth()));
        else
            label->setMinimumWidth(width);
    }
}

bool LabelFitter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched == parent())
        fit(static_cast<QWidget *>(watched));
    return QObject::eventFilter(watched, event);
}
