/*
 * These tests drive one VAbstractViewWidget at a time and compare its labels, action states,
 * signals and stored settings with fixed expected values. Nearly every test builds a widget, gives
 * it a table or tree view whose model is owned by that view, then changes the selection, options
 * or flags and reads the result back. Signals of the view, tool bar or filter are emitted
 * directly, so a handler is reached without simulated mouse or key input. The order of setup
 * matters in places: the view needs its model before setView, and signal spies and the modal
 * answerer must exist before the step they watch.
 */
#ifndef Q_MOC_RUN
#include "vmodelroles.h"
#include "logcapture.h"
#include "modalanswerer.h"
#include "testmain.h"
#include "vabstractviewwidget.h"
#include "vauthaction.h"
#include "vcrudtoolbar.h"
#include "vfilterwidget.h"
#include "vsettings.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTreeView>
#endif

namespace {

using Options = VAbstractViewWidget::Options;

// Builds a model of two columns whose cells name their place, so row 1 holds "r1c0" and "r1c1".
// The model belongs to the parent; callers pass the view, so both go together. Two columns let the
// tests tell a count of rows from a count of cells.
QStandardItemModel *tableModel(int rows, QObject *parent)
{
    auto *model = new QStandardItemModel(rows, 2, parent);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 2; ++c)
            model->setItem(r, c, new QStandardItem(QString("r%1c%2").arg(r).arg(c)));
    return model;
}

// A model that gives a legend, as the reference-table models do.
class LegendModel : public QStandardItemModel
{
public:
    using QStandardItemModel::QStandardItemModel;
    // Parallel lists: entry i of each describes one legend item. The tests may give them different
    // lengths on purpose.
    QStringList backgrounds, texts, foregrounds;
    QString caption;
    // The legend belongs to the model as a whole, so it is answered only for an invalid index; a
    // valid index with the same role falls through to the item data. The role offsets must match
    // those the widget asks for, or the legend label stays without its text.
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid()) {
            switch (role) {
            case Qt::UserRole + 2: return caption;
            case Qt::UserRole + 3: return backgrounds;
            case Qt::UserRole + 4: return texts;
            case Qt::UserRole + 5: return foregrounds;
            default: break;
            }
        }
        return QStandardItemModel::data(index, role);
    }
};

// Gives a fixed options text, so that the filter label can be predicted exactly.
class ActiveFilter : public VFilterWidget
{
public:
    QString optionsText() override { return QStringLiteral("Active"); }
};

} // namespace

// Qt Test runs each private slot, and a slot ending in _data supplies the rows for the slot of the
// same name, which then runs once per row. Settings keys begin with the widget's name, as in
// "Child/visible", so a new test that stores settings needs a name of its own.
class tst_VAbstractViewWidget : public QObject
{
    Q_OBJECT

private slots:
    void namesToolBarAndActions();
    void tableStatusLine_data();
    void tableStatusLine();
    void treeStatusLine();
    void toolBarStates_data();
    void toolBarStates();
    void noDeleteSurvivesNewToolBar();
    void deleteConfirmation_data();
    void deleteConfirmation();
    void setCurrentIndexEmitsOnce();
    void doubleClickUnderEditOnDoubleClick();
    void legendLine_data();
    void legendLine();
    void filterLabelAndApply();
    void settingsRoundTrip();
    void hiddenLinkIgnoresStoredLink();
    void titleTextShowsTitle();
};

void tst_VAbstractViewWidget::namesToolBarAndActions()
{
    VAbstractViewWidget w({}, "W");
    QCOMPARE(w.toolBar()->objectName(), QString("W_ToolBar"));
    QCOMPARE(w.toolBar()->newAction()->objectName(), QString("W_ToolBar_New"));
    const QList<QAction *> actions = w.toolBar()->actions();
    // indexOf gives -1 when the action is absent. The check for at least 4 covers that case and
    // also makes sure that mid(csv - 4, 4) below starts inside the list.
    const int csv = actions.indexOf(w.toolBar()->csvAction());
    QVERIFY(csv >= 4);
    QCOMPARE(actions.mid(csv - 4, 4),
             (QList<QAction *>{w.showOptionsAction(), w.showFilterAction(), w.linkedAction(), w.columnsAction()}));
    // -1 is the id of a widget that has not been given one by setViewId or a container.
    QCOMPARE(w.viewId(), -1);
    QVERIFY(w.visibilityAction()->isChecked());
    // With no linked widget set there is nothing to follow, so the action starts disabled.
    QVERIFY(!w.linkedAction()->isEnabled());
}

// The rows cover the parts of the line: "Row" for exactly one and "Rows" otherwise, zero included,
// a selected part that is left out when nothing is selected, and a read-only suffix outside the
// brackets.
void tst_VAbstractViewWidget::tableStatusLine_data()
{
    QTest::addColumn<int>("rows");
    // Row numbers to select, not a count: {0, 2} selects two rows and gives "[2 Selected]".
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one row") << 1 << QList<int>{} << false << "[1 Row]";
    QTest::newRow("empty") << 0 << QList<int>{} << false << "[0 Rows]";
    QTest::newRow("two of three selected") << 3 << QList<int>{0, 2} << false << "[3 Rows][2 Selected]";
    QTest::newRow("read only") << 3 << QList<int>{1} << true << "[3 Rows][1 Selected] Read Only";
}

void tst_VAbstractViewWidget::tableStatusLine()
{
    QFETCH(int, rows);
    QFETCH(QList<int>, selected);
    QFETCH(bool, readOnly);
    QFETCH(QString, expected);
    VAbstractViewWidget w({}, "T");
    auto *view = new QTableView;
    view->setModel(tableModel(rows, view));
    w.setView(view);
    // The Rows flag widens each index to its whole row. With two columns, rows 0 and 2 make four
    // selected cells, yet the expected text says 2, so the label has to count rows.
    for (int r : selected)
        view->selectionModel()->select(view->model()->index(r, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
    w.setReadOnly(readOnly);
    // Called explicitly, so the comparison does not depend on the selection or read-only change
    // having refreshed the label by itself.
    w.updateStatusLabel();
    QCOMPARE(w.countLabel()->text(), expected);
}

// Moves the current index through three kinds of tree row and checks which counts appear. There is
// no call to updateStatusLabel here, so setCurrentIndex itself has to bring the label up to date.
void tst_VAbstractViewWidget::treeStatusLine()
{
    VAbstractViewWidget w({}, "Tree");
    auto *view = new QTreeView;
    auto *model = new QStandardItemModel(view);
    for (int r = 0; r < 5; ++r) {
        auto *item = new QStandardItem(QString("top%1").arg(r));
        // Only top2 gets children, four of them, which leaves the other top rows as the case
        // without any.
        if (r == 2)
            for (int c = 0; c < 4; ++c)
                item->appendRow(new QStandardItem(QString("child%1").arg(c)));
        model->appendRow(item);
    }
    view->setModel(model);
    w.setView(view);
    w.setCurrentIndex(model->index(2, 0));
    QCOMPARE(w.countLabel()->text(), QString("[5 Rows, 4 Child Rows][1 Selected]"));
    // child0 has no children of its own. On a child row the top-level count is dropped and the
    // child count is still shown, even at zero.
    w.setCurrentIndex(model->index(0, 0, model->index(2, 0)));
    QCOMPARE(w.countLabel()->text(), QString("[0 Child Rows][1 Selected]"));
    // On a top-level row without children the child part is left out, instead of being shown as
    // zero.
    w.setCurrentIndex(model->index(0, 0));
    QCOMPARE(w.countLabel()->text(), QString("[5 Rows][1 Selected]"));
}

void tst_VAbstractViewWidget::toolBarStates_data()
{
    // Flags travel through the data table as a plain int and are rebuilt with
    // Options(QFlag(options)) in the test.
    QTest::addColumn<int>("options");
    QTest::addColumn<bool>("select");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("linked");
    // new, edit, copy, delete, pdf
    QTest::addColumn<QList<bool>>("enabled");
    QTest::newRow("nothing selected") << 0 << false << false << false << QList<bool>{true, false, false, false, false};
    QTest::newRow("nothing selected, pdf anyway") << int(VAbstractViewWidget::PdfWithoutSelection) << false << false
                                                  << false << QList<bool>{true, false, false, false, true};
    QTest::newRow("selected") << 0 << true << false << false << QList<bool>{true, true, true, true, true};
    // Read-only turns off new, copy and delete but leaves edit and pdf, because the edit action
    // also serves to open a record for viewing.
    QTest::newRow("read only selected") << 0 << true << true << false << QList<bool>{false, true, false, false, true};
    QTest::newRow("linked child leaves new") << 0 << true << true << true << QList<bool>{true, true, false, false, true};
}

// Applies the flags in a fixed order, link, read-only, then selection, and reads the five actions
// last. The parent is declared before the widget, so it is destroyed after the widget that links
// to it.
void tst_VAbstractViewWidget::toolBarStates()
{
    QFETCH(int, options);
    QFETCH(bool, select);
    QFETCH(bool, readOnly);
    QFETCH(bool, linked);
    QFETCH(QList<bool>, enabled);
    VAbstractViewWidget parent({}, "P");
    VAbstractViewWidget w(Options(QFlag(options)), "V");
    auto *view = new QTableView;
    view->setModel(tableModel(3, view));
    w.setView(view);
    VCrudToolBar *bar = w.toolBar();
    bar->newAction()->setEnabled(true);
    if (linked)
        w.setLinkedWidget(&parent);
    w.setReadOnly(readOnly);
    // New is switched on by hand after setReadOnly, so that the last data row shows the following
    // selection change leaving it alone in a linked view. Moving this above setReadOnly would mix
    // the two effects.
    if (linked)
        bar->newAction()->setEnabled(true);
    // The call is made even when nothing is to be selected, with an invalid index, so both cases
    // pass through the same update of the actions.
    w.setCurrentIndex(select ? view->model()->index(1, 0) : QModelIndex());
    // The order has to match the "enabled" column: new, edit, copy, delete, pdf.
    const QList<bool> actual{bar->newAction()->isEnabled(), bar->editAction()->isEnabled(),
                             bar->copyAction()->isEnabled(), bar->deleteAction()->isEnabled(),
                             bar->pdfAction()->isEnabled()};
    QCOMPARE(actual, enabled);
}

void tst_VAbstractViewWidget::noDeleteSurvivesNewToolBar()
{
    VAbstractViewWidget w(VAbstractViewWidget::NoDelete, "N");
    auto *view = new QTableView;
    view->setModel(tableModel(2, view));
    w.setView(view);
    // The replacement bar is made without any options, so HideDelete can only reach it through
    // setToolBar carrying over the widget's NoDelete.
    w.setToolBar(new VCrudToolBar(&w));
    QVERIFY(w.toolBar()->options().testFlag(VCrudToolBar::HideDelete));
    QVERIFY(!w.toolBar()->deleteAction()->isVisible());
    w.setCurrentIndex(view->model()->index(0, 0));
    // The state is compared with itself across a selection change rather than with a fixed value:
    // under NoDelete the selection must not switch the delete action at all.
    const bool before = w.toolBar()->deleteAction()->isEnabled();
    w.setCurrentIndex(QModelIndex());
    QCOMPARE(w.toolBar()->deleteAction()->isEnabled(), before);
    QVERIFY(!w.toolBar()->deleteAction()->isVisible());
}

void tst_VAbstractViewWidget::deleteConfirmation_data()
{
    QTest::addColumn<int>("options");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("boxShown");
    QTest::addColumn<bool>("emitted");
    QTest::newRow("yes") << 0 << int(QMessageBox::Yes) << true << true;
    QTest::newRow("no") << 0 << int(QMessageBox::No) << true << false;
    // No box opens in this case, so the answer of 0 is not used.
    QTest::newRow("no confirmation") << int(VAbstractViewWidget::NoDeleteConfirmation) << 0 << false << true;
}

// Selects rows 1 and 3 of four, asks for a delete, answers the box if one opens, and checks that
// deleteTriggered comes out only after Yes or when confirmation is switched off.
void tst_VAbstractViewWidget::deleteConfirmation()
{
    QFETCH(int, options);
    QFETCH(int, answer);
    QFETCH(bool, boxShown);
    QFETCH(bool, emitted);
    VAbstractViewWidget w(Options(QFlag(options)), "D");
    auto *view = new QTableView;
    view->setModel(tableModel(4, view));
    w.setView(view);
    view->setSelectionMode(QAbstractItemView::MultiSelection);
    view->selectionModel()->select(view->model()->index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    view->selectionModel()->select(view->model()->index(3, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QSignalSpy spy(&w, &VAbstractViewWidget::deleteTriggered);
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    // The message box blocks inside the emit below, so its answer has to be arranged beforehand.
    // The closure writes defaultButton by reference, which lets the test check it after the box
    // has closed.
    CorvaneTest::ModalAnswerer answerer([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        defaultButton = box->standardButton(box->defaultButton());
        QCOMPARE(box->windowTitle(), QString("Confirm Record Delete"));
        QCOMPARE(box->text(), QString("<b>Warning: deleting records cannot be undone!</b>"));
        QCOMPARE(box->informativeText(), QString("Delete the selected records?"));
        box->button(QMessageBox::StandardButton(answer))->click();
    });
    emit w.toolBar()->deleteTriggered();
    // answered() also proves the opposite case: with NoDeleteConfirmation no modal may have
    // appeared.
    QCOMPARE(answerer.answered(), boxShown);
    if (boxShown)
        QCOMPARE(defaultButton, QMessageBox::No);
    QCOMPARE(spy.count(), emitted ? 1 : 0);
    if (emitted) {
        // Argument 1 holds one index per selected row: two rows of two columns give 2 entries, not
        // 4. Argument 0 is the view id, still -1 here.
        const auto rows = spy.at(0).at(1).value<QModelIndexList>();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(spy.at(0).at(0).toInt(), -1);
    }
}

void tst_VAbstractViewWidget::setCurrentIndexEmitsOnce()
{
    VAbstractViewWidget w({}, "S");
    auto *view = new QTableView;
    view->setModel(tableModel(200, view));
    // Small enough that row 120 of 200 starts outside the viewport. Together with show(), this
    // makes the later visibility check prove that setCurrentIndex scrolls to its target.
    w.resize(300, 200);
    w.setView(view);
    w.show();
    QSignalSpy spy(&w, &VAbstractViewWidget::selectionChanged);
    const QModelIndex target = view->model()->index(120, 0);
    w.setCurrentIndex(target);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(w.currentIndex(), target);
    const QRect rect = view->visualRect(target);
    QVERIFY(view->viewport()->rect().contains(rect.center()));

    spy.clear();
    // Clearing is announced once as well, with both selection arguments empty, so a receiver
    // cannot learn from them what was selected before.
    w.setCurrentIndex(QModelIndex());
    QCOMPARE(spy.count(), 1);
    QVERIFY(spy.at(0).at(1).value<QItemSelection>().isEmpty());
    QVERIFY(spy.at(0).at(2).value<QItemSelection>().isEmpty());
    QVERIFY(view->selectionModel()->selectedIndexes().isEmpty());

    CorvaneTest::LogCapture log;
    // An index of a foreign model is valid in itself but means nothing to this view. It has to be
    // refused with a logged error and without a signal.
    QStandardItemModel other(2, 2);
    other.setItem(0, 0, new QStandardItem("x"));
    spy.clear();
    w.setCurrentIndex(other.index(0, 0));
    QCOMPARE(spy.count(), 0);
    QVERIFY(log.contains(Logger::Error, "VAbstractViewWidget::setCurrentIndex Mismatched models."));
}

void tst_VAbstractViewWidget::doubleClickUnderEditOnDoubleClick()
{
    VAbstractViewWidget w(VAbstractViewWidget::EditOnDoubleClick, "E");
    auto *view = new QTableView;
    auto *model = tableModel(3, view);
    // Only cell (2, 1) carries a link; it is the exception tested at the end.
    model->item(2, 1)->setData("https://example.org", VModelRoles::LinkRole);
    view->setModel(model);
    w.setView(view);
    // The edit action is enabled only with a selection, so a row is made current before the double
    // click.
    w.setCurrentIndex(model->index(1, 0));
    QVERIFY(w.toolBar()->editAction()->isEnabled());
    QSignalSpy edit(&w, &VAbstractViewWidget::editTriggered);
    QSignalSpy dbl(&w, &VAbstractViewWidget::doubleClicked);
    // On an ordinary cell the double click becomes editTriggered and is not passed on as
    // doubleClicked.
    emit view->doubleClicked(model->index(1, 0));
    QCOMPARE(edit.count(), 1);
    QCOMPARE(edit.at(0).at(1).toModelIndex(), model->index(1, 0));
    QCOMPARE(dbl.count(), 0);
    // On the link cell it is the other way round: doubleClicked goes out, and the edit count stays
    // at 1 from the step before.
    emit view->doubleClicked(model->index(2, 1));
    QCOMPARE(edit.count(), 1);
    QCOMPARE(dbl.count(), 1);
}

void tst_VAbstractViewWidget::legendLine_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("foregrounds");
    QTest::addColumn<QStringList>("backgrounds");
    QTest::addColumn<QString>("expected");
    QTest::newRow("none") << QString() << QStringList() << QStringList() << QStringList() << QString();
    QTest::newRow("caption") << "Key" << QStringList{"Old"} << QStringList{"black"} << QStringList{"red"}
                             << "[Key:<span style='background-color:red; color:black'>&nbsp;Old&nbsp;</span>]";
    // Two texts, one foreground and no background cannot be paired, so the label shows the three
    // sizes, 2, 1 and 0, instead of a legend.
    QTest::newRow("sizes differ") << QString() << QStringList{"a", "b"} << QStringList{"x"} << QStringList{}
                                  << "Error: Text and Colours sizes different! SZ:2 - FG:1 BG:0";
}

void tst_VAbstractViewWidget::legendLine()
{
    QFETCH(QString, caption);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, foregrounds);
    QFETCH(QStringList, backgrounds);
    QFETCH(QString, expected);
    VAbstractViewWidget w({}, "L");
    auto *view = new QTableView;
    auto *model = new LegendModel(2, 2, view);
    // These are plain fields whose assignment sends no model signal, so they are filled before the
    // label is built by updateStatusLabel.
    model->caption = caption;
    model->texts = texts;
    model->foregrounds = foregrounds;
    model->backgrounds = backgrounds;
    view->setModel(model);
    w.setView(view);
    w.updateStatusLabel();
    QCOMPARE(w.legendLabel()->text(), expected);
}

void tst_VAbstractViewWidget::filterLabelAndApply()
{
    VAbstractViewWidget w({}, "F");
    auto *view = new QTableView;
    view->setModel(tableModel(2, view));
    w.setView(view);
    // An id other than the default -1 shows that the signal carries the widget's own id.
    w.setViewId(3);
    auto *filter = new ActiveFilter;
    w.setFilterWidget(filter);
    QCOMPARE(w.filterLabel()->text(), QString(" [<b>Active</b>]"));
    QSignalSpy spy(&w, &VAbstractViewWidget::refreshTriggered);
    // Apply must come out as one refreshTriggered with id 3 and true as its second argument.
    emit filter->applyClicked();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 3);
    QCOMPARE(spy.at(0).at(1).toBool(), true);
}

// Saves a widget whose state is linked, hidden and filtered, checks the stored keys, then reads
// them back into the same widget. The link is stored as true although the test does not switch it
// on itself: setLinkedWidget has done so.
void tst_VAbstractViewWidget::settingsRoundTrip()
{
    VAbstractViewWidget parent({}, "Parent");
    VAbstractViewWidget w({}, "Child");
    auto *view = new QTableView;
    view->setModel(tableModel(2, view));
    w.setView(view);
    w.setFilterWidget(new ActiveFilter);
    w.setLinkedWidget(&parent);
    w.showFilterAction()->setChecked(true);
    w.visibilityAction()->setChecked(false);
    w.saveSettings();
    VSettings settings;
    QCOMPARE(settings.value("Child/linkenabled").toBool(), true);
    QCOMPARE(settings.value("Child/visible").toBool(), false);
    QCOMPARE(settings.value("Child/filterenabled").toBool(), true);
    QCOMPARE(settings.value("Child/optionsenabled").toBool(), false);

    QSignalSpy link(&w, &VAbstractViewWidget::linkTriggered);
    w.readSettings();
    QCOMPARE(link.count(), 1);
    QCOMPARE(link.at(0).at(1).toBool(), true);
    QVERIFY(w.linkedEnabled());
    QVERIFY(!w.visibilityAction()->isChecked());
    // The filter was stored as enabled, but the link is on too, and the link wins: after reading,
    // the filter is off, its action unchecked and its widget hidden.
    QVERIFY(!w.filterEnabled());
    QVERIFY(!w.showFilterAction()->isChecked());
    QVERIFY(w.filterWidget()->isHidden());
}

void tst_VAbstractViewWidget::hiddenLinkIgnoresStoredLink()
{
    // Stores a switched-off link before the widget exists, so there is a value that readSettings
    // could act on.
    VSettings().setValue("H/linkenabled", false);
    VAbstractViewWidget w({}, "H");
    w.setOptions(VAbstractViewWidget::HideLinkAction);
    QVERIFY(!w.linkedAction()->isVisible());
    QVERIFY(w.columnsAction()->isVisible());
    QSignalSpy link(&w, &VAbstractViewWidget::linkTriggered);
    // With the link action hidden the user could not undo a stored link state, so it is not
    // applied and no linkTriggered is sent.
    w.readSettings();
    QCOMPARE(link.count(), 0);
}

// The widget is not shown, so isVisible() would be false for its label whatever the title.
// isHidden() reads the label's own state and can tell the two cases apart.
void tst_VAbstractViewWidget::titleTextShowsTitle()
{
    VAbstractViewWidget w({}, "Title");
    w.setTitleText("Radios");
    QVERIFY(!w.titleLabel()->isHidden());
    w.setTitleText("");
    QVERIFY(w.titleLabel()->isHidden());
}

// The moc output is included after this line because the Q_OBJECT class is defined in this source
// file and not in a header.
CORVANE_TEST_MAIN(tst_VAbstractViewWidget)
#include "tst_vabstractviewwidget.moc"
