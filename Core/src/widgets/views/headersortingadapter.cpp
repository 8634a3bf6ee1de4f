#include "headersortingadapter.h"

#include "logger.h"

#include <QApplication>
#include <QHeaderView>
#include <QMetaEnum>
#include <QMouseEvent>
#include <QTableView>

HeaderSortingAdapter::HeaderSortingAdapter(QTableView *view) : QObject(view), m_view(view)
{
    QHeaderView *header = m_view->horizontalHeader();
    header->setSortIndicator(-1, Qt::AscendingOrder);
    header->setSortIndicatorShown(false);
    header->viewport()->installEventFilter(this);
    connect(view, &QObject::destroyed, this, [this] { m_view = nullptr; });
}

bool HeaderSortingAdapter::eventFilter(QObject *object, QEvent *event)
{
    Q_UNUSED(object)
    // Only the mouse concerns the view: the viewport also gets events while the view is
    // being destroyed, and the view must not be called then.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        break;
    default:
        return false;
    }
    if (!m_view || !m_view->isSortingEnabled())
        return false;

    auto *mouse = static_cast<QMouseEvent *>(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (mouse->button() == Qt::LeftButton)
            m_pressPosition = mouse->localPos().toPoint();
        return false;
    case QEvent::MouseMove:
        if ((mouse->buttons() & Qt::LeftButton)
            && (m_pressPosition - mouse->localPos().toPoint()).manhattanLength()
                   > QApplication::startDragDistance())
            m_dragging = m_view->horizontalHeader()->sectionsMovable();
        return false;
    default:
        if (mouse->button() != Qt::LeftButton)
            return false;
        if (m_dragging) {
            // Let the header finish moving the section.
            m_dragging = false;
            return false;
        }
        sectionReleased(mouse->localPos().toPoint());
        // The header's own sort toggling must not run as well.
        return true;
    }
}

void HeaderSortingAdapter::sectionReleased(const QPoint &position)
{
    QHeaderView *header = m_view->horizontalHeader();
    const int column = header->logicalIndexAt(header->orientation() == Qt::Horizontal
                                                  ? position.x()
                                                  : position.y());
    const Qt::SortOrder order = header->sortIndicatorOrder();
    const int section = header->sortIndicatorSection();
    LOG_DEBUG() << "clicked column" << column << "sort order"
                << QMetaEnum::fromType<Qt::SortOrder>().valueToKey(order) << "sort section"
                << section;

    if (column != -1) {
        if (column != section) {
            header->setSortIndicator(column, Qt::AscendingOrder);
            header->setSortIndicatorShown(true);
        } else if (order == Qt::AscendingOrder) {
            header->setSortIndicator(column, Qt::DescendingOrder);
        } else {
            header->setSortIndicator(-1, Qt::AscendingOrder);
            header->setSortIndicatorShown(false);
            if (m_view->model())
                m_view->model()->sort(-1, Qt::AscendingOrder);
        }
    }
    emit header->sectionClicked(column);
}
