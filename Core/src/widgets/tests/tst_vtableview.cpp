/*
 * Tests a table view on its own: the context menu it builds, csv export, header state kept in the
 * settings, links, column filters, selection kept across a change of model, and column widths.
 * Small models of key, name and size feed most tests, and the slots ending in _data supply the
 * rows for the test of the same name. Menu tests build a menu, look entries up by text and trigger
 * them; a menu reflects the view's state at the time it was built, so it is built again after a
 * change. Where a message box or file dialog will open, a ModalAnswerer has to exist before the
 * call that opens it.
 */
#ifndef Q_MOC_RUN
#include "vmodelroles.h"
#include "logcapture.h"
#include "modalanswerer.h"
#include "testmain.h"
#include "vauthaction.h"
#include "vclickablelabel.h"
#include "vcrudtoolbar.h"
#include "vfilterhorizontalheaderview.h"
#include "vsettings.h"
#include "vsortfilterproxymodel.h"
#include "vtableview.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QSignalSpy>
#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QToolButton>
#endif

namespace {

// An item carries its link under the first role and the flags that can block it under the second;
// link_opensOnlyWhenAllowed sets both on one cell.
constexpr int LinkRole = VModelRoles::LinkRole;
constexpr int LinkFlagsRole = VModelRoles::LinkFlagsRole;

// Rows of (key, name, size); the key sits in column 0 at the edit role.
void fillRecords(QStandardItemModel *model, const QList<int> &keys)
{
    model->setColumnCount(3);
    model->setHorizontalHeaderLabels({"Key", "Name", "Size"});
    for (int key : keys) {
        QList<QStandardItem *> row;
        auto *keyItem = new QStandardItem;
        // The key is stored as a number, not as text. QStandardItem keeps edit and display data as
        // one value, so the key also shows as its digits. Key 7 gives the row 7, "name7", "70".
        keyItem->setData(key, Qt::EditRole);
        row << keyItem << new QStandardItem(QStringLiteral("name%1").arg(key))
            << new QStandardItem(QString::number(key * 10));
        model->appendRow(row);
    }
}

// The parent owns the model; the tests pass the view, so both go together.
QStandardItemModel *recordModel(const QList<int> &keys, QObject *parent)
{
    auto *model = new QStandardItemModel(parent);
    fillRecords(model, keys);
    return model;
}

// Shows the key of column 0 as "k<key>" while its edit value stays the number.
struct DisplayKeyModel : QStandardItemModel
{
    // Makes the two roles differ in column 0, which a plain QStandardItemModel cannot do. Key 7
    // reads "k7" for display and 7 for editing, so an export shows which role it used.
    QVariant data(const QModelIndex &index, int role) const override
    {
        const QVariant value = QStandardItemModel::data(index, role);
        if (index.column() == 0 && role == Qt::DisplayRole)
            return QStringLiteral("k%1").arg(value.toInt());
        return value;
    }
};

// Separators become "-", so a whole menu, including its grouping, can be compared with one string
// list.
QStringList entryTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

// Gives the first action with exactly this text, or null if there is none; the tests check the
// result before they trigger it.
QAction *entry(const QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// The marker keeps a file that cannot be opened apart from one that is empty.
QByteArray contentsTableView(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Compared as a whole list, so order and separators count. The leading separator is expected even
// when nothing stands above it in the menu.
const QStringList viewEntries = {"-",
                                 "Select Visible Columns...",
                                 "-",
                                 "Export Visible Columns to csv File...",
                                 "Export ALL Columns to csv File...",
                                 "Export Visible Columns to csv File (Edit Role)...",
                                 "Export ALL Columns to csv File (Edit Role)..."};

} // namespace

// Qt Test calls a slot once for each row that the slot of the same name with _data added, so the
// two names must stay in step.
class tst_VTableView : public QObject
{
    Q_OBJECT

private slots:
    void contextMenu_withoutToolBar_data();
    void contextMenu_withoutToolBar();
    void contextMenu_mirrorsToolBar();
    void contextMenu_labelEntryClicksLabel();
    void naturalSortToggle_flipsSortRole();
    void exportEntries_writeColumnsInShownOrder_data();
    void exportEntries_writeColumnsInShownOrder();
    void export_success_showsFileSaved();
    void export_hiddenColumnsOnly_writesNoColumn();
    void export_failure_showsSaveError();
    void headerState_savedAndRestoredByObjectName();
    void columns_wideEnoughForTheirCaptions_data();
    void columns_wideEnoughForTheirCaptions();
    void headerState_mismatchRemovesStoredValue();
    void link_opensOnlyWhenAllowed_data();
    void link_opensOnlyWhenAllowed();
    void filterWidget_needsSortProxy();
    void filterWidgets_filterOnTheirSignals();
    void selection_survivesReset_data();
    void selection_survivesReset();
    void setModel_rowChangeDoesNotSubmit();
};

void tst_VTableView::contextMenu_withoutToolBar_data()
{
    QTest::addColumn<bool>("viewActions");
    QTest::addColumn<bool>("proxy");
    QTest::addColumn<QStringList>("expected");
    // Has a sort proxy but no view actions, and still expects an empty menu: the flag governs the
    // sort entry as well as the export entries.
    QTest::newRow("plain") << false << true << QStringList();
    QTest::newRow("view entries, no proxy") << true << false << viewEntries;
    QTest::newRow("view entries, proxy") << true << true << (QStringList{"Sort in Natural Order"} + viewEntries);
}

void tst_VTableView::contextMenu_withoutToolBar()
{
    QFETCH(bool, viewActions);
    QFETCH(bool, proxy);
    QFETCH(QStringList, expected);
    VTableView view;
    QStandardItemModel *model = recordModel({1, 2}, &view);
    if (proxy) {
        auto *sortProxy = new VSortFilterProxyModel(&view);
        sortProxy->setSourceModel(model);
        view.setModel(sortProxy);
    } else {
        view.setModel(model);
    }
    // Must be set before the menu is built, since createContextMenu decides then which entries to
    // add.
    view.viewActionsEnabled = viewActions;
    QScopedPointer<QMenu> menu(view.createContextMenu());
    // A menu object is expected even in the "plain" case, where it holds no entries.
    QVERIFY(menu);
    QCOMPARE(entryTexts(menu.data()), expected);
}

void tst_VTableView::contextMenu_mirrorsToolBar()
{
    VCrudToolBar bar;
    QMenu choices;
    choices.addAction("First choice");
    QAction *menuAction = bar.addAction(QIcon(":/images/filter"), "Choices");
    // The menu is attached to the tool button that the bar made for the action, not to the action
    // itself. The context menu has to find it there and offer it as a submenu.
    qobject_cast<QToolButton *>(bar.widgetForAction(menuAction))->setMenu(&choices);

    VTableView view;
    view.setToolBar(&bar);
    QScopedPointer<QMenu> menu(view.createContextMenu());
    const QList<QAction *> actions = menu->actions();
    // The menu must contain the bar's own QAction objects, so that triggering or disabling one has
    // the same effect in both places.
    for (QAction *action : QList<QAction *>{bar.expandAllAction(), bar.collapseAllAction(), bar.refreshAction(), bar.newAction(),
                            bar.editAction(), bar.deleteAction(), bar.pdfAction(), bar.emailAction()})
        QVERIFY2(actions.contains(action), qPrintable(action->text()));
    // The search field and the exclude check box have no place in a menu.
    QVERIFY(!actions.contains(bar.searchAction()));
    QVERIFY(!actions.contains(bar.excludeAction()));
    QVERIFY(entryTexts(menu.data()).contains("-"));

    QAction *sub = entry(menu.data(), "Choices");
    QVERIFY(sub);
    // The submenu is the same QMenu object as on the button, so later changes to the choices show
    // up in both.
    QCOMPARE(sub->menu(), &choices);
    QVERIFY(!sub->icon().isNull());
    // The flag is off by default, and a tool bar alone does not bring in the column and export
    // entries.
    QVERIFY(!view.viewActionsEnabled);
    QVERIFY(!entryTexts(menu.data()).contains("Select Visible Columns..."));
}

// A label in the tool bar appears in the menu under its tool tip, and triggering that entry must
// click the label.
void tst_VTableView::contextMenu_labelEntryClicksLabel()
{
    VCrudToolBar bar;
    auto *label = new VClickableLabel;
    label->setToolTip("Open the record link");
    QAction *labelAction = bar.addWidget(label);
    int oldSlotCalls = 0;
    // Counts triggers that still reach a slot connected before the menu was built; the count has
    // to stay at 0.
    connect(labelAction, &QAction::triggered, this, [&oldSlotCalls] { ++oldSlotCalls; });

    VTableView view;
    view.setToolBar(&bar);
    QSignalSpy clicked(label, &VClickableLabel::clicked);
    // Two rounds reveal connections that pile up. If each build added one and kept the last, the
    // first trigger would give one click and the second two, making 3 instead of 2.
    for (int request = 0; request < 2; ++request) {
        QScopedPointer<QMenu> menu(view.createContextMenu());
        QAction *action = entry(menu.data(), "Open the record link");
        QVERIFY(action);
        action->trigger();
    }
    // Built twice, still one click per trigger; the action's old connection is gone.
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(oldSlotCalls, 0);
}

void tst_VTableView::naturalSortToggle_flipsSortRole()
{
    VTableView view;
    auto *proxy = new VSortFilterProxyModel(&view);
    proxy->setSourceModel(recordModel({1}, &view));
    view.setModel(proxy);
    view.viewActionsEnabled = true;
    // Fixes the starting role, because the entry's text depends on it: with DisplayRole the menu
    // offers natural order.
    proxy->setSortRole(Qt::DisplayRole);

    QScopedPointer<QMenu> menu(view.createContextMenu());
    QAction *natural = entry(menu.data(), "Sort in Natural Order");
    QVERIFY(natural);
    natural->trigger();
    // Natural order is expressed by the role InitialSortOrderRole; the second toggle must lead
    // back to DisplayRole.
    QCOMPARE(proxy->sortRole(), int(Qt::InitialSortOrderRole));

    // reset() deletes the previous menu, so entries are looked up again in the new one.
    menu.reset(view.createContextMenu());
    QVERIFY(!entry(menu.data(), "Sort in Natural Order"));
    QAction *plain = entry(menu.data(), "Enable Sorting");
    QVERIFY(plain);
    plain->trigger();
    QCOMPARE(proxy->sortRole(), int(Qt::DisplayRole));

    // With sorting off the toggle neither shows nor acts.
    view.setSortingEnabled(false);
    menu.reset(view.createContextMenu());
    QVERIFY(!entry(menu.data(), "Sort in Natural Order"));
    // Calls the slot by name, past the menu, to check that the slot itself does nothing while
    // sorting is off.
    QMetaObject::invokeMethod(&view, "sortEnableToggled");
    QCOMPARE(proxy->sortRole(), int(Qt::DisplayRole));
}

// Combines visible or all columns with display or edit role. The size 70 is ten times the key 7.
void tst_VTableView::exportEntries_writeColumnsInShownOrder_data()
{
    QTest::addColumn<QString>("entryText");
    QTest::addColumn<QByteArray>("expected");
    // Column "Size" dragged to the front, column "Name" hidden; key 7 shows as "k7".
    QTest::newRow("visible") << "Export Visible Columns to csv File..." << QByteArray("\"Size\",\"Key\"\n\"70\",\"k7\"\n");
    // The hidden column is written too, in its place in the shown order: moving Size to the front
    // leaves Size, Key, Name.
    QTest::newRow("all") << "Export ALL Columns to csv File..."
                         << QByteArray("\"Size\",\"Key\",\"Name\"\n\"70\",\"k7\",\"name7\"\n");
    QTest::newRow("visible edit") << "Export Visible Columns to csv File (Edit Role)..."
                                  << QByteArray("\"Size\",\"Key\"\n\"70\",\"7\"\n");
    QTest::newRow("all edit") << "Export ALL Columns to csv File (Edit Role)..."
                              << QByteArray("\"Size\",\"Key\",\"Name\"\n\"70\",\"7\",\"name7\"\n");
}

void tst_VTableView::exportEntries_writeColumnsInShownOrder()
{
    QFETCH(QString, entryText);
    QFETCH(QByteArray, expected);
    QTemporaryDir dir;
    const QString fileName = dir.filePath("out.csv");
    VTableView view;
    view.setObjectName("exportView");
    DisplayKeyModel model;
    fillRecords(&model, {7});
    view.setModel(&model);
    // moveSection takes visual positions: the section at 2 goes to 0, so the logical columns now
    // stand in the order 2, 0, 1. setColumnHidden takes a logical column, and 1 is still Name.
    view.horizontalHeader()->moveSection(2, 0);
    view.setColumnHidden(1, true);
    view.viewActionsEnabled = true;

    QScopedPointer<QMenu> menu(view.createContextMenu());
    QAction *action = entry(menu.data(), entryText);
    QVERIFY(action);
    // First the file dialog, then the "File Saved" box.
    CorvaneTest::ModalAnswerer answer(
        [fileName](QWidget *modal) {
            // The same handler serves both dialogs and tells them apart by type: a message box is
            // only confirmed, anything else is treated as the file dialog.
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                box->accept();
                return;
            }
            auto *nameEdit = modal->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(nameEdit);
            nameEdit->setText(fileName);
            static_cast<QDialog *>(modal)->accept();
        },
        2);
    // Returns only after the file dialog and the message box have both been closed, so the file
    // can be read right below.
    action->trigger();
    QCOMPARE(answer.answeredCount(), 2);
    QCOMPARE(contentsTableView(fileName), expected);
}

void tst_VTableView::export_success_showsFileSaved()
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath("out.csv");
    VTableView view;
    view.setModel(recordModel({1}, &view));
    CorvaneTest::ModalAnswerer box(QMessageBox::Ok);
    // The file name is passed in, so no file dialog opens and the message box is the only one to
    // answer. The second argument, false, asks for all columns.
    view.writeToCsv(fileName, false, Qt::DisplayRole);
    QVERIFY(box.answered());
    QCOMPARE(box.title(), QStringLiteral("File Saved"));
    QCOMPARE(box.text(), QStringLiteral("Data exported to '%1'.").arg(fileName));
    QCOMPARE(box.icon(), QMessageBox::Information);
    QVERIFY(QFile::exists(fileName));
}

void tst_VTableView::export_hiddenColumnsOnly_writesNoColumn()
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath("out.csv");
    VTableView view;
    view.setModel(recordModel({1, 2}, &view));
    for (int column = 0; column < 3; ++column)
        view.setColumnHidden(column, true);
    // Needed although its result is not checked: it closes the message box that would otherwise
    // hold up writeToCsv.
    CorvaneTest::ModalAnswerer box(QMessageBox::Ok);
    view.writeToCsv(fileName, true, Qt::DisplayRole);
    // Three line ends: one for the header and one for each of the two records, all without fields.
    QCOMPARE(contentsTableView(fileName), QByteArray("\n\n\n"));
}

void tst_VTableView::export_failure_showsSaveError()
{
    QTemporaryDir dir;
    VTableView view;
    view.setModel(recordModel({1}, &view));
    CorvaneTest::ModalAnswerer box(QMessageBox::Ok);
    // The folders in this path do not exist, and opening a file for writing does not create them,
    // so the save fails.
    view.writeToCsv(dir.filePath("missing/folder/out.csv"), false, Qt::DisplayRole);
    QVERIFY(box.answered());
    QCOMPARE(box.title(), QStringLiteral("Save Error"));
    QCOMPARE(box.text(), QStringLiteral("There was an error saving the csv file."));
    QCOMPARE(box.icon(), QMessageBox::Warning);
}

void tst_VTableView::headerState_savedAndRestoredByObjectName()
{
    {
        // The block destroys the first view before the second is made, so the restored state can
        // only come from the settings.
        VTableView view;
        view.setObjectName("parts");
        view.setModel(recordModel({1}, &view));
        view.horizontalHeader()->moveSection(0, 2);
        view.setColumnHidden(1, true);
        view.saveState(QString(), QString());
    }
    // The settings key is "views/" followed by the view's object name.
    QVERIFY(VSettings().contains("views/parts"));

    VTableView same;
    same.setObjectName("parts");
    same.setModel(recordModel({1}, &same));
    same.restoreState();
    // Logical column 0 was dragged to the last place and must be there again.
    QCOMPARE(same.horizontalHeader()->visualIndex(0), 2);
    QVERIFY(same.isColumnHidden(1));
    // visibleColumns lists logical indexes in ascending order, not in the shown order. On screen
    // the visible columns run 2, 0 here, yet the result is 0, 2.
    QCOMPARE(same.visibleColumns(), (QList<int>{0, 2}));

    // A view with another object name shares nothing with the first and keeps the default layout.
    VTableView other;
    other.setObjectName("suppliers");
    other.setModel(recordModel({1}, &other));
    other.restoreState();
    QCOMPARE(other.horizontalHeader()->visualIndex(0), 0);
    QVERIFY(!other.isColumnHidden(1));
}

// A stored state for four columns does not fit a view with three. Restoring it must drop the
// stored value and leave the header at three columns.
void tst_VTableView::headerState_mismatchRemovesStoredValue()
{
    VTableView wide;
    wide.setObjectName("changing");
    auto *fourColumns = new QStandardItemModel(1, 4, &wide);
    wide.setModel(fourColumns);
    wide.saveState(QString(), QString());

    VTableView narrow;
    narrow.setObjectName("changing");
    narrow.setModel(recordModel({1}, &narrow));
    narrow.restoreState();
    QVERIFY(!VSettings().contains("views/changing"));
    QCOMPARE(narrow.horizontalHeader()->count(), 3);

    // Saved again with a matching column count, the value must survive a restore, so only a
    // mismatch removes it.
    narrow.saveState(QString(), QString());
    narrow.restoreState();
    QVERIFY(VSettings().contains("views/changing"));
}

// An empty "opened" column means that no signal is expected.
void tst_VTableView::link_opensOnlyWhenAllowed_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("opened");
    QTest::newRow("web") << "https://example.com/a" << 0 << "https://example.com/a";
    QTest::newRow("mail") << "mailto:sales@example.com" << 0 << "mailto:sales@example.com";
    QTest::newRow("flag 1") << "https://example.com/a" << 1 << "";
    QTest::newRow("flag 2") << "https://example.com/a" << 2 << "";
    // Flags 1 and 2 each block the link, and so does 3, which sets both bits. The next row's 4
    // sets neither, so its link opens.
    QTest::newRow("flags 3") << "https://example.com/a" << 3 << "";
    QTest::newRow("other flag") << "http://example.com/" << 4 << "http://example.com/";
    QTest::newRow("empty") << "" << 0 << "";
    // Local files are told apart by kind: the pdf opens, the program in the next row does not.
    QTest::newRow("pdf file") << "file:///tmp/manual.pdf" << 0 << "file:///tmp/manual.pdf";
    QTest::newRow("program file") << "file:///usr/bin/xterm" << 0 << "";
    QTest::newRow("script scheme") << "javascript:alert(1)" << 0 << "";
    // A space in the host and a port above 65535 make this URL invalid.
    QTest::newRow("invalid") << "http://exa mple.com:99999/" << 0 << "";
}

void tst_VTableView::link_opensOnlyWhenAllowed()
{
    QFETCH(QString, link);
    QFETCH(int, flags);
    QFETCH(QString, opened);
    VTableView view;
    QStandardItemModel *model = recordModel({1}, &view);
    model->item(0, 1)->setData(link, LinkRole);
    model->item(0, 1)->setData(flags, LinkFlagsRole);
    view.setModel(model);
    QSignalSpy clicked(&view, &VTableView::linkClicked);
    // Emitting the signal directly needs neither a visible view nor a mouse event at the cell's
    // position.
    emit view.doubleClicked(model->index(0, 1));
    if (opened.isEmpty()) {
        QCOMPARE(clicked.count(), 0);
    } else {
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).toUrl(), QUrl(opened));
    }
}

void tst_VTableView::filterWidget_needsSortProxy()
{
    VTableView view;
    view.setObjectName("plainView");
    view.setModel(recordModel({1}, &view));
    // Must be in place before the call below, since it is there to catch what that call logs.
    CorvaneTest::LogCapture log;
    auto *edit = new QLineEdit;
    view.setColumnFilterWidget(1, edit);
    QVERIFY(log.contains(Logger::Error, "Must use VSortFilterProxyModel derived model."));
    QVERIFY(log.contains(Logger::Error, "plainView"));
    // A refused widget is not kept by the header, so the test still owns the line edit and deletes
    // it.
    QVERIFY(!view.filterHeader()->filterWidget(1));
    delete edit;
}

void tst_VTableView::filterWidgets_filterOnTheirSignals()
{
    VTableView view;
    auto *proxy = new VSortFilterProxyModel(&view);
    QStandardItemModel *model = recordModel({1, 2, 3}, &view);
    // Gives key 2 a size of "Yes", so that the yes/no filter matches exactly one row.
    model->item(1, 2)->setText("Yes");
    proxy->setSourceModel(model);
    view.setModel(proxy);

    auto *nameEdit = new QLineEdit;
    view.setColumnFilterWidget(1, nameEdit);
    QComboBox *yesNo = view.createYesNoComboBox();
    QCOMPARE(yesNo->count(), 3);
    QCOMPARE(yesNo->itemText(1), QStringLiteral("Yes"));
    view.setColumnFilterWidget(2, yesNo);
    QCOMPARE(view.filterHeader()->filterWidget(1), nameEdit);

    nameEdit->setText("name3");
    QCOMPARE(proxy->rowCount(), 3); // typing alone does not filter
    // A line edit filters only on Return, a combo box as soon as its index changes, as the second
    // half shows.
    emit nameEdit->returnPressed();
    QCOMPARE(proxy->rowCount(), 1);
    // After filtering, the first remaining row becomes the current one.
    QCOMPARE(view.currentIndex().row(), 0);

    // The name filter has to be out of force once the combo box changes. With "name3" still
    // applied no row would match, since the row with "Yes" is name2; one row is expected.
    nameEdit->setText(QString());
    yesNo->setCurrentIndex(1);
    QCOMPARE(proxy->rowCount(), 1);
    QCOMPARE(proxy->index(0, 0).data(Qt::EditRole).toInt(), 2);
}

void tst_VTableView::selection_survivesReset_data()
{
    QTest::addColumn<QList<int>>("keysBefore");
    QTest::addColumn<QList<int>>("selectedRows");
    QTest::addColumn<int>("currentRow");
    QTest::addColumn<QList<int>>("keysAfter");
    QTest::addColumn<int>("expectedCurrent");
    QTest::addColumn<QList<int>>("expectedSelected");
    // Rows are followed by key, not by position. Rows 1 and 3 hold keys 2 and 4, with 4 current;
    // after the reversal key 4 is in row 0 and key 2 in row 2.
    QTest::newRow("reordered") << QList<int>{1, 2, 3, 4} << QList<int>{1, 3} << 3 << QList<int>{4, 3, 2, 1} << 0
                               << QList<int>{0, 2};
    // Key 3 was current and is gone, so the current row falls back to 0; key 1 stays selected.
    QTest::newRow("current deleted") << QList<int>{1, 2, 3} << QList<int>{0, 2} << 2 << QList<int>{1, 2} << 0
                                     << QList<int>{0};
    // When a key occurs twice afterwards, the last match wins: key 5 is in rows 0 and 2, and row 2
    // is expected.
    QTest::newRow("duplicate key") << QList<int>{5, 6} << QList<int>{0} << 0 << QList<int>{5, 6, 5} << 2
                                   << QList<int>{2};
}

void tst_VTableView::selection_survivesReset()
{
    QFETCH(QList<int>, keysBefore);
    QFETCH(QList<int>, selectedRows);
    QFETCH(int, currentRow);
    QFETCH(QList<int>, keysAfter);
    QFETCH(int, expectedCurrent);
    QFETCH(QList<int>, expectedSelected);

    VTableView view;
    // Several separate rows have to be selected at once, which this mode allows.
    view.setSelectionMode(QAbstractItemView::MultiSelection);
    view.setModel(recordModel(keysBefore, &view));
    for (int row : selectedRows)
        view.selectionModel()->select(view.model()->index(row, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // NoUpdate moves the current index without touching the selection made above.
    view.selectionModel()->setCurrentIndex(view.model()->index(currentRow, 0), QItemSelectionModel::NoUpdate);
    // Has to come before the new model is set: a view gets a new selection model with it, and the
    // old selection is lost.
    view.preserveSelection();

    view.setModel(recordModel(keysAfter, &view));
    view.restoreSelection();
    QCOMPARE(view.currentIndex().row(), expectedCurrent);
    QList<int> selected;
    for (const QModelIndex &index : view.selectionModel()->selectedRows())
        selected << index.row();
    for (int row : expectedSelected)
        QVERIFY2(selected.contains(row), qPrintable(QString::number(row)));
}

// Qt's QTableView calls submit() on its model when the current row changes. This view must not do
// so, and the counting model shows it: moving from row 0 to row 2 leaves the count at 0.
void tst_VTableView::setModel_rowChangeDoesNotSubmit()
{
    struct SubmitCounter : QStandardItemModel
    {
        using QStandardItemModel::QStandardItemModel;
        int submits = 0;
        bool submit() override
        {
            ++submits;
            return true;
        }
    };
    VTableView view;
    SubmitCounter model(3, 2);
    view.setModel(&model);
    view.setCurrentIndex(model.index(0, 0));
    view.setCurrentIndex(model.index(2, 0));
    QCOMPARE(model.submits, 0);
}

void tst_VTableView::columns_wideEnoughForTheirCaptions_data()
{
    QTest::addColumn<bool>("throughProxy");
    QTest::newRow("model") << false;
    QTest::newRow("source of the view's proxy, set later") << true;
}

void tst_VTableView::columns_wideEnoughForTheirCaptions()
{
    QFETCH(bool, throughProxy);
    const QStringList captions{QStringLiteral("Id"), QStringLiteral("Include In Receivers List"),
                               QStringLiteral("Transmit Description")};
    QStandardItemModel model(2, captions.size());
    model.setHorizontalHeaderLabels(captions);
    QSortFilterProxyModel proxy;
    VTableView view;
    if (throughProxy) {
        view.setModel(&proxy);
        // The view already shows the empty proxy, so the columns arrive only now, without another
        // setModel on the view. The widths must be adjusted in this case too.
        proxy.setSourceModel(&model);
    } else {
        view.setModel(&model);
    }
    QHeaderView *header = view.horizontalHeader();
    QCOMPARE(header->count(), captions.size());
    // Makes sure that the long caption really needs more than the default width; otherwise the
    // loop below would pass without any widening.
    QVERIFY(header->sectionSizeHint(1) > header->defaultSectionSize());
    for (int column = 0; column < captions.size(); ++column)
        QVERIFY2(header->sectionSize(column) >= header->sectionSizeHint(column), qPrintable(captions.at(column)));
    // Short captions keep the usual width.
    QCOMPARE(header->sectionSize(0), header->defaultSectionSize());
}

// The include below brings in the moc output for the Q_OBJECT class declared above.
CORVANE_TEST_MAIN(tst_VTableView)
#include "tst_vtableview.moc"
