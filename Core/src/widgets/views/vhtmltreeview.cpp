#include "vhtmltreeview.h"

#include "vhtmlitemdelegate.h"
#include "viewhelpers_p.h"

#include <QMouseEvent>
#include <QUrl>

VHtmlTreeView::VHtmlTreeView(QWidget *parent) : VTreeView(parent)
{
    setItemDelegate(new VHtmlItemDelegate(this));
}

QString VHtmlTreeView::anchorAt(const QPoint &pos) const
{
    const QModelIndex index = indexAt(pos);
    if (!index.isValid())
        return QString();
    auto *delegate = qobject_cast<VHtmlItemDelegate *>(itemDelegate(index));
    if (!delegate)
        return QString();
    return delegate->anchorAt(index.data(Qt::DisplayRole).toString(), pos - visualRect(index).topLeft());
}

void VHtmlTreeView::onDoubleClicked(const QModelIndex &index)
{
    // Links open on a single click here.
    Q_UNUSED(index)
}

void VHtmlTreeView::mousePressEvent(QMouseEvent *event)
{
    QTreeView::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        m_pressedAnchor = anchorAt(event->pos());
}

void VHtmlTreeView::mouseMoveEvent(QMouseEvent *event)
{
    const QString anchor = anchorAt(event->pos());
    if (anchor != m_pressedAnchor)
        m_pressedAnchor.clear();
    if (anchor != m_hoveredAnchor) {
        m_hoveredAnchor = anchor;
        if (!anchor.isEmpty()) {
            setCursor(Qt::PointingHandCursor);
            emit linkHovered(anchor);
        } else {
            setCursor(Qt::ArrowCursor);
            emit linkUnhovered();
        }
    }
    QTreeView::mouseMoveEvent(event);
}

void VHtmlTreeView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && !m_pressedAnchor.isEmpty()) {
        if (anchorAt(event->pos()) == m_pressedAnchor) {
            const QUrl url(m_pressedAnchor, QUrl::TolerantMode);
            if (ViewHelpers::isOpenableLink(url))
                emit linkClicked(url);
        }
        m_pressedAnchor.clear();
    }
    QTreeView::mouseReleaseEvent(event);
}
