#pragma once

#include "vawidgets_export.h"
#include "vtreeview.h"

// A tree view of HTML cells whose links open on a single click.
class VAWIDGETS_EXPORT VHtmlTreeView : public VTreeView
{
    Q_OBJECT

public:
    explicit VHtmlTreeView(QWidget *parent = nullptr);

    // The link anchor at pos in the viewport, empty when none.
    QString anchorAt(const QPoint &pos) const;

signals:
    void linkHovered(const QString &link);
    void linkUnhovered();

protected slots:
    void onDoubleClicked(const QModelIndex &index) override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QString m_pressedAnchor;
    QString m_hoveredAnchor;
};
