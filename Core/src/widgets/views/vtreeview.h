/*
 * Declares a tree view with cell links, a saved column layout and a context menu that can be
 * extended by overriding createContextMenu(). The toolbar is only borrowed to supply menu entries.
 * contextMenu() takes the created menu and adds the branch entries before showing it.
 */
#pragma once

#include "vawidgets_export.h"
#include "vtableitemvieweventforwarder.h"

#ifndef Q_MOC_RUN
#include <QPersistentModelIndex>
#include <QTreeView>
#endif

class QMenu;
class QUrl;
class VCrudToolBar;

class VAWIDGETS_EXPORT VTreeView : public QTreeView
{
    Q_OBJECT

public:
    explicit VTreeView(QWidget *parent = nullptr);
    ~VTreeView() override;

    void setToolBar(const VCrudToolBar *toolBar) { m_toolBar = toolBar; }
    const VCrudToolBar *toolBar() const { return m_toolBar; }

    void setModel(QAbstractItemModel *model) override;
    QList<int> visibleColumns() const;

    virtual void saveState();
    virtual void restoreState();
    // The caller owns the returned menu; null or empty when there is nothing to offer.
    virtual QMenu *createContextMenu();

signals:
    void linkClicked(const QUrl &url);

public slots:
    void expandNode(const QModelIndex &index, bool expanded);
    void selectVisibleColumns();

protected slots:
    virtual void contextMenu(const QPoint &pos);
    virtual void onDoubleClicked(const QModelIndex &index);

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void drawRow(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private slots:
    void resetCursor();

private:
    const VCrudToolBar *m_toolBar = nullptr;
    // Persistent, so it follows the hovered cell when rows are inserted or moved and becomes
    // invalid when the cell is removed.
    QPersistentModelIndex m_hoverIndex;
    VTableItemViewEventForwarder m_eventForwarder;
};
