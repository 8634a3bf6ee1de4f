/*
 * Base widget for showing and working on records through an item view, with optional filter and
 * options panels. It is built to be driven by a container, which gives it an id, has it restore
 * its settings, listens to its signals and calls back through virtual methods such as submit(),
 * selectColumns() and setCurrentIndex(). A view can also name another one as its linked widget,
 * and the container then treats that other view as its parent. The view, the tool bar and both
 * panels are supplied after construction, so their getters can return null.
 */
#pragma once

#include "vawidgets_export.h"

#include <QFlags>
#include <QItemSelection>
#include <QModelIndex>
#include <QModelIndexList>
#include <QUrl>
#include <QWidget>

// These types appear below only as pointers, so declarations are enough here. A source file that
// calls their members must include the real headers itself.
class QAbstractItemView;
class QAction;
class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class VCrudToolBar;
class VFilterWidget;
class VOptionsWidget;

// A record view (table or tree) framed by a header, a tool bar and a status line. Every action
// and every event of the view leaves as one signal carrying the view id, so that one container
// can serve several views.
class VAWIDGETS_EXPORT VAbstractViewWidget : public QWidget
{
    Q_OBJECT

public:
    // Single bits that combine in Options: HideHeader | HideStatus gives 0x401. The bits 0x4,
    // 0x100 and 0x200 are not assigned, so a new value must take a bit that is still free.
    enum Option {
        HideHeader = 0x1,
        HideToolBar = 0x2,
        NoDeleteConfirmation = 0x8,
        HideColumnsAction = 0x10,
        HideLinkAction = 0x20,
        EditOnDoubleClick = 0x40,
        // The container's refreshAll() passes over a view with this bit, though it still applies
        // the view's options first.
        NoAutoRefresh = 0x80,
        HideStatus = 0x400,
        NoDelete = 0x800,
        ShowPrinters = 0x1000,
        NoHighlightDelegate = 0x2000,
        PdfWithoutSelection = 0x4000,
    };
    Q_DECLARE_FLAGS(Options, Option)

    VAbstractViewWidget(Options options, const QString &name, QWidget *parent = nullptr);

    int viewId() const { return m_viewId; }
    // The container calls this with the view's position in its list. Changing the id later would
    // make lookups by id return a different view.
    void setViewId(int id) { m_viewId = id; }
    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly);
    // The view whose selection this one follows, or null. The link takes effect in the container
    // only while linkedEnabled() is also true.
    VAbstractViewWidget *linkedWidget() const { return m_linkedWidget; }
    void setLinkedWidget(VAbstractViewWidget *parent);
    void enableLinked(bool on);
    bool linkedEnabled() const;
    VFilterWidget *filterWidget() const { return m_filterWidget; }
    void setFilterWidget(VFilterWidget *panel);
    void setFilterEnabled(bool on);
    bool filterEnabled() const;
    void refreshFilterLabel();
    // Null until setOptionsWidget() has been called; the container tests for that before it
    // applies view options.
    VOptionsWidget *optionsWidget() const { return m_optionsWidget; }
    void setOptionsWidget(VOptionsWidget *panel);
    // The checked state of this action decides whether the container shows the widget, so
    // readSettings() has to leave it in its restored state.
    QAction *visibilityAction() const { return m_visibilityAction; }
    QAction *columnsAction() const { return m_columnsAction; }
    QAction *showFilterAction() const { return m_showFilterAction; }
    QAction *showOptionsAction() const { return m_showOptionsAction; }
    QAction *linkedAction() const { return m_linkedAction; }
    QLabel *countLabel() const { return m_countLabel; }
    QLabel *filterLabel() const { return m_filterLabel; }
    QLabel *legendLabel() const { return m_legendLabel; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *headerLabel() const { return m_headerLabel; }

    void setOptions(Options options);
    Options options() const { return m_options; }
    int modelOptions() const;
    void setHeaderText(const QString &text);
    void setTitleText(const QString &text);
    void moveSearchToPrinterLayout(int spacing, int stretch);

    virtual VCrudToolBar *toolBar() { return m_toolBar; }
    virtual void setToolBar(VCrudToolBar *toolBar);
    virtual void refreshToolBar();
    virtual QAbstractItemView *view() { return m_view; }
    virtual void setView(QAbstractItemView *view);
    virtual QModelIndex currentIndex() const;
    // Takes an index of the view's own model, so a caller holding a source index must map it
    // through the proxy first. The container also passes an invalid index, both before it selects
    // the first row and after the last remaining row has been deleted.
    virtual void setCurrentIndex(const QModelIndex &index);
    virtual QModelIndex matchValue(const QVariant &value, int column, int role) const;
    virtual void readSettings();
    virtual void saveSettings();
    // Empty here, as is exportToCsv(). The container calls them for columnsTriggered and
    // csvTriggered, so those actions have an effect only in a subclass that overrides them.
    virtual void selectColumns() {}
    virtual void exportToCsv() {}

signals:
    void clicked(int viewId, const QModelIndex &index);
    void columnsTriggered(int viewId);
    void copyTriggered(int viewId, const QModelIndex &index);
    void csvTriggered(int viewId);
    void dataChanged(int viewId, const QModelIndex &topLeft, const QModelIndex &bottomRight);
    void deleteTriggered(int viewId, const QModelIndexList &rows);
    void doubleClicked(int viewId, const QModelIndex &index);
    void editTriggered(int viewId, const QModelIndex &index);
    void emailTriggered(int viewId, const QModelIndex &index);
    void linkClicked(int viewId, const QUrl &url);
    void linkTriggered(int viewId, bool on);
    void modelReset(int viewId);
    void newTriggered(int viewId);
    void optionsChanged(int viewId);
    void pdfTriggered(int viewId, const QModelIndex &index);
    // The three progress signals carry no view id. The container relays them unchanged, so a
    // receiver there cannot tell which view is at work.
    void progressFinished(const QString &label);
    void progressStart(const QString &label, qint64 total);
    void progressUpdate(qint64 value);
    void readOnlyChanged(int viewId, bool readOnly);
    void refreshTriggered(int viewId, bool selectFirst);
    void revertTriggered(int viewId);
    void searchTextEdited(int viewId, const QString &text, bool excludeMode);
    void selectionChanged(int viewId, const QItemSelection &selected, const QItemSelection &deselected);
    void submitTriggered(int viewId);
    void visibilityTriggered(int viewId, bool visible);

public slots:
    virtual void updateStatusLabel();
    virtual void enableSubmit() {}
    virtual void revert();
    virtual bool submit();

protected slots:
    virtual void showFilterActivated();
    virtual void showOptionsActivated();
    // Slots such as this one and _dataChanged() take the arguments of the matching signal without
    // the view id.
    virtual void _clicked(const QModelIndex &index);
    virtual void _columnsTriggered();
    virtual void _copyTriggered();
    virtual void _csvTriggered();
    virtual void _dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    virtual void _deleteTriggered();
    virtual void _doubleClicked(const QModelIndex &index);
    virtual void _editTriggered();
    virtual void _emailTriggered();
    virtual void _linkClicked(const QUrl &url);
    virtual void _linkTriggered(bool on);
    virtual void _modelReset();
    virtual void _newTriggered();
    virtual void _pdfTriggered();
    virtual void _refreshTriggered();
    virtual void _revertTriggered();
    virtual void _searchTriggered();
    virtual void _selectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    virtual void _submitTriggered();
    virtual void _visibilityTriggered(bool visible);
    virtual bool confirmRemoveRows();
    virtual void onObjectNameChanged(const QString &objectName);

protected:
    // Returns the row, not m_headerColumn.
    QHBoxLayout *headerLayout() const { return m_headerRow; }
    QHBoxLayout *toolBarLayout() const { return m_toolBarRow; }
    QVBoxLayout *mainLayout() const { return m_mainColumn; }

private:
    void setPanelShown(QAction *action, QWidget *panel, bool shown, const QString &showText,
                       const QString &hideText);

    // -1 means that no container has adopted the view yet; a container lookup with that id gives
    // null.
    int m_viewId = -1;
    bool m_readOnly = false;
    VAbstractViewWidget *m_linkedWidget = nullptr;
    VFilterWidget *m_filterWidget = nullptr;
    VOptionsWidget *m_optionsWidget = nullptr;
    QAbstractItemView *m_view = nullptr;
    VCrudToolBar *m_toolBar = nullptr;
    // Unlike the pointers above, the members from here to m_mainColumn have no initialiser, so the
    // constructor must set each of them before a getter can be used.
    QAction *m_columnsAction;
    QAction *m_showFilterAction;
    QAction *m_showOptionsAction;
    QAction *m_linkedAction;
    QAction *m_visibilityAction;
    QLabel *m_headerLabel;
    QLabel *m_titleLabel;
    QLabel *m_countLabel;
    QLabel *m_filterLabel;
    QLabel *m_legendLabel;
    QHBoxLayout *m_headerRow;
    QHBoxLayout *m_toolBarRow;
    QHBoxLayout *m_printersRow;
    QHBoxLayout *m_panelsRow;
    QHBoxLayout *m_statusRow;
    QVBoxLayout *m_headerColumn;
    QVBoxLayout *m_mainColumn;
    Options m_options;
};

// Without these operators, joining two values with | would give a plain int, which does not
// convert to Options. It has to stand outside the class, after the nested type is complete.
Q_DECLARE_OPERATORS_FOR_FLAGS(VAbstractViewWidget::Options)
