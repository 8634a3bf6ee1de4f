/*
 * Widens fixed-width labels in two passes each time the page is shown. The first pass finds the
 * widest need in every column, the second applies it; widths grow but are not reduced again.
 */
#include "va39001labelfitter.h"

#include "scrollablegroupbox.h"

#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QTextDocument>
#include <QtMath>

namespace {

// The room a label's text takes, its frame, margins and indent included.
int neededWidth(const QLabel *label)
{
    const QString text = label->text();
    int textWidth = 0;
    if (label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
        // Plain font metrics would count the tags as text, so rich text is laid out in a document
        // without margin and measured there.
        QTextDocument document;
        document.setDocumentMargin(0);
        document.setDefaultFont(label->font());
        document.setHtml(text);
        textWidth = qCeil(document.idealWidth());
    } else {
        textWidth = label->fontMetrics().horizontalAdvance(text);
    }
    const int chrome = label->width() - label->contentsRect().width();
    return textWidth + chrome + 2 * label->margin() + qMax(label->indent(), 0);
}

QObject *columnOf(const QLabel *label, QWidget *page)
{
    // The nearest enclosing group box identifies the column; labels outside such a box share the
    // page itself.
    for (QWidget *parent = label->parentWidget(); parent && parent != page; parent = parent->parentWidget()) {
        if (qobject_cast<ScrollableGroupBox *>(parent))
            return parent;
    }
    return page;
}

} // namespace

void Va39001LabelFitter::install(QWidget *page)
{
    page->installEventFilter(new Va39001LabelFitter(page));
}

void Va39001LabelFitter::fit(QWidget *page)
{
    using Column = QPair<QObject *, QString>;
    QHash<Column, int> widths;
    QList<QPair<QLabel *, Column>> fixed;
    const QList<QLabel *> labels = page->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        // Equal minimum and maximum mark a fixed width. Wrapping labels can use more lines, so
        // they are left alone.
        if (label->wordWrap() || label->text().isEmpty() || label->minimumWidth() != label->maximumWidth())
            continue;
        const Column column(columnOf(label, page), label->objectName());
        fixed.append(qMakePair(label, column));
        widths[column] = qMax(widths.value(column), neededWidth(label));
    }
    for (const auto &entry : qAsConst(fixed)) {
        const int width = widths.value(entry.second);
        // With two labels fixed at 100 that need 90 and 130, both become 130.
        if (width > entry.first->maximumWidth())
            entry.first->setFixedWidth(width);
    }
}

bool Va39001LabelFitter::eventFilter(QObject *watched, QEvent *event)
{
    // The fit runs before the page handles its show event, which is then passed on.
    if (event->type() == QEvent::Show && watched == parent())
        fit(static_cast<QWidget *>(watched));
    return QObject::eventFilter(watched, event);
}
