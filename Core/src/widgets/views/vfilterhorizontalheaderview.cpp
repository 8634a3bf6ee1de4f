#include "vfilterhorizontalheaderview.h"

#include <QAbstractItemModel>

namespace {

const char *const filterWidgetStyle = "background-color:#FBF5EF; border:1px solid #D8D8D8";

} // namespace

VFilterHorizontalHeaderView::VFilterHorizontalHeaderView(QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(true);
    setSectionsMovable(true);
    setHighlightSections(true);
    setSortIndicatorShown(true);
    connect(this, &QHeaderView::sectionResized, this,
            &VFilterHorizontalHeaderView::onSectionResized_);
    connect(this, &QHeaderView::sectionMoved, this, &VFilterHorizontalHeaderView::onSectionMoved_);
}

void VFilterHorizontalHeaderView::setFilterRowHeight(int h)
{
    m_filterRowHeight = h;
    bandChanged();
}

int VFilterHorizontalHeaderView::filterRowHeight() const
{
    return m_filterWidgets.isEmpty() ? 0 : m_filterRowHeight;
}

void VFilterHorizontalHeaderView::setFilterWidget(int column, QWidget *widget)
{
    QWidget *previous = m_filterWidgets.value(column, nullptr);
    // A replaced widget stays the header's child; hidden, it no longer covers the new one.
    if (previous && previous != widget)
        previous->hide();
    m_filterWidgets.insert(column, widget);
    widget->setParent(this);
    widget->setStyleSheet(QLatin1String(filterWidgetStyle));
    bandChanged();
}

QWidget *VFilterHorizontalHeaderView::filterWidget(int column) const
{
    return m_filterWidgets.value(column, nullptr);
}

void VFilterHorizontalHeaderView::removeFilterWidget(int column)
{
    const auto it = m_filterWidgets.find(column);
    if (it == m_filterWidgets.end())
        return;
    delete it.value();
    m_filterWidgets.erase(it);
    bandChanged();
}

// The band appears or disappears with the first or last widget, so the header's height and
// the view around it are laid out again at once rather than on the next resize.
void VFilterHorizontalHeaderView::bandChanged()
{
    updateGeometries();
    updateGeometry();
}

void VFilterHorizontalHeaderView::repositionFilterRow_(int first, int last)
{
    if (first > last || m_filterWidgets.isEmpty())
        return;
    const int top = QHeaderView::sizeHint().height();
    const QFont font = modelHeaderFont();
    for (int visual = first; visual <= last; ++visual) {
        const int column = logicalIndex(visual);
        QWidget *widget = m_filterWidgets.value(column, nullptr);
        if (!widget)
            continue;
        widget->move(sectionPosition(column) - offset(), top);
        widget->resize(sectionSize(column), m_filterRowHeight);
        widget->setFont(font);
    }
}

QFont VFilterHorizontalHeaderView::modelHeaderFont() const
{
    if (!model())
        return QFont();
    QVariant value = model()->headerData(0, Qt::Horizontal, Qt::FontRole);
    if (value.canConvert<QFont>() && value.convert(qMetaTypeId<QFont>()))
        return value.value<QFont>();
    return QFont();
}

QSize VFilterHorizontalHeaderView::sizeHint() const
{
    QSize hint = QHeaderView::sizeHint();
    hint.rheight() += filterRowHeight();
    return hint;
}

void VFilterHorizontalHeaderView::updateGeometries()
{
    setViewportMargins(0, 0, 0, filterRowHeight());
    QHeaderView::updateGeometries();
    repositionAll();
}

void VFilterHorizontalHeaderView::repositionAll()
{
    repositionFilterRow_(0, count());
}

void VFilterHorizontalHeaderView::onScroll(int)
{
    repositionAll();
}

void VFilterHorizontalHeaderView::onSectionResized_(int, int, int)
{
    repositionAll();
}

void VFilterHorizontalHeaderView::onSectionMoved_(int, int oldVisualIndex, int newVisualIndex)
{
    repositionFilterRow_(qMin(oldVisualIndex, newVisualIndex), qMax(oldVisualIndex, newVisualIndex));
}
