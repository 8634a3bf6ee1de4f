#pragma once

#include "vawidgets_export.h"

#ifndef Q_MOC_RUN
#include <QObject>
#include <QPoint>
#endif

class QTableView;

// Replaces the header's click-to-sort with a cycle per column: ascending, descending, then
// the model's own order again. A press that turns into dragging a section is left alone.
class VAWIDGETS_EXPORT HeaderSortingAdapter : public QObject
{
    Q_OBJECT

public:
    explicit HeaderSortingAdapter(QTableView *view);

    bool eventFilter(QObject *object, QEvent *event) override;

private:
    void sectionReleased(const QPoint &position);

    // Null from the view's destroyed signal on, which comes before the view's children (the
    // header and its viewport) go.
    QTableView *m_view;
    QPoint m_pressPosition;
    bool m_dragging = false;
};
