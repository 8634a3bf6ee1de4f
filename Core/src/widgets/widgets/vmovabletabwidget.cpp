/*
 * Keeps two numberings of the same pages apart: the tab index, which changes when a tab is
 * dragged, and the widget index, the page's place in insertion order. tabInserted() fills the list
 * that fixes the second numbering, and the two conversion methods translate through it. An owner
 * saves the result of tabIndexesToWidgetIndexes() and hands it back to setTabWidgetIndexes() once
 * the same pages have been inserted again in the same order.
 */
#include "vmovabletabwidget.h"

#include "logger.h"
#include "vcore.h"

#include <QTabBar>

VMovableTabWidget::VMovableTabWidget(QWidget *parent) : QTabWidget(parent)
{
    setMovable(true);
}

void VMovableTabWidget::tabInserted(int index)
{
    // The list follows the order of the calls, not index: a page inserted in front of the others
    // still gets the highest widget index.
    m_pages.append(widget(index));
    QTabWidget::tabInserted(index);
}

int VMovableTabWidget::widgetIndexToTabIndex(int widgetIndex) const
{
    // The pointer turns null when its page is deleted. A page that was removed but still lives
    // passes this test, and indexOf() then gives -1.
    if (widgetIndex < 0 || widgetIndex >= m_pages.size() || !m_pages.at(widgetIndex))
        return -1;
    return indexOf(m_pages.at(widgetIndex));
}

int VMovableTabWidget::tabIndexToWidgetIndex(int tabIndex) const
{
    if (tabIndex == -1)
        tabIndex = currentIndex();
    if (tabIndex < 0 || tabIndex >= count())
        return -1;
    const QWidget *page = widget(tabIndex);
    for (int i = 0; i < m_pages.size(); ++i) {
        if (m_pages.at(i) == page)
            return i;
    }
    return -1;
}

QList<int> VMovableTabWidget::tabIndexesToWidgetIndexes() const
{
    QList<int> order;
    for (int i = 0; i < count(); ++i)
        order << tabIndexToWidgetIndex(i);
    return order;
}

void VMovableTabWidget::setTabWidgetIndexes(const QString &text)
{
    QList<int> order;
    // Splitting an empty text would give one empty part, so it is kept as an empty order, which
    // changes nothing.
    if (!text.isEmpty())
        order = VCore::stringsToInts(text.split(QLatin1Char(','), Qt::KeepEmptyParts));
    setTabWidgetIndexes(order);
}

void VMovableTabWidget::setTabWidgetIndexes(const QList<int> &order)
{
    if (order.isEmpty())
        return;
    LOG_TRACE() << order;
    if (count() != order.size()) {
        LOG_ERROR("Tab Widget count mismatch. Got %d, Expected %d", order.size(), count());
        return;
    }
    // Tabs settle from the left, and each position is looked up afresh because earlier moves shift
    // the rest. With pages A, B, C and the order 2,0,1, C moves from tab 2 to 0, giving C A B; A
    // and B are then already in place.
    for (int i = 0; i < count(); ++i) {
        const int from = widgetIndexToTabIndex(order.at(i));
        if (from >= 0)
            tabBar()->moveTab(from, i);
    }
}
