/*
 * Declares a table view that selects whole rows and offers a filter header, CSV export and a
 * selection that can outlive a reload. For that, preserveSelection() and restoreSelection() belong
 * in a pair around the reload. The toolbar is only borrowed, as a source of context menu entries.
 * Menu, state keeping and double click handling are virtual, so a derived view can replace them.
 */
#pragma once

#include "vawidgets_export.h"
#include "vtableitemvieweventforwarder.h"

#ifndef Q_MOC_RUN
#include <QList>
#include <QTableView>
#endif

class QComboBox;
class QMenu;
class QUrl;
class VCrudToolBar;
class VFilterHorizontalHeaderView;

class VAWIDGETS_EXPORT VTableView : public QTableView
{
    Q_OBJECT

public:
    explicit VTableView(QWidget *parent = nullptr);
    ~VTableView() override;

    void setToolBar(const VCrudToolBar *toolBar) { m_toolBar = toolBar; }
    const VCrudToolBar *toolBar() const { return m_toolBar; }
    VFilterHorizontalHeaderView *filterHeader() const { return m_filterHeader; }

    void setModel(QAbstractItemModel *model) override;
    QList<int> visibleColumns() const;
    void setRowHeight(int h);
    void setColumnFilterWidget(int column, QWidget *widget);
    QComboBox *createYesNoComboBox();
    void writeToCsv(const QString &fileName, bool visibleOnly, int role);

    virtual void restoreState();
    // Both strings are ignored here; they are there for overrides.
    virtual void saveState(const QString &first, const QString &second);
    virtual void preserveSelection();
    virtual void restoreSelection();
    // The caller owns the returned menu.
    virtual QMenu *createContextMenu();

    // Adds sorting, column and export entries to the context menu.
    bool viewActionsEnabled = false;

signals:
    void linkClicked(const QUrl &url);

public slots:
    void selectVisibleColumns();

protected slots:
    virtual void contextMenu(const QPoint &pos);
    virtual void onDoubleClicked(const QModelIndex &index);
    virtual void sortEnableToggled();
    void onFilterChanged();
    void exportAllColsToCsvTriggered();
    void exportVisibleColsToCsvTriggered();
    void exportAllColsToCsvEditRollTriggered();
    void exportVisibleColsToCsvEditRollTriggered();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;

private slots:
    void resetCursor();

private:
    int recordKey(int row) const;

    // Keys of the selected records without the current one, as left by the last
    // preserveSelection().
    QList<int> m_selectedKeys;
    // Stays 0 when there was no current record.
    int m_currentKey = 0;
    const VCrudToolBar *m_toolBar = nullptr;
    // Row and column are both -1 while the pointer is over no cell.
    int m_hoverColumn = -1;
    int m_hoverRow = -1;
    VTableItemViewEventForwarder m_eventForwarder;
    VFilterHorizontalHeaderView *m_filterHeader;
};
