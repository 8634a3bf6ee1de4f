#pragma once

#include "vawidgets_export.h"

#ifndef Q_MOC_RUN
#include <QList>
#include <QPointer>
#include <QTabWidget>
#endif

// A tab widget whose tabs may be dragged into another order. The order can be reported and
// restored as a comma-separated list of widget indexes (the order in which the pages were
// inserted), so an owner can keep it in its settings.
class VAWIDGETS_EXPORT VMovableTabWidget : public QTabWidget
{
    Q_OBJECT

public:
    explicit VMovableTabWidget(QWidget *parent = nullptr);

    int widgetIndexToTabIndex(int widgetIndex) const;
    // -1 stands for the current tab.
    int tabIndexToWidgetIndex(int tabIndex) const;
    QList<int> tabIndexesToWidgetIndexes() const;

    void setTabWidgetIndexes(const QString &text);
    void setTabWidgetIndexes(const QList<int> &order);

protected:
    void tabInserted(int index) override;

private:
    // Only ever appended: a removed tab keeps its entry, so indexes stay stable.
    QList<QPointer<QWidget>> m_pages;
};
