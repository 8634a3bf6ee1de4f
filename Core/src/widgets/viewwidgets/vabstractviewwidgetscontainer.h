/*
 * Gathers record views under one widget and gives their events virtual handlers that take the
 * view's id as first argument. Handlers with an empty body here are hooks a subclass may fill; the
 * others, such as newTriggered and deleteTriggered, have a default implementation. The before and
 * after hooks belong to copying, deleting and editing, so a subclass can join in without replacing
 * the generic work. The list of views and the form object are the state behind all of it.
 */
#pragma once

#include "vcore.h"
#include "vuiwidget.h"

#include <QItemSelection>
#include <QList>
#include <QModelIndex>
#include <QModelIndexList>
#include <QVariant>

class VAbstractViewWidget;
#include "vbaseformdialog.h"
class VModelFormObject;
class VOptionsWidget;

// A screen of several record views. A view's id is its position in the container; every
// view's signals reach virtual handlers here, which do the generic record work through the
// registered record forms and keep child views in step with their parent.
class VAWIDGETS_EXPORT VAbstractViewWidgetsContainer : public VUiWidget
{
    Q_OBJECT

public:
    enum ApplyViewOptionsReason { ReasonRefreshAll = 0, ReasonOptionsChanged = 1 };

    explicit VAbstractViewWidgetsContainer(QWidget *parent = nullptr, const QString &name = QString());

    void addViewWidget(VAbstractViewWidget *w);
    QWidget *addViewWidgetWithWrapper(VAbstractViewWidget *w);
    VAbstractViewWidget *viewWidget(int viewId) const;
    QList<VAbstractViewWidget *> linkedWidgets(int viewId) const;
    // Ids are list positions, so valid ones run from 0 to this count minus 1; with three views
    // they are 0, 1 and 2.
    int viewWidgetCount() const { return m_viewWidgets.size(); }
    VModelFormObject *formObject() const { return m_formObject; }

public slots:
    void readSettings() override;
    void saveSettings() override;
    virtual void setViewVisibility(int viewId, bool visible);
    virtual void refreshAll();

protected slots:
    virtual void applyViewOptions(int viewId, const VOptionsWidget *options, ApplyViewOptionsReason reason);
    virtual void beforeTableLinkChanged(int viewId, bool linked) { Q_UNUSED(viewId) Q_UNUSED(linked) }
    virtual void columnsTriggered(int viewId);
    virtual void copyTriggered(int viewId, const QModelIndex &index);
    virtual void createPdf(int viewId, const QModelIndex &index) { Q_UNUSED(viewId) Q_UNUSED(index) }
    virtual void csvExport(int viewId);
    virtual void dataChanged(int viewId, const QModelIndex &topLeft, const QModelIndex &bottomRight)
    {
        Q_UNUSED(viewId) Q_UNUSED(topLeft) Q_UNUSED(bottomRight)
    }
    virtual void deleteTriggered(int viewId, const QModelIndexList &indexes);
    virtual void editTriggered(int viewId, const QModelIndex &index);
    virtual void emailTriggered(int viewId, const QModelIndex &index) { Q_UNUSED(viewId) Q_UNUSED(index) }
    virtual void modelReset(int viewId) { Q_UNUSED(viewId) }
    virtual void newTriggered(int viewId);
    virtual void readOnlyChanged(int viewId, bool readOnly) { Q_UNUSED(viewId) Q_UNUSED(readOnly) }
    // A default argument comes from the static type used for the call, so an override should
    // repeat true here to behave the same through either type.
    virtual void refresh(int viewId, bool selectFirst = true);
    virtual void refreshTriggered(int viewId, bool selectFirst);
    virtual void revertTriggered(int viewId);
    virtual void searchTextEdited(int viewId, const QString &text, bool excludeMode)
    {
        Q_UNUSED(viewId) Q_UNUSED(text) Q_UNUSED(excludeMode)
    }
    virtual void selectionChanged(int viewId, const QItemSelection &selected, const QItemSelection &deselected);
    virtual void statusChanged(int viewId, int status) { Q_UNUSED(viewId) Q_UNUSED(status) }
    virtual void submitTriggered(int viewId);
    virtual void tableLinkChanged(int viewId, bool linked);
    virtual void viewLinkClicked(int viewId, const QUrl &url);
    virtual void viewClicked(int viewId, const QModelIndex &index) { Q_UNUSED(viewId) Q_UNUSED(index) }
    virtual void viewDoubleClicked(int viewId, const QModelIndex &index) { Q_UNUSED(viewId) Q_UNUSED(index) }

protected:
    virtual void connectSignals();
    virtual bool editRecord(int viewId);
    // Both overloads share a name, so a subclass that overrides just one hides the other from
    // calls through its own type unless it adds a using declaration.
    virtual bool editRecord(int viewId, const QModelIndex &index, VCore::EditTypes editType);
    virtual void beforeCopyRecord(int viewId, const QModelIndex &source, const QModelIndex &copy)
    {
        Q_UNUSED(viewId) Q_UNUSED(source) Q_UNUSED(copy)
    }
    // Gets record ids where beforeCopyRecord gets model indexes: an id stays usable after a model
    // reset, which invalidates indexes.
    virtual void afterCopyRecord(int viewId, const QVariant &sourceId, const QVariant &copyId)
    {
        Q_UNUSED(viewId) Q_UNUSED(sourceId) Q_UNUSED(copyId)
    }
    // The one hook of the copy and delete group that returns a value; the default answers true for
    // every index.
    virtual bool beforeDeleteRecord(int viewId, const QModelIndex &index)
    {
        Q_UNUSED(viewId) Q_UNUSED(index)
        return true;
    }
    virtual void afterDeleteRecords(int viewId) { Q_UNUSED(viewId) }

protected slots:
    virtual void beforeEditRecord(int viewId, const QModelIndex &mi, VCore::EditTypes editType,
                                  VBaseFormDialog *frm, bool *ok);
    virtual void formModelIndexSet(int viewId, const QModelIndex &mi, VCore::EditTypes editType,
                                   VBaseFormDialog *frm)
    {
        Q_UNUSED(viewId) Q_UNUSED(mi) Q_UNUSED(editType) Q_UNUSED(frm)
    }
    virtual void afterEditRecord(int viewId, const QVariant &id, VCore::EditTypes editType, bool cancelled = false)
    {
        Q_UNUSED(viewId) Q_UNUSED(id) Q_UNUSED(editType) Q_UNUSED(cancelled)
    }

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Has no initialiser here, so the constructor has to set it before formObject() can be called.
    VModelFormObject *m_formObject;
    // The order defines the ids: taking out entry 0 of three would turn views 1 and 2 into 0 and
    // 1. The list holds plain pointers and does not delete the views itself.
    QList<VAbstractViewWidget *> m_viewWidgets;
    bool m_initialised = false;
};
