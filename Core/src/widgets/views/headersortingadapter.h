#pragma once

#include "vawidgets_export.h"

#include <QObject>
#include <QPoint>
#include <QPointer>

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

    // Cleared as soon as the view's destruction reaches its widget part, before the header's
    // viewport goes with the view's children.
    QPointer<QTableView> m_view;
    QPoint m_pressPosition;
    bool m_dragging = false;
};
