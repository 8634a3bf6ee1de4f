#include "vhtmlitemdelegate.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>

namespace {

constexpr qreal DocumentMargin = 2.0;
const char Ellipsis[] = "...";

} // namespace

VHtmlItemDelegate::VHtmlItemDelegate(QObject *parent) : QStyledItemDelegate(parent)
{
}

QString VHtmlItemDelegate::anchorAt(const QString &html, const QPoint &point) const
{
    QTextDocument document;
    document.setHtml(html);
    return document.documentLayout()->anchorAt(QPointF(point));
}

void VHtmlItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    if (opt.text.isEmpty()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();

    QTextOption textOption;
    textOption.setWrapMode(opt.features.testFlag(QStyleOptionViewItem::WrapText) ? QTextOption::WordWrap
                                                                                  : QTextOption::ManualWrap);
    textOption.setTextDirection(opt.direction);

    QTextDocument document;
    document.setDefaultTextOption(textOption);
    document.setHtml(opt.text);
    document.setDefaultFont(opt.font);
    document.setDocumentMargin(DocumentMargin);
    document.setTextWidth(opt.rect.width());
    document.adjustSize();

    const qreal available = opt.rect.width();
    if (document.size().width() > available) {
        QTextCursor cursor(&document);
        cursor.movePosition(QTextCursor::End);
        const qreal ellipsisWidth = QFontMetricsF(opt.font).horizontalAdvance(QLatin1String(Ellipsis));
        while (document.size().width() > available - ellipsisWidth) {
            const qreal before = document.size().width();
            if (cursor.atStart())
                break;
            cursor.deletePreviousChar();
            document.adjustSize();
            if (document.size().width() >= before)
                break;
        }
        cursor.insertText(QLatin1String(Ellipsis));
    }

    opt.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt);
    const QSize documentSize(int(document.size().width()), int(document.size().height()));
    const QRect placed = QStyle::alignedRect(Qt::LayoutDirectionAuto, opt.displayAlignment, documentSize, textRect);

    painter->save();
    painter->translate(placed.topLeft());
    document.drawContents(painter, QRectF(0, 0, textRect.width(), textRect.height()));
    painter->restore();
}

QSize VHtmlItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    if (opt.text.isEmpty())
        return QStyledItemDelegate::sizeHint(option, index);
    QTextDocument document;
    document.setHtml(opt.text);
    document.setTextWidth(opt.rect.width());
    document.setDefaultFont(opt.font);
    document.setDocumentMargin(DocumentMargin);
    return QSize(int(document.idealWidth()), int(document.size().height()));
}
