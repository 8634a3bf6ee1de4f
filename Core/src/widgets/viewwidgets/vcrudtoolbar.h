/*
 * Presents a tool bar whose visible content is described by a set of bits and whose own signals
 * carry no arguments. The owner sets the bits directly or through a preset, then listens to the
 * signals; on searchTriggered it has to read the text and the Exclude box through the accessors.
 * Enabling is handled apart from the bits, by setReadOnly, setViewOnly, enableSubmit and
 * disableSubmit.
 */
#pragma once

#include "vawidgets_export.h"

#ifndef Q_MOC_RUN
#include <QFlags>
#include <QToolBar>
#endif

class QAction;
class QCheckBox;
class QTimer;
class VAuthAction;
class VSearchLineEdit;

// The tool bar of record actions of a record view widget. It does no record work itself:
// every action emits a signal of the tool bar. Option bits choose what is visible and how the
// search field triggers a search.
class VAWIDGETS_EXPORT VCrudToolBar : public QToolBar
{
    Q_OBJECT

public:
    // The Hide bits hide something when set, so an empty set hides nothing by itself; the last two
    // choose the search mode instead. 0x400, 0x800, 0x4000, 0x40000 and 0x80000 are unassigned,
    // although the presets set some of them.
    enum Option {
        HideRefresh = 0x1,
        HideNew = 0x2,
        HideCopy = 0x4,
        HideEdit = 0x8,
        HideDelete = 0x10,
        HideCsv = 0x20,
        HidePdf = 0x40,
        HideEmail = 0x80,
        HideSave = 0x100,
        HideCancel = 0x200,
        HideRecordSeparator = 0x1000,
        HideSideSeparator = 0x2000,
        HideSearch = 0x8000,
        HideExpandAll = 0x10000,
        HideCollapseAll = 0x20000,
        SearchAsYouType = 0x100000,
        DelayedSearch = 0x200000,
    };
    Q_DECLARE_FLAGS(Options, Option)

    explicit VCrudToolBar(QWidget *parent = nullptr);

    QAction *expandAllAction() const { return m_expandAllAction; }
    QAction *collapseAllAction() const { return m_collapseAllAction; }
    QAction *refreshAction() const { return m_refreshAction; }
    // The type is only forward declared here, so code that uses the result as a QAction has to
    // include vauthaction.h.
    VAuthAction *newAction() const { return m_newAction; }
    VAuthAction *copyAction() const { return m_copyAction; }
    VAuthAction *editAction() const { return m_editAction; }
    VAuthAction *deleteAction() const { return m_deleteAction; }
    VAuthAction *emailAction() const { return m_emailAction; }
    VAuthAction *saveAction() const { return m_saveAction; }
    VAuthAction *cancelAction() const { return m_cancelAction; }
    QAction *csvAction() const { return m_csvAction; }
    QAction *pdfAction() const { return m_pdfAction; }
    QAction *recordSeparator() const { return m_recordSeparator; }
    QAction *sideSeparator() const { return m_sideSeparator; }
    QCheckBox *excludeCheckBox() const { return m_excludeCheckBox; }
    VSearchLineEdit *searchLineEdit() const { return m_searchLineEdit; }
    QAction *searchAction() const { return m_searchAction; }
    // Use this action and not the check box to show or hide the item; the tool bar ties the
    // widget's visibility to it.
    QAction *excludeAction() const { return m_excludeAction; }
    QAction *searchSeparator() const { return m_searchSeparator; }
    Options options() const { return m_options; }
    QTimer *searchDelayTimer() const { return m_searchDelayTimer; }

    // The presets end in this virtual call, so an override also sees the options they produce.
    virtual void setOptions(VCrudToolBar::Options options);
    // Presets; each applies and returns the new option bits.
    virtual Options setOptionsRefreshOnly(bool csv, bool search);
    virtual Options setOptionsFormEdit(bool copy, bool pdf, bool search);
    virtual Options setOptionsTreeViewEdit(bool pdf, bool search);
    virtual void setReadOnly(bool readOnly);
    virtual void setViewOnly(bool viewOnly);

signals:
    void editTriggered();
    void newTriggered();
    void copyTriggered();
    void refreshTriggered();
    void deleteTriggered();
    void csvTriggered();
    void pdfTriggered();
    void searchTriggered();
    void emailTriggered();
    void submitTriggered();
    void revertTriggered();
    void expandAllTriggered();
    void collapseAllTriggered();

public slots:
    // Enables Save and Cancel and disables Refresh, Export to Csv, Email and Pdf; disableSubmit
    // does the reverse.
    virtual void enableSubmit();
    virtual void disableSubmit();

protected slots:
    virtual void onObjectNameChanged(const QString &objectName);

private:
    VAuthAction *createAuthAction(const QString &icon, const QString &text, const QString &suffix);
    void showEditOrView(bool editable);
    void setSubmitPending(bool pending);
    void searchNow();
    void onExcludeToggled(bool checked);

    QAction *m_expandAllAction;
    QAction *m_collapseAllAction;
    QAction *m_refreshAction;
    VAuthAction *m_newAction;
    VAuthAction *m_copyAction;
    VAuthAction *m_editAction;
    VAuthAction *m_deleteAction;
    VAuthAction *m_emailAction;
    VAuthAction *m_saveAction;
    VAuthAction *m_cancelAction;
    QAction *m_csvAction;
    QAction *m_pdfAction;
    // The members that start as null are filled in the constructor body, where the order of
    // insertion fixes the layout.
    QAction *m_recordSeparator = nullptr;
    QAction *m_sideSeparator = nullptr;
    QCheckBox *m_excludeCheckBox;
    VSearchLineEdit *m_searchLineEdit;
    QAction *m_searchAction = nullptr;
    QAction *m_excludeAction = nullptr;
    QAction *m_searchSeparator = nullptr;
    // The set last applied, empty at first; setOptions compares against it, and the form and tree
    // presets add to it.
    Options m_options;
    QTimer *m_searchDelayTimer;
};

// Lets HideNew | HideCopy yield an Options value rather than an int; the macro has to stand
// outside the class.
Q_DECLARE_OPERATORS_FOR_FLAGS(VCrudToolBar::Options)
