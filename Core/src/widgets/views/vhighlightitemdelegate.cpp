#include "vhighlightitemdelegate.h"

#include "logger.h"
#include "vsortfilterproxymodel.h"
#include "vsortfiltertreeproxymodel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QRegularExpression>

namespace {

const QColor HighlightColour(255, 255, 0, 100);

} // namespace

VHighLightItemDelegate::VHighLightItemDelegate(QObject *parent) : QStyledItemDelegate(parent)
{
}

QString VHighLightItemDelegate::filterString(const QAbstractItemModel *model) const
{
    if (auto *proxy = qobject_cast<const VSortFilterProxyModel *>(model))
        return proxy->searchString();
    if (auto *treeProxy = qobject_cast<const VSortFilterTreeProxyModel *>(model))
        return treeProxy->searchString();
    return m_filterString;
}

void VHighLightItemDelegate::setFilterString(const QString &text)
{
    if (text == m_filterString)
        return;
    m_filterString = text;
    if (auto *view = qobject_cast<QAbstractItemView *>(parent())) {
        LOG_DEBUG() << "Updating view" << text;
        view->viewport()->update();
        view->update();
    }
}

void VHighLightItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    const QString filter = filterString(index.model());
    if (filter.isEmpty())
        return;

    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QFontMetrics metrics(opt.font);
    const int alignment = index.model() ? index.data(Qt::TextAlignmentRole).toInt() : 0;
    const QString text = index.data(Qt::DisplayRole).toString();
    const QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, opt.widget) + 1;
    const QRect rect = opt.rect;

    const QRegularExpression expression(filter, QRegularExpression::CaseInsensitiveOption);
    if (!expression.isValid())
        return;
    int position = 0;
    for (;;) {
        const QRegularExpressionMatch match = expression.match(text, position);
        if (!match.hasMatch() || match.capturedLength() == 0)
            return;
        const int start = match.capturedStart();
        const int end = match.capturedEnd();
        const int lw = metrics.boundingRect(text.left(start)).width();
        const int w = metrics.boundingRect(match.captured()).width();
        const int rw = metrics.boundingRect(text.mid(end)).width();
        const int x = (alignment & Qt::AlignRight) ? rect.right() - margin - w - rw : rect.left() + margin + lw;
        if (x < rect.right()) {
            const int right = qMin(x + w - 1, rect.right());
            painter->fillRect(QRect(QPoint(x, rect.top()), QPoint(right, rect.bottom())), HighlightColour);
        }
        position = end;
    }
}
