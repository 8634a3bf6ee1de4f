/*
 * Checks VCrudToolBar: which items it shows, when it asks for a search, how its actions are named,
 * and which of them are enabled. Each test or data row works on a fresh bar that is never shown,
 * and reads the visible and enabled flags of the actions directly. An option word controls the
 * bar: a set hide bit removes an item, while two further bits choose between searching on Enter,
 * on each keystroke, or after a delay. The presets return such words, and the tests compare them
 * bit by bit. Search tests type into the line edit and count searchTriggered signals, with a
 * shortened timer interval where they wait for the delay.
 */
#ifndef Q_MOC_RUN
#include "testmain.h"
#include "vauthaction.h"
#include "vcrudtoolbar.h"
#include "vsearchlineedit.h"

#include <QAction>
#include <QCheckBox>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#endif

namespace {

using ToolbarOptions = VCrudToolBar::Options;

// Builds options from a raw word so that tests can use literal masks and data columns. The cast to
// int keeps the bit pattern even when the top bit is set, as in 0xFFCFFFFE; uint(int(...)) turns
// it back for comparisons.
ToolbarOptions bits(uint value)
{
    return ToolbarOptions(QFlag(int(value)));
}

// Every item of the tool bar by a short name, in its left-to-right order.
QList<QPair<QString, QAction *>> namedItems(const VCrudToolBar &bar)
{
    // The order matters: the construction test compares it with bar.actions(), and visibleItems()
    // reports names in the same sequence. A new item must be inserted at its real position.
    return {
        {"expand", bar.expandAllAction()},   {"collapse", bar.collapseAllAction()},
        {"refresh", bar.refreshAction()},    {"csv", bar.csvAction()},
        {"recordSep", bar.recordSeparator()}, {"new", bar.newAction()},
        {"copy", bar.copyAction()},          {"edit", bar.editAction()},
        {"delete", bar.deleteAction()},      {"save", bar.saveAction()},
        {"cancel", bar.cancelAction()},      {"searchSep", bar.searchSeparator()},
        {"exclude", bar.excludeAction()},    {"search", bar.searchAction()},
        {"sideSep", bar.sideSeparator()},    {"pdf", bar.pdfAction()},
        {"email", bar.emailAction()},
    };
}

// Asks each action for its own visible flag, which does not depend on the bar being on screen.
QStringList visibleItems(const VCrudToolBar &bar)
{
    QStringList names;
    for (const auto &item : namedItems(bar)) {
        if (item.second->isVisible())
            names << item.first;
    }
    return names;
}

// Sends one key event per character, so the line edit reports a change for each letter, unlike
// setText(), which changes the text in one step.
void typeText(VCrudToolBar &bar, const QString &text)
{
    QTest::keyClicks(bar.searchLineEdit(), text);
}

// Takes the first tool button inside the line edit as its clear button. Adding another tool button
// there could make this return the wrong one.
QToolButton *clearButton(VCrudToolBar &bar)
{
    return bar.searchLineEdit()->findChild<QToolButton *>();
}

// A short delay keeps the tests quick; the tool bar's own interval is checked separately.
const int testDelayMs = 150;

} // namespace

// Qt Test runs a slot ending in _data first and then repeats the slot of the same name without
// that ending once per row.
class tst_VCrudToolBar : public QObject
{
    Q_OBJECT

private slots:
    void construction_actionsInOrderWithTextsAndTips();
    void construction_nothingHiddenNoOptions();
    void actions_emitTheirSignals();
    void objectName_namesPermissionCheckedActions();
    void presets_returnExactMasksAndShowListedItems_data();
    void presets_returnExactMasksAndShowListedItems();
    void presets_keepEarlierBits();
    void searchMode_toolTipAndTrigger_data();
    void searchMode_toolTipAndTrigger();
    void delayedSearch_oneSearchAfterLastKeystroke();
    void clearButton_searchesAtOnceInEveryMode_data();
    void clearButton_searchesAtOnceInEveryMode();
    void exclude_placeholderAndReapply();
    void exclude_leavesPendingDelayedSearchToTimer();
    void repeatedOptions_oneConnectionPerMode();
    void readOnlyAndViewOnly_switchEditAndEnabling_data();
    void readOnlyAndViewOnly_switchEditAndEnabling();
    void submitPending_enablesOnlySaveAndCancel();
    void hiddenAction_keepsEnabledState();
    void unauthorizedActions_hiddenAndEditShowsView();
};

void tst_VCrudToolBar::construction_actionsInOrderWithTextsAndTips()
{
    VCrudToolBar bar;
    QCOMPARE(bar.maximumHeight(), 22);
    QCOMPARE(bar.excludeCheckBox()->text(), QStringLiteral("Exclude"));
    QCOMPARE(bar.excludeCheckBox()->toolTip(),
             QStringLiteral("When checked, rows matching the Search text will NOT be included."));
    QCOMPARE(bar.excludeCheckBox()->minimumHeight(), 20);
    QCOMPARE(bar.excludeCheckBox()->maximumHeight(), 20);
    QCOMPARE(bar.searchLineEdit()->minimumHeight(), 20);
    QCOMPARE(bar.searchLineEdit()->maximumHeight(), 20);
    QCOMPARE(bar.searchLineEdit()->placeholderText(), QStringLiteral("Search"));
    QCOMPARE(bar.searchDelayTimer()->interval(), 3000);
    // The timer repeats by itself, so the bar has to stop it after a delayed search; the delayed
    // search test checks that it does.
    QVERIFY(!bar.searchDelayTimer()->isSingleShot());
    QVERIFY(!bar.searchDelayTimer()->isActive());

    QList<QAction *> expectedOrder;
    for (const auto &item : namedItems(bar))
        expectedOrder << item.second;
    // Compares the complete list, so an extra, missing or moved action fails here.
    QCOMPARE(bar.actions(), expectedOrder);
    QVERIFY(bar.recordSeparator()->isSeparator());
    QVERIFY(bar.searchSeparator()->isSeparator());
    QVERIFY(bar.sideSeparator()->isSeparator());
    // The search field and the check box sit in the bar through actions of their own, which is why
    // they can be hidden like the other items.
    QCOMPARE(bar.widgetForAction(bar.searchAction()), bar.searchLineEdit());
    QCOMPARE(bar.widgetForAction(bar.excludeAction()), bar.excludeCheckBox());

    // A null tip means that the action has no tool tip of its own, and an empty name means that it
    // has no object name.
    struct Expected
    {
        QAction *action;
        const char *text;
        const char *tip;
        const char *name;
    };
    // The names start with an underscore because they are built from the bar's object name plus a
    // suffix, and this bar has no name yet.
    const Expected expected[] = {
        {bar.expandAllAction(), "Expand All", "Expand ALL", ""},
        {bar.collapseAllAction(), "Collapse All", "Collapse ALL.", ""},
        {bar.refreshAction(), "Refresh", "Refresh the data in the view.", ""},
        {bar.newAction(), "New...", "Create a new record.", "_New"},
        {bar.copyAction(), "Copy...", "Copy currently selected record to a new record.", "_Copy"},
        {bar.editAction(), "Edit...", "Edit selected record.", "_Edit"},
        {bar.deleteAction(), "Delete...", "Delete selected records from database.", "_Delete"},
        {bar.emailAction(), "Email...", nullptr, "_Email"},
        {bar.saveAction(), "Save", "Submit changes to database.", "_Save"},
        {bar.cancelAction(), "Cancel", "Discard changes to ALL records.", "_Cancel"},
        {bar.csvAction(), "Export to Csv...", "Save the data in the view to a csv file.", ""},
        {bar.pdfAction(), "Create a Pdf...", nullptr, ""},
    };
    for (const Expected &e : expected) {
        QCOMPARE(e.action->text(), QString::fromLatin1(e.text));
        QCOMPARE(e.action->objectName(), QString::fromLatin1(e.name));
        QVERIFY2(!e.action->icon().isNull(), e.text);
        if (e.tip) {
            QCOMPARE(e.action->toolTip(), QString::fromLatin1(e.tip));
        } else {
            // Without a tool tip of its own an action shows its text without the dots.
            QCOMPARE(e.action->toolTip(), QString::fromLatin1(e.text).remove(QLatin1String("...")));
        }
    }
}

void tst_VCrudToolBar::construction_nothingHiddenNoOptions()
{
    VCrudToolBar bar;
    QCOMPARE(int(bar.options()), 0);
    QStringList all;
    for (const auto &item : namedItems(bar))
        all << item.first;
    // The search separator is the one item not visible on a fresh bar, although no hide bit is
    // set.
    all.removeOne(QStringLiteral("searchSep"));
    QCOMPARE(visibleItems(bar), all);
    // An unchanged word changes nothing: no tool tip, Enter still searches.
    bar.setOptions(ToolbarOptions());
    QVERIFY(bar.searchLineEdit()->toolTip().isEmpty());
    QSignalSpy search(&bar, &VCrudToolBar::searchTriggered);
    typeText(bar, QStringLiteral("ab"));
    QCOMPARE(search.count(), 0);
    // On a fresh bar typing alone reports nothing, and Enter sends the single search.
    QTest::keyClick(bar.searchLineEdit(), Qt::Key_Return);
    QCOMPARE(search.count(), 1);
}

void tst_VCrudToolBar::actions_emitTheirSignals()
{
    VCrudToolBar bar;
    const QList<QPair<QAction *, void (VCrudToolBar::*)()>> pairs = {
        {bar.expandAllAction(), &VCrudToolBar::expandAllTriggered},
        {bar.collapseAllAction(), &VCrudToolBar::collapseAllTriggered},
        {bar.refreshAction(), &VCrudToolBar::refreshTriggered},
        {bar.newAction(), &VCrudToolBar::newTriggered},
        {bar.copyAction(), &VCrudToolBar::copyTriggered},
        {bar.editAction(), &VCrudToolBar::editTriggered},
        {bar.deleteAction(), &VCrudToolBar::deleteTriggered},
        {bar.emailAction(), &VCrudToolBar::emailTriggered},
        {bar.saveAction(), &VCrudToolBar::submitTriggered},
        {bar.cancelAction(), &VCrudToolBar::revertTriggered},
        {bar.csvAction(), &VCrudToolBar::csvTriggered},
        {bar.pdfAction(), &VCrudToolBar::pdfTriggered},
    };
    QList<QSignalSpy *> spies;
    // A signal spy is a QObject and cannot be copied, so the list holds pointers, which are
    // deleted at the end.
    for (const auto &pair : pairs)
        spies << new QSignalSpy(&bar, pair.second);
    for (int i = 0; i < pairs.size(); ++i) {
        pairs.at(i).first->trigger();
        // After action i has fired, spies 0 to i must stand at 1 and the later ones at 0. With i =
        // 2, the first three read 1 and the rest 0, so an action wired to a wrong or a second
        // signal shows up at once.
        for (int j = 0; j < spies.size(); ++j)
            QCOMPARE(spies.at(j)->count(), j <= i ? 1 : 0);
    }
    qDeleteAll(spies);
}

void tst_VCrudToolBar::objectName_namesPermissionCheckedActions()
{
    VCrudToolBar bar;
    // Naming the bar renames its permission-checked actions too, while refresh and csv stay
    // without a name.
    bar.setObjectName(QStringLiteral("Headsets_ToolBar"));
    QCOMPARE(bar.newAction()->objectName(), QStringLiteral("Headsets_ToolBar_New"));
    QCOMPARE(bar.copyAction()->objectName(), QStringLiteral("Headsets_ToolBar_Copy"));
    QCOMPARE(bar.editAction()->objectName(), QStringLiteral("Headsets_ToolBar_Edit"));
    QCOMPARE(bar.deleteAction()->objectName(), QStringLiteral("Headsets_ToolBar_Delete"));
    QCOMPARE(bar.emailAction()->objectName(), QStringLiteral("Headsets_ToolBar_Email"));
    QCOMPARE(bar.saveAction()->objectName(), QStringLiteral("Headsets_ToolBar_Save"));
    QCOMPARE(bar.cancelAction()->objectName(), QStringLiteral("Headsets_ToolBar_Cancel"));
    QVERIFY(bar.refreshAction()->objectName().isEmpty());
    QVERIFY(bar.csvAction()->objectName().isEmpty());

    // A second rename replaces the old prefix instead of adding to it, so the former name can no
    // longer be found.
    bar.setObjectName(QStringLiteral("Radios_ToolBar"));
    QCOMPARE(bar.newAction()->objectName(), QStringLiteral("Radios_ToolBar_New"));
    QCOMPARE(bar.findChild<QAction *>(QStringLiteral("Headsets_ToolBar_New")), nullptr);
}

void tst_VCrudToolBar::presets_returnExactMasksAndShowListedItems_data()
{
    // The meaning of a, b and c depends on the preset. For "refresh", a shows csv and b shows
    // search. For "form", b shows pdf, while a and c together stand for copy and search. For
    // "tree", a and b stand for pdf and search, and c is unused.
    QTest::addColumn<QString>("preset");
    QTest::addColumn<bool>("a");
    QTest::addColumn<bool>("b");
    QTest::addColumn<bool>("c");
    QTest::addColumn<uint>("mask");
    QTest::addColumn<QStringList>("visible");

    QTest::newRow("refresh only") << "refresh" << false << false << false << 0xFFCFFFFEu
                                  << QStringList({"refresh"});
    // The masks can be checked against each other: 0xFFCFFFFE and 0xFFCFFFDE differ by 0x20, the
    // bit that hides csv. Likewise the search row clears 0x8000, and the row with both clears
    // 0x8020.
    QTest::newRow("refresh, csv") << "refresh" << true << false << false << 0xFFCFFFDEu
                                  << QStringList({"refresh", "csv"});
    QTest::newRow("refresh, search") << "refresh" << false << true << false << 0xFFCF7FFEu
                                     << QStringList({"refresh", "searchSep", "exclude", "search"});
    QTest::newRow("refresh, csv, search")
        << "refresh" << true << true << false << 0xFFCF7FDEu
        << QStringList({"refresh", "csv", "searchSep", "exclude", "search"});
    QTest::newRow("form edit, copy, search")
        << "form" << true << false << true << 0xF0FC0u
        << QStringList({"refresh", "csv", "recordSep", "new", "copy", "edit", "delete",
                        "searchSep", "exclude", "search", "sideSep"});
    // Compared with the form row above, 0x40 is cleared to show pdf, while 0x4 and 0x8000 are set
    // to hide copy and search.
    QTest::newRow("form edit, pdf, no copy")
        << "form" << false << true << false << 0xF8F84u
        << QStringList({"refresh", "csv", "recordSep", "new", "edit", "delete", "sideSep", "pdf"});
    QTest::newRow("tree edit") << "tree" << false << false << false << 0xCACFEu
                               << QStringList({"expand", "collapse", "refresh", "recordSep",
                                               "save", "cancel"});
    // The side separator has a state of its own: it is hidden here although pdf is shown, yet the
    // first form row shows it without pdf.
    QTest::newRow("tree edit, pdf, search")
        << "tree" << true << true << false << 0xC2CBEu
        << QStringList({"expand", "collapse", "refresh", "recordSep", "save", "cancel",
                        "searchSep", "exclude", "search", "pdf"});
}

void tst_VCrudToolBar::presets_returnExactMasksAndShowListedItems()
{
    QFETCH(QString, preset);
    QFETCH(bool, a);
    QFETCH(bool, b);
    QFETCH(bool, c);
    QFETCH(uint, mask);
    QFETCH(QStringList, visible);

    VCrudToolBar bar;
    ToolbarOptions result;
    if (preset == QLatin1String("refresh"))
        result = bar.setOptionsRefreshOnly(a, b);
    else if (preset == QLatin1String("form"))
        result = bar.setOptionsFormEdit(a, b, c);
    else
        result = bar.setOptionsTreeViewEdit(a, b);
    // The returned word must match every bit, including those without a visible effect on the
    // listed items.
    QCOMPARE(uint(int(result)), mask);
    // A preset also applies the word it returns; there is no need to pass it to setOptions()
    // afterwards.
    QCOMPARE(bar.options(), result);
    QCOMPARE(visibleItems(bar), visible);
}

void tst_VCrudToolBar::presets_keepEarlierBits()
{
    VCrudToolBar bar;
    // Presets add their bits to the current word. Here 0xF0FC0 | 0x1021 gives 0xF1FE1, and
    // combining that with the tree preset's 0xCACFE gives 0xFBFFF. Items hidden earlier therefore
    // stay hidden, even those the preset would show on a fresh bar.
    const ToolbarOptions formEdit = bar.setOptionsFormEdit(true, false, true);
    // A record editor then hides Refresh, Export to Csv and the record separator.
    bar.setOptions(formEdit | bits(0x1021));
    QCOMPARE(visibleItems(bar), QStringList({"new", "copy", "edit", "delete", "searchSep",
                                             "exclude", "search", "sideSep"}));
    // The next preset builds on the current word.
    QCOMPARE(uint(int(bar.setOptionsTreeViewEdit(false, false))), 0xFBFFFu);
}

void tst_VCrudToolBar::searchMode_toolTipAndTrigger_data()
{
    QTest::addColumn<uint>("mode");
    QTest::addColumn<QString>("tip");
    // Both numbers are running totals for typing "abc" and then pressing Enter. As you type gives
    // 3 signals, and Enter adds none.
    QTest::addColumn<int>("afterTyping");
    QTest::addColumn<int>("afterEnter");
    // HideRefresh serves as a word without search bits that still differs from the empty one.
    // Setting an empty word on a fresh bar would change nothing and leave the tool tip empty.
    QTest::newRow("on Enter") << uint(VCrudToolBar::HideRefresh)
                              << "Press Enter to apply search." << 0 << 1;
    QTest::newRow("delayed bit alone searches on Enter")
        << uint(VCrudToolBar::DelayedSearch) << "Press Enter to apply search." << 0 << 1;
    QTest::newRow("as you type") << uint(VCrudToolBar::SearchAsYouType)
                                 << "Search applied as you type." << 3 << 3;
    // Both counts are 0 because the default delay of 3000 ms has not run out when they are read;
    // Enter does not cut the delay short.
    QTest::newRow("delayed") << uint(VCrudToolBar::SearchAsYouType | VCrudToolBar::DelayedSearch)
                             << "Delayed search applied as you type." << 0 << 0;
}

void tst_VCrudToolBar::searchMode_toolTipAndTrigger()
{
    QFETCH(uint, mode);
    QFETCH(QString, tip);
    QFETCH(int, afterTyping);
    QFETCH(int, afterEnter);
    VCrudToolBar bar;
    bar.setOptions(bits(mode));
    QCOMPARE(bar.searchLineEdit()->toolTip(), tip);
    QSignalSpy search(&bar, &VCrudToolBar::searchTriggered);
    typeText(bar, QStringLiteral("abc"));
    QCOMPARE(search.count(), afterTyping);
    QTest::keyClick(bar.searchLineEdit(), Qt::Key_Return);
    QCOMPARE(search.count(), afterEnter);
}

void tst_VCrudToolBar::delayedSearch_oneSearchAfterLastKeystroke()
{
    VCrudToolBar bar;
    bar.setOptions(VCrudToolBar::SearchAsYouType | VCrudToolBar::DelayedSearch);
    QSignalSpy search(&bar, &VCrudToolBar::searchTriggered);
    // Set after the options and before the first key, so that the delay begins with the short
    // interval.
    bar.searchDelayTimer()->setInterval(testDelayMs);
    typeText(bar, QStringLiteral("a"));
    QVERIFY(bar.searchDelayTimer()->isActive());
    typeText(bar, QStringLiteral("bc"));
    QCOMPARE(search.count(), 0);
    // Runs the event loop until the signal arrives, with 5000 ms as the upper limit; the timer
    // could not fire without it.
    QVERIFY(search.wait(5000));
    QCOMPARE(search.count(), 1);
    // A timer left running would repeat the search after every interval.
    QVERIFY(!bar.searchDelayTimer()->isActive());
}

void tst_VCrudToolBar::clearButton_searchesAtOnceInEveryMode_data()
{
    QTest::addColumn<uint>("mode");
    // The empty word covers the bar as constructed, before any search mode has been chosen.
    QTest::newRow("fresh") << 0u;
    QTest::newRow("on Enter") << uint(VCrudToolBar::HideRefresh);
    QTest::newRow("as you type") << uint(VCrudToolBar::SearchAsYouType);
    QTest::newRow("delayed") << uint(VCrudToolBar::SearchAsYouType | VCrudToolBar::DelayedSearch);
}

void tst_VCrudToolBar::clearButton_searchesAtOnceInEveryMode()
{
    QFETCH(uint, mode);
    VCrudToolBar bar;
    bar.setOptions(bits(mode));
    // The text is set before the spy exists, so searches caused by this change are not counted.
    bar.searchLineEdit()->setText(QStringLiteral("xyz"));
    QSignalSpy search(&bar, &VCrudToolBar::searchTriggered);
    clearButton(bar)->click();
    QVERIFY(bar.searchLineEdit()->text().isEmpty());
    // Clearing searches once at once (as-you-type also reports the text change) and leaves
    // no delayed search pending.
    const int typed = mode == uint(VCrudToolBar::SearchAsYouType) ? 1 : 0;
    // Plain as-you-type gives 2, one for the click and one for the text change. The other three
    // rows give 1, including the delayed one, because its mode is not equal to SearchAsYouType
    // alone.
    QCOMPARE(search.count(), 1 + typed);
    QVERIFY(!bar.searchDelayTimer()->isActive());
}

void tst_VCrudToolBar::exclude_placeholderAndReapply()
{
    VCrudToolBar bar;
    bar.setOptions(bits(VCrudToolBar::HideRefresh));
    QSignalSpy search(&bar, &VCrudToolBar::searchTriggered);
    // Toggling the box changes the placeholder at once, but it repeats the search only when there
    // is text to filter by.
    bar.excludeCheckBox()->setChecked(true);
    QCOMPARE(bar.searchLineEdit()->placeholderText(), QStringLiteral("Exclude"));
    QCOMPARE(search.count(), 0); // empty field: nothing to apply again

    bar.searchLineEdit()->setText(QStringLiteral("Bose"));
    bar.excludeCheckBox()->setChecked(false);
    QCOMPARE(bar.searchLineEdit()->placeholderText(), QStringLiteral("Search"));
    // In Enter mode setText() sends nothing, so this one search comes from unchecking the box with
    // "Bose" in the field.
    QCOMPARE(search.count(), 1);
}

void tst_VCrudToolBar::exclude_leavesPendingDelayedSearchToTimer()
{
    VCrudToolBar bar;
    bar.setOptions(VCrudToolBar::SearchAsYouType | VCrudToolBar::DelayedSearch);
    bar.searchDelayTimer()->setInterval(testDelayMs);
    QSignalSpy search(&bar, &VCrudToolBar::searchTriggered);
    typeText(bar, QStringLiteral("ab"));
    // Typing has already started the delay, so toggling the box must not search at once. The
    // pending timer covers both changes with a single search.
    bar.excludeCheckBox()->setChecked(true);
    QCOMPARE(search.count(), 0);
    QVERIFY(search.wait(5000));
    QCOMPARE(search.count(), 1);
}

void tst_VCrudToolBar::repeatedOptions_oneConnectionPerMode()
{
    VCrudToolBar bar;
    const ToolbarOptions asYouType = VCrudToolBar::SearchAsYouType;
    bar.setOptions(asYouType);
    // If the second call connected the line edit again, one keystroke would send two signals.
    bar.setOptions(asYouType);
    QSignalSpy search(&bar, &VCrudToolBar::searchTriggered);
    typeText(bar, QStringLiteral("a"));
    QCOMPARE(search.count(), 1);

    // Switching back to Enter leaves exactly one Enter connection.
    bar.setOptions(bits(VCrudToolBar::HideRefresh));
    // The extra HidePdf bit makes this a changed word in the same search mode, so the bar really
    // processes it instead of seeing an unchanged word. A second Enter connection would raise the
    // count below to 2.
    bar.setOptions(bits(VCrudToolBar::HideRefresh | VCrudToolBar::HidePdf));
    search.clear();
    typeText(bar, QStringLiteral("b"));
    QTest::keyClick(bar.searchLineEdit(), Qt::Key_Return);
    QCOMPARE(search.count(), 1);
}

void tst_VCrudToolBar::readOnlyAndViewOnly_switchEditAndEnabling_data()
{
    QTest::addColumn<bool>("viewOnly");
    QTest::newRow("read only") << false;
    QTest::newRow("view only") << true;
}

void tst_VCrudToolBar::readOnlyAndViewOnly_switchEditAndEnabling()
{
    QFETCH(bool, viewOnly);
    VCrudToolBar bar;
    // One body serves both setters; the row decides which of them is called.
    const auto apply = [&](bool on) { viewOnly ? bar.setViewOnly(on) : bar.setReadOnly(on); };
    QSignalSpy edit(&bar, &VCrudToolBar::editTriggered);

    apply(true);
    QCOMPARE(bar.editAction()->text(), QStringLiteral("View..."));
    QCOMPARE(bar.editAction()->toolTip(), QStringLiteral("View selected record."));
    QVERIFY(bar.editAction()->isEnabled());
    // The two modes differ only here: New and Copy stay enabled in view only and are disabled in
    // read only, so the flag itself is the expected value.
    QCOMPARE(bar.newAction()->isEnabled(), viewOnly);
    QCOMPARE(bar.copyAction()->isEnabled(), viewOnly);
    QVERIFY(!bar.deleteAction()->isEnabled());
    QVERIFY(!bar.saveAction()->isEnabled());
    QVERIFY(!bar.cancelAction()->isEnabled());
    // The action only changes its wording. It still sends editTriggered, so the receiver has to
    // open the record for viewing rather than editing.
    bar.editAction()->trigger();
    QCOMPARE(edit.count(), 1);

    // Switching the mode off must undo everything, including the actions that were never disabled
    // in view only.
    apply(false);
    QCOMPARE(bar.editAction()->text(), QStringLiteral("Edit..."));
    QCOMPARE(bar.editAction()->toolTip(), QStringLiteral("Edit selected record."));
    for (QAction *action : {bar.newAction(), bar.copyAction(), bar.deleteAction(),
                            bar.saveAction(), bar.cancelAction()})
        QVERIFY(action->isEnabled());
}

void tst_VCrudToolBar::submitPending_enablesOnlySaveAndCancel()
{
    VCrudToolBar bar;
    // These actions are enabled exactly when no changes wait to be submitted, the opposite of Save
    // and Cancel.
    const QList<QAction *> idle = {bar.refreshAction(), bar.csvAction(), bar.emailAction(),
                                   bar.pdfAction()};
    bar.enableSubmit();
    QVERIFY(bar.saveAction()->isEnabled());
    QVERIFY(bar.cancelAction()->isEnabled());
    for (QAction *action : idle)
        QVERIFY(!action->isEnabled());

    bar.disableSubmit();
    QVERIFY(!bar.saveAction()->isEnabled());
    QVERIFY(!bar.cancelAction()->isEnabled());
    for (QAction *action : idle)
        QVERIFY(action->isEnabled());
    QVERIFY(bar.newAction()->isEnabled());
}

void tst_VCrudToolBar::hiddenAction_keepsEnabledState()
{
    VCrudToolBar bar;
    // Hides everything except Refresh, so the next call changes the enabled state of actions that
    // are not visible.
    bar.setOptionsRefreshOnly(false, false);
    bar.enableSubmit();
    // The empty word makes the items visible again. Their enabled state must still be the one set
    // while they were hidden: Save on, Csv off.
    bar.setOptions(ToolbarOptions());
    QVERIFY(bar.saveAction()->isEnabled());
    QVERIFY(!bar.csvAction()->isEnabled());
}

void tst_VCrudToolBar::unauthorizedActions_hiddenAndEditShowsView()
{
    VCrudToolBar bar;
    // Permissions are withdrawn before the options are applied, so the bar has to respect them
    // when it works out what to show.
    bar.deleteAction()->setAuthorized(false);
    bar.editAction()->setAuthorized(false);
    bar.setOptions(bits(VCrudToolBar::HidePdf));
    // Only pdf is missing because of a hide bit; edit and delete are missing because they are not
    // authorized, although the word would allow them.
    QCOMPARE(visibleItems(bar), QStringList({"expand", "collapse", "refresh", "csv", "recordSep",
                                             "new", "copy", "save", "cancel", "searchSep",
                                             "exclude", "search", "sideSep", "email"}));
    // Without permission to edit, the Edit action only ever offers to view.
    bar.setReadOnly(false);
    // With permission, setReadOnly(false) brings back "Edit...", as the read only test shows. Here
    // the missing permission takes precedence.
    QCOMPARE(bar.editAction()->text(), QStringLiteral("View..."));
    QCOMPARE(bar.editAction()->toolTip(), QStringLiteral("View selected record."));
}

// As the test class is defined in this source file, its moc output has to be included after it.
CORVANE_TEST_MAIN(tst_VCrudToolBar)
#include "tst_vcrudtoolbar.moc"
