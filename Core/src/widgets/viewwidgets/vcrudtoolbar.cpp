/*
 * Builds a tool bar of record actions with a search field and turns clicks into its own signals.
 * The constructor creates and connects the actions once; afterwards setOptions decides visibility
 * from the option bits and authorization, while setReadOnly, setViewOnly and setSubmitPending
 * decide what is enabled. Those three all write the enabled state of Save and Cancel, so the last
 * call wins. Searches go out at once, after a delay or on Enter, depending on the connections made
 * in setOptions.
 */
#include "vcrudtoolbar.h"

#include "vauthaction.h"
#include "vsearchlineedit.h"

#include <QCheckBox>
#include <QIcon>
#include <QTimer>

namespace {

const int toolBarMaximumHeight = 22;
const int searchWidgetHeight = 20;
const int searchDelayMs = 3000;

// Everything hidden but Refresh; the search runs on Enter.
const uint refreshOnlyPreset = 0xFFCFFFFEu;
// Email, Save, Cancel, Expand All, Collapse All and the bits without an effect.
const uint formEditPreset = 0xF0F80u;
// New, Copy, Edit, Delete, Export to Csv, Email, the side separator and the bits without an effect.
const uint treeViewEditPreset = 0xC2CBEu;

// Goes through QFlag because a uint does not convert to Options implicitly. The cast keeps the
// bits: 0xFFCFFFFE becomes the int -3145730, and testing HideNew (0x2) on it still gives true.
VCrudToolBar::Options optionsFromBits(uint bits)
{
    return VCrudToolBar::Options(QFlag(int(bits)));
}

bool isAuthorized(const VAuthAction *action)
{
    return action->authorized();
}

} // namespace

// The QToolBar base is complete before the member initialisers run, so this can already serve as
// parent, and createAuthAction can be called there because it reads no member.
VCrudToolBar::VCrudToolBar(QWidget *parent)
    : QToolBar(parent),
      m_expandAllAction(new QAction(QIcon(QStringLiteral(":/images/add")), tr("Expand All"), this)),
      m_collapseAllAction(
          new QAction(QIcon(QStringLiteral(":/images/remove")), tr("Collapse All"), this)),
      m_refreshAction(new QAction(QIcon(QStringLiteral(":/images/refresh")), tr("Refresh"), this)),
      m_newAction(createAuthAction(QStringLiteral(":/images/new"), tr("New..."),
                                   QStringLiteral("_New"))),
      m_copyAction(createAuthAction(QStringLiteral(":/images/copy"), tr("Copy..."),
                                    QStringLiteral("_Copy"))),
      m_editAction(createAuthAction(QStringLiteral(":/images/edit"), tr("Edit..."),
                                    QStringLiteral("_Edit"))),
      m_deleteAction(createAuthAction(QStringLiteral(":/images/delete"), tr("Delete..."),
                                      QStringLiteral("_Delete"))),
      m_emailAction(createAuthAction(QStringLiteral(":/images/email"), tr("Email..."),
                                     QStringLiteral("_Email"))),
      m_saveAction(createAuthAction(QStringLiteral(":/images/submit"), tr("Save"),
                                    QStringLiteral("_Save"))),
      m_cancelAction(createAuthAction(QStringLiteral(":/images/revert"), tr("Cancel"),
                                      QStringLiteral("_Cancel"))),
      m_csvAction(new QAction(QIcon(QStringLiteral(":/images/csv")), tr("Export to Csv..."), this)),
      m_pdfAction(new QAction(QIcon(QStringLiteral(":/images/pdf")), tr("Create a Pdf..."), this)),
      m_excludeCheckBox(new QCheckBox(tr("Exclude"), this)),
      m_searchLineEdit(new VSearchLineEdit(this)),
      m_searchDelayTimer(new QTimer(this))
{
    // The timer is left repeating; searchNow stops it on each timeout, which makes it fire once
    // per start.
    m_searchDelayTimer->setInterval(searchDelayMs);
    setMaximumHeight(toolBarMaximumHeight);
    connect(m_searchDelayTimer, &QTimer::timeout, this, &VCrudToolBar::searchNow);

    m_expandAllAction->setToolTip(tr("Expand ALL"));
    m_collapseAllAction->setToolTip(tr("Collapse ALL."));
    m_refreshAction->setToolTip(tr("Refresh the data in the view."));
    m_newAction->setToolTip(tr("Create a new record."));
    m_copyAction->setToolTip(tr("Copy currently selected record to a new record."));
    m_editAction->setToolTip(tr("Edit selected record."));
    m_deleteAction->setToolTip(tr("Delete selected records from database."));
    m_saveAction->setToolTip(tr("Submit changes to database."));
    m_cancelAction->setToolTip(tr("Discard changes to ALL records."));
    m_csvAction->setToolTip(tr("Save the data in the view to a csv file."));
    m_excludeCheckBox->setToolTip(
        tr("When checked, rows matching the Search text will NOT be included."));

    addActions({m_expandAllAction, m_collapseAllAction, m_refreshAction, m_csvAction});
    m_recordSeparator = addSeparator();
    addActions({m_newAction, m_copyAction, m_editAction, m_deleteAction, m_saveAction,
                m_cancelAction});
    m_sideSeparator = addSeparator();
    addActions({m_pdfAction, m_emailAction});
    // Each insertion lands directly before m_sideSeparator, which therefore has to exist already.
    // The row ends as Cancel, search separator, Exclude, search field, side separator, Pdf, Email.
    m_searchSeparator = insertSeparator(m_sideSeparator);
    // A widget in a tool bar is shown and hidden through the action returned here, so setOptions
    // works on that action.
    m_excludeAction = insertWidget(m_sideSeparator, m_excludeCheckBox);
    m_searchAction = insertWidget(m_sideSeparator, m_searchLineEdit);
    m_excludeCheckBox->setVisible(false);
    m_searchLineEdit->setVisible(false);
    m_searchSeparator->setVisible(false);
    m_excludeCheckBox->setFixedHeight(searchWidgetHeight);
    m_searchLineEdit->setFixedHeight(searchWidgetHeight);

    connect(m_expandAllAction, &QAction::triggered, this, &VCrudToolBar::expandAllTriggered);
    connect(m_collapseAllAction, &QAction::triggered, this, &VCrudToolBar::collapseAllTriggered);
    connect(m_refreshAction, &QAction::triggered, this, &VCrudToolBar::refreshTriggered);
    connect(m_newAction, &QAction::triggered, this, &VCrudToolBar::newTriggered);
    connect(m_copyAction, &QAction::triggered, this, &VCrudToolBar::copyTriggered);
    connect(m_editAction, &QAction::triggered, this, &VCrudToolBar::editTriggered);
    connect(m_deleteAction, &QAction::triggered, this, &VCrudToolBar::deleteTriggered);
    connect(m_emailAction, &QAction::triggered, this, &VCrudToolBar::emailTriggered);
    connect(m_saveAction, &QAction::triggered, this, &VCrudToolBar::submitTriggered);
    connect(m_cancelAction, &QAction::triggered, this, &VCrudToolBar::revertTriggered);
    connect(m_csvAction, &QAction::triggered, this, &VCrudToolBar::csvTriggered);
    connect(m_pdfAction, &QAction::triggered, this, &VCrudToolBar::pdfTriggered);

    connect(m_searchLineEdit, &QLineEdit::returnPressed, this, &VCrudToolBar::searchNow);
    // setOptions leaves this connection alone, so textCleared leads to an immediate search in
    // every mode.
    connect(m_searchLineEdit, &VSearchLineEdit::textCleared, this, &VCrudToolBar::searchNow);
    connect(m_excludeCheckBox, &QCheckBox::toggled, this, &VCrudToolBar::onExcludeToggled);
    // Direct, so the actions carry their new names by the time setObjectName returns.
    connect(this, &QObject::objectNameChanged, this, &VCrudToolBar::onObjectNameChanged,
            Qt::DirectConnection);
}

VAuthAction *VCrudToolBar::createAuthAction(const QString &icon, const QString &text,
                                            const QString &suffix)
{
    return new VAuthAction(QIcon(icon), suffix, this, text);
}

// Stores the new bits, sets the visibility of the actions, then rewires the search field. The bits
// mean hide: 0x8002 hides New and the search group and shows whatever else is authorized.
void VCrudToolBar::setOptions(VCrudToolBar::Options options)
{
    // An equal set ends here, so authorization is read again only when some bit differs.
    if (options == m_options)
        return;
    m_options = options;

    const auto show = [options](QAction *action, Option hideBit) {
        action->setVisible(!options.testFlag(hideBit));
    };
    // Authorization and a clear hide bit are both needed: an unauthorized action stays hidden
    // whatever the bits say.
    const auto showAuthorized = [options](VAuthAction *action, Option hideBit) {
        action->setVisible(isAuthorized(action) && !options.testFlag(hideBit));
    };
    show(m_expandAllAction, HideExpandAll);
    show(m_collapseAllAction, HideCollapseAll);
    show(m_refreshAction, HideRefresh);
    show(m_csvAction, HideCsv);
    show(m_recordSeparator, HideRecordSeparator);
    show(m_sideSeparator, HideSideSeparator);
    show(m_pdfAction, HidePdf);
    showAuthorized(m_newAction, HideNew);
    showAuthorized(m_copyAction, HideCopy);
    showAuthorized(m_editAction, HideEdit);
    showAuthorized(m_deleteAction, HideDelete);
    showAuthorized(m_saveAction, HideSave);
    showAuthorized(m_cancelAction, HideCancel);
    showAuthorized(m_emailAction, HideEmail);
    show(m_searchAction, HideSearch);
    show(m_excludeAction, HideSearch);
    show(m_searchSeparator, HideSearch);

    // With a null slot, disconnect removes every connection of that signal to this object,
    // including the lambda below, which has no name to pass. Otherwise handlers of the previous
    // mode would pile up and one edit could trigger several searches.
    disconnect(m_searchLineEdit, &QLineEdit::textChanged, this, nullptr);
    disconnect(m_searchLineEdit, &QLineEdit::returnPressed, this, nullptr);
    // DelayedSearch counts only together with SearchAsYouType; alone (0x200000) it falls through
    // to the Enter branch.
    if (options.testFlag(SearchAsYouType) && options.testFlag(DelayedSearch)) {
        m_searchLineEdit->setToolTip(tr("Delayed search applied as you type."));
        // Each change restarts the one timer: a burst of typing costs one search.
        connect(m_searchLineEdit, &QLineEdit::textChanged, this,
                [this] { m_searchDelayTimer->start(); });
    } else if (options.testFlag(SearchAsYouType)) {
        m_searchLineEdit->setToolTip(tr("Search applied as you type."));
        // Signal to signal: the text argument is dropped, and searchTriggered goes out on each
        // change, including changes made by setText.
        connect(m_searchLineEdit, &QLineEdit::textChanged, this, &VCrudToolBar::searchTriggered);
    } else {
        m_searchLineEdit->setToolTip(tr("Press Enter to apply search."));
        connect(m_searchLineEdit, &QLineEdit::returnPressed, this, &VCrudToolBar::searchNow);
    }
}

// Starts from the preset and not from m_options, so earlier choices are forgotten, the search mode
// included. With csv true and search false the result is 0xFFCFFFDE: only Refresh and Export to
// Csv remain.
VCrudToolBar::Options VCrudToolBar::setOptionsRefreshOnly(bool csv, bool search)
{
    Options options = optionsFromBits(refreshOnlyPreset);
    if (csv)
        options.setFlag(HideCsv, false);
    if (search)
        options.setFlag(HideSearch, false);
    setOptions(options);
    return options;
}

// Adds to the current bits, so what was hidden stays hidden except for the three choices set
// below. After setOptionsRefreshOnly, copy true brings an authorized Copy back while New is still
// hidden. From an empty set, with all three arguments false, the result is 0xF8FC4.
VCrudToolBar::Options VCrudToolBar::setOptionsFormEdit(bool copy, bool pdf, bool search)
{
    Options options = m_options | optionsFromBits(formEditPreset);
    options.setFlag(HideCopy, !copy);
    options.setFlag(HidePdf, !pdf);
    options.setFlag(HideSearch, !search);
    setOptions(options);
    return options;
}

// Builds on the current bits as setOptionsFormEdit does. From an empty set, with both arguments
// true, the result is the preset 0xC2CBE itself, because HidePdf (0x40) and HideSearch (0x8000)
// are clear in it.
VCrudToolBar::Options VCrudToolBar::setOptionsTreeViewEdit(bool pdf, bool search)
{
    Options options = m_options | optionsFromBits(treeViewEditPreset);
    options.setFlag(HidePdf, !pdf);
    options.setFlag(HideSearch, !search);
    setOptions(options);
    return options;
}

// Changes what is enabled, not what is visible. Edit is not disabled but turned into View..., so
// its signal can still go out.
void VCrudToolBar::setReadOnly(bool readOnly)
{
    const QList<QAction *> changing = {m_newAction, m_copyAction, m_deleteAction, m_saveAction,
                                       m_cancelAction};
    for (QAction *action : changing)
        action->setEnabled(!readOnly);
    showEditOrView(!readOnly);
}

// Milder than setReadOnly: New and Copy are not touched and keep the state an earlier call gave
// them.
void VCrudToolBar::setViewOnly(bool viewOnly)
{
    const QList<QAction *> changing = {m_deleteAction, m_saveAction, m_cancelAction};
    for (QAction *action : changing)
        action->setEnabled(!viewOnly);
    showEditOrView(!viewOnly);
}

// The Edit action reads "View..." where records cannot be changed; it triggers the same signal.
void VCrudToolBar::showEditOrView(bool editable)
{
    if (editable && isAuthorized(m_editAction)) {
        m_editAction->setIcon(QIcon(QStringLiteral(":/images/edit")));
        m_editAction->setToolTip(tr("Edit selected record."));
        m_editAction->setText(tr("Edit..."));
    } else {
        m_editAction->setIcon(QIcon(QStringLiteral(":/images/view")));
        m_editAction->setToolTip(tr("View selected record."));
        m_editAction->setText(tr("View..."));
    }
}

void VCrudToolBar::enableSubmit()
{
    setSubmitPending(true);
}

void VCrudToolBar::disableSubmit()
{
    setSubmitPending(false);
}

// While edits are pending, only Save and Cancel; refreshing or exporting would skip them.
void VCrudToolBar::setSubmitPending(bool pending)
{
    m_saveAction->setEnabled(pending);
    m_cancelAction->setEnabled(pending);
    // New, Copy, Edit and Delete are absent from this list, so their state does not change here.
    const QList<QAction *> idle = {m_refreshAction, m_csvAction, m_emailAction, m_pdfAction};
    for (QAction *action : idle)
        action->setEnabled(!pending);
}

// The suffixes match those passed to createAuthAction: a tool bar named orders gives its New
// action the name orders_New. Plain actions such as Refresh are not renamed.
void VCrudToolBar::onObjectNameChanged(const QString &objectName)
{
    m_newAction->setObjectName(objectName + QStringLiteral("_New"));
    m_copyAction->setObjectName(objectName + QStringLiteral("_Copy"));
    m_editAction->setObjectName(objectName + QStringLiteral("_Edit"));
    m_deleteAction->setObjectName(objectName + QStringLiteral("_Delete"));
    m_emailAction->setObjectName(objectName + QStringLiteral("_Email"));
    m_saveAction->setObjectName(objectName + QStringLiteral("_Save"));
    m_cancelAction->setObjectName(objectName + QStringLiteral("_Cancel"));
}

void VCrudToolBar::searchNow()
{
    // Stopped first, so a search started by clearing the field also cancels the delayed one that
    // was due.
    m_searchDelayTimer->stop();
    emit searchTriggered();
}

// The search is applied again with the new sense, unless a delayed search will do it anyway.
void VCrudToolBar::onExcludeToggled(bool checked)
{
    m_searchLineEdit->setPlaceholderText(checked ? tr("Exclude") : tr("Search"));
    if (!m_searchDelayTimer->isActive() && !m_searchLineEdit->text().isEmpty())
        emit searchTriggered();
}
