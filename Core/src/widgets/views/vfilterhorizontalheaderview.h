#pragma once

#include "vawidgets_export.h"

#ifndef Q_MOC_RUN
#include <QHeaderView>
#include <QMap>
#endif

// A horizontal header with an optional band below the section titles that carries one filter
// widget per column; the widgets follow their sections when columns scroll, resize or move.
class VAWIDGETS_EXPORT VFilterHorizontalHeaderView : public QHeaderView
{
    Q_OBJECT

public:
    explicit VFilterHorizontalHeaderView(QWidget *parent = nullptr);

    void setFilterRowHeight(int h);
    // The band height while a filter widget is placed, 0 while none is.
    int filterRowHeight() const;

    // The header takes the widget as its child; it is not shown here.
    void setFilterWidget(int column, QWidget *widget);
    QWidget *filterWidget(int column) const;
    void removeFilterWidget(int column);

    // Places the filter widgets of the visual positions first to last, both included.
    void repositionFilterRow_(int first, int last);

    QSize sizeHint() const override;

public slots:
    void onScroll(int value);

protected:
    void updateGeometries() override;

private slots:
    void onSectionResized_(int logicalIndex, int oldSize, int newSize);
    void onSectionMoved_(int logicalIndex, int oldVisualIndex, int newVisualIndex);

private:
    void repositionAll();
    void bandChanged();
    QFont modelHeaderFont() const;

    QMap<int, QWidget *> m_filterWidgets;
    int m_filterRowHeight = 0;
};
