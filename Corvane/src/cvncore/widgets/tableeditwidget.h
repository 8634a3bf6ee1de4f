/*
 * Declares the base of the table editors. A subclass hands its view to setView() and may override
 * the protected slots to change what a button does.
 */
#pragma once

#include "cvncore_export.h"
#include "vcore.h"

#ifndef Q_MOC_RUN
#include <QWidget>
#endif

class QAbstractTableModel;
class QHBoxLayout;
class QModelIndex;
class QPushButton;
class QVBoxLayout;
class VTableView;

// A row of record buttons above a table view; the buttons work on the view's model.
class CVNCORE_EXPORT TableEditWidget : public QWidget
{
    Q_OBJECT

public:
    explicit TableEditWidget(QWidget *parent = nullptr);

    // Set the view's model before this call: only the model the view has at that moment is watched
    // for changes.
    void setView(VTableView *view);

    virtual void readSettings();
    virtual void saveSettings();

protected slots:
    virtual void newClicked();
    virtual void editClicked();
    virtual void copyClicked();
    virtual void removeClicked();
    virtual void revertClicked();
    virtual void submitClicked();
    virtual void enableSubmit();
    virtual void onClicked(const QModelIndex &index);

protected:
    // Null until setView() is called, so code using it must check first.
    VTableView *m_view = nullptr;
    QPushButton *m_newButton = nullptr;
    QPushButton *m_copyButton = nullptr;
    QPushButton *m_editButton = nullptr;
    QPushButton *m_revertButton = nullptr;
    QPushButton *m_submitButton = nullptr;
    QPushButton *m_deleteButton = nullptr;
    QHBoxLayout *m_toolBarLayout = nullptr;
    QVBoxLayout *m_mainLayout = nullptr;
    // The new, copy and edit slots set this for subclasses to read.
    VCore::EditTypes m_editType = VCore::EditRecord;

private:
    // Kept so that setView() can end the watch on a model even after the view was given another
    // one.
    QMetaObject::Connection m_modelConnection;

    QAbstractTableModel *sourceTableModel() const;
    QModelIndex appendSourceRow();
};
