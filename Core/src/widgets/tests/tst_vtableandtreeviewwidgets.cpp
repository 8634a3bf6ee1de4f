/*
 * Tests how a table or tree view widget works with the view it is given, from tool bar, context
 * menu and column chooser to csv export, status label and links, and lastly the dock that holds a
 * table widget. A test usually fills a view with a small QStandardItemModel, hands it to the
 * widget through setView and then emits signals or triggers actions directly, without mouse
 * events. Tests that open a dialog create their ModalAnswerer first, because the triggering call
 * does not return until the dialog is closed.
 */
#ifndef Q_MOC_RUN
#include "modalanswerer.h"
#include "testmain.h"
#include "vabstractviewwidgetscontainer.h"
#include "vauthaction.h"
#include "vcrudtoolbar.h"
#include "vhtmltreeview.h"
#include "vtableview.h"
#include "vtableviewwidget.h"
#include "vtreeview.h"
#include "vtreeviewwidget.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>
#endif

namespace {

// Each level has its own row count: three top rows, two children under each, one grandchild under
// each child. The status texts in the tests can therefore tell which level was counted.
QStandardItemModel *treeModel(QObject *parent)
{
    auto *model = new QStandardItemModel(parent);
    for (int r = 0; r < 3; ++r) {
        auto *item = new QStandardItem(QString("top%1").arg(r));
        for (int c = 0; c < 2; ++c) {
            auto *child = new QStandardItem(QString("child%1").arg(c));
            child->appendRow(new QStandardItem("grandchild"));
            item->appendRow(child);
        }
        model->appendRow(item);
    }
    return model;
}

// Gives the view treeModel() and puts it in the widget; returns the model.
QStandardItemModel *showTree(VTreeViewWidget &widget, QTreeView *view)
{
    // The model is a child of the view and dies with it. It is set before the widget receives the
    // view, so setView finds a view that already has a model.
    auto *model = treeModel(view);
    view->setModel(model);
    widget.setView(view);
    return model;
}

// A table view widget of parts (Key, Name, Size) in a container, which serves its tool bar.
struct PartsScreen
{
    PartsScreen()
    {
        // The container is the parent of the widget and deletes it, so the pointer kept here is
        // for access only.
        widget = new VTableViewWidget(QStringLiteral("Parts"), &container);
        view = new VTableView;
        view->setObjectName(QStringLiteral("PartsView"));
        auto *model = new QStandardItemModel(0, 3, view);
        model->setHorizontalHeaderLabels({QStringLiteral("Key"), QStringLiteral("Name"), QStringLiteral("Size")});
        model->appendRow({new QStandardItem("k1"), new QStandardItem("Antenna"), new QStandardItem("10")});
        // The comma inside this name is there for the export test, which expects it to stay within
        // one quoted field.
        model->appendRow({new QStandardItem("k2"), new QStandardItem("Cable, long"), new QStandardItem("20")});
        view->setModel(model);
        widget->setView(view);
        container.addViewWidget(widget);
        container.show();
    }

    VAbstractViewWidgetsContainer container;
    VTableViewWidget *widget;
    VTableView *view;
};

// Returns a marker instead of an empty array when the file cannot be opened, so a missing export
// is not mistaken for an empty one.
QByteArray contentsWidgets(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return file.readAll();
}

} // namespace

// Qt Test runs the private slots as test functions, so a new test has to be declared in that
// section to be run.
class tst_VTableAndTreeViewWidgets : public QObject
{
    Q_OBJECT

private slots:
    void tableWidgetHandsToolBarToView();
    void tableWidgetDoesNotForwardLinks();
    void tableWidgetSelectColumnsOpensChooser();
    void tableWidgetExportWritesVisibleColumns();
    void treeWidgetToolBar();
    void treeWidgetExpandAllAndLinks();
    void treeWidgetCurrentIndexExpands();
    void treeWidgetHoveredLinkInStatus();
    void plainTreeViewGetsNoTreeConnections();
    void dockWithoutWidget();
};

void tst_VTableAndTreeViewWidgets::tableWidgetHandsToolBarToView()
{
    VTableViewWidget w("Table");
    // The widget starts without any tool bar option; the cast turns the flags into a number that
    // QCOMPARE can print.
    QCOMPARE(int(w.toolBar()->options()), 0);
    auto *view = new VTableView;
    view->setModel(new QStandardItemModel(2, 2, view));
    w.setView(view);
    QCOMPARE(view->toolBar(), w.toolBar());
    std::unique_ptr<QMenu> menu(view->createContextMenu());
    QVERIFY(menu);
    // The menu holds the tool bar's own refresh action, not a copy, which shows that the view
    // builds its menu from the bar it was given.
    QVERIFY(menu->actions().contains(w.toolBar()->refreshAction()));
}

// Counterpart of treeWidgetExpandAllAndLinks: the same signal from a table view must not come out
// of the widget.
void tst_VTableAndTreeViewWidgets::tableWidgetDoesNotForwardLinks()
{
    VTableViewWidget w("Table");
    auto *view = new VTableView;
    view->setModel(new QStandardItemModel(2, 2, view));
    w.setView(view);
    QSignalSpy spy(&w, &VAbstractViewWidget::linkClicked);
    emit view->linkClicked(QUrl("https://example.org"));
    QCOMPARE(spy.count(), 0);
}

void tst_VTableAndTreeViewWidgets::tableWidgetSelectColumnsOpensChooser()
{
    PartsScreen screen;
    QStringList listed;
    // Runs while the dialog is open, inside the trigger() call below. It notes the listed columns,
    // unchecks Name and presses Ok.
    CorvaneTest::ModalAnswerer answer([&listed](QWidget *modal) {
        auto *list = modal->findChild<QListWidget *>();
        auto *buttons = modal->findChild<QDialogButtonBox *>();
        // Rejecting closes the dialog even when its parts are not found, so trigger() returns and
        // the comparisons below report the failure.
        if (!list || !buttons) {
            static_cast<QDialog *>(modal)->reject();
            return;
        }
        for (int r = 0; r < list->count(); ++r) {
            listed << list->item(r)->text();
            if (list->item(r)->text() == QLatin1String("Name"))
                list->item(r)->setCheckState(Qt::Unchecked);
        }
        buttons->button(QDialogButtonBox::Ok)->click();
    });
    screen.widget->columnsAction()->trigger();
    QCOMPARE(answer.answeredCount(), 1);
    QCOMPARE(answer.widgetClass(), QStringLiteral("VSelectViewColumnsDialog"));
    QCOMPARE(listed, (QStringList{"Key", "Name", "Size"}));
    // Only the unchecked column, logical index 1, may be hidden afterwards.
    QVERIFY(!screen.view->isColumnHidden(0));
    QVERIFY(screen.view->isColumnHidden(1));
    QVERIFY(!screen.view->isColumnHidden(2));
}

void tst_VTableAndTreeViewWidgets::tableWidgetExportWritesVisibleColumns()
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath("parts.csv");
    PartsScreen screen;
    // With Key hidden, the expected file starts at Name.
    screen.view->setColumnHidden(0, true);
    // First the file dialog, where the user types the file name, then the "File Saved" box.
    QStringList seen;
    CorvaneTest::ModalAnswerer answer(
        [&seen, fileName](QWidget *modal) {
            // Recording the class names lets the test check the order of the dialogs as well as
            // their number.
            seen << QString::fromLatin1(modal->metaObject()->className());
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                box->accept();
                return;
            }
            // Qt's own file dialog names its line edit fileNameEdit; typing there and accepting
            // stands in for the user's choice.
            if (auto *nameEdit = modal->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))) {
                nameEdit->setText(fileName);
                static_cast<QDialog *>(modal)->accept();
                return;
            }
            static_cast<QDialog *>(modal)->reject();
        },
        2);
    screen.widget->toolBar()->csvAction()->trigger();
    QCOMPARE(seen, (QStringList{"QFileDialog", "QMessageBox"}));
    QCOMPARE(answer.title(), QStringLiteral("File Saved"));
    // One header line and two records, every field in quotes and every line ended by a newline.
    QCOMPARE(contentsWidgets(fileName), QByteArray("\"Name\",\"Size\"\n\"Antenna\",\"10\"\n\"Cable, long\",\"20\"\n"));
}

void tst_VTableAndTreeViewWidgets::treeWidgetToolBar()
{
    VTreeViewWidget w("Tree");
    VCrudToolBar *bar = w.toolBar();
    // The casts give the list a single element type, since some accessors return a class derived
    // from QAction. isVisible() reads the action's own flag, so the widget need not be shown.
    for (QAction *shown : {bar->refreshAction(), static_cast<QAction *>(bar->saveAction()),
                           static_cast<QAction *>(bar->cancelAction()), bar->expandAllAction(),
                           bar->collapseAllAction(), w.columnsAction(), w.linkedAction()})
        QVERIFY2(shown->isVisible(), qPrintable(shown->objectName()));
    for (QAction *hidden : {static_cast<QAction *>(bar->newAction()), static_cast<QAction *>(bar->copyAction()),
                            static_cast<QAction *>(bar->editAction()), static_cast<QAction *>(bar->deleteAction()),
                            bar->csvAction(), bar->pdfAction(), static_cast<QAction *>(bar->emailAction())})
        QVERIFY2(!hidden->isVisible(), qPrintable(hidden->objectName()));
    QVERIFY(w.options().testFlag(VAbstractViewWidget::NoHighlightDelegate));
}

void tst_VTableAndTreeViewWidgets::treeWidgetExpandAllAndLinks()
{
    VTreeViewWidget w("Tree");
    auto *view = new VTreeView;
    auto *model = showTree(w, view);
    // The id is set so that the forwarded link can be recognised: it must arrive as the first
    // argument of the signal, before the URL.
    w.setViewId(4);
    emit w.toolBar()->expandAllTriggered();
    QVERIFY(view->isExpanded(model->index(2, 0)));
    // Checks a second-level row too, because expanding only the top rows would satisfy the line
    // above.
    QVERIFY(view->isExpanded(model->index(1, 0, model->index(2, 0))));
    emit w.toolBar()->collapseAllTriggered();
    QVERIFY(!view->isExpanded(model->index(2, 0)));

    QSignalSpy spy(&w, &VAbstractViewWidget::linkClicked);
    emit view->linkClicked(QUrl("https://example.org"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 4);
    QCOMPARE(spy.at(0).at(1).toUrl(), QUrl("https://example.org"));
}

// Making a nested row current must open its parent and the row itself. The current row has one
// grandchild below it, hence "1 Child Row" in the label.
void tst_VTableAndTreeViewWidgets::treeWidgetCurrentIndexExpands()
{
    VTreeViewWidget w("Tree");
    auto *view = new VTreeView;
    auto *model = showTree(w, view);
    const QModelIndex child = model->index(1, 0, model->index(2, 0));
    w.setCurrentIndex(child);
    QCOMPARE(w.currentIndex(), child);
    QVERIFY(view->isExpanded(model->index(2, 0)));
    QVERIFY(view->isExpanded(child));
    QCOMPARE(w.countLabel()->text(), QString("[1 Child Row][1 Selected]"));
}

void tst_VTableAndTreeViewWidgets::treeWidgetHoveredLinkInStatus()
{
    VTreeViewWidget w("Tree");
    auto *view = new VHtmlTreeView;
    auto *model = showTree(w, view);
    w.updateStatusLabel();
    const QString status = w.countLabel()->text();
    QCOMPARE(status, QString("[3 Rows, 3 Child Rows]")); // no current row: children of the root
    emit view->linkHovered("https://example.org");
    QCOMPARE(w.countLabel()->text(), status + " https://example.org");
    emit view->linkUnhovered();
    QCOMPARE(w.countLabel()->text(), status);
    // Leaves a link hovered while the current row changes. The label is then rebuilt without the
    // link, and the late linkUnhovered must not alter it. Row 0 has two children, hence "2 Child
    // Rows".
    emit view->linkHovered("x");
    w.setCurrentIndex(model->index(0, 0));
    QCOMPARE(w.countLabel()->text(), QString("[3 Rows, 2 Child Rows][1 Selected]"));
    emit view->linkUnhovered();
    QCOMPARE(w.countLabel()->text(), QString("[3 Rows, 2 Child Rows][1 Selected]"));
}

// A plain QTreeView is accepted as well: expandAllTriggered has no effect on it, while refresh
// forwarding and the status label still work.
void tst_VTableAndTreeViewWidgets::plainTreeViewGetsNoTreeConnections()
{
    VTreeViewWidget w("Plain");
    auto *view = new QTreeView;
    auto *model = showTree(w, view);
    emit w.toolBar()->expandAllTriggered();
    QVERIFY(!view->isExpanded(model->index(0, 0)));
    QSignalSpy refresh(&w, &VAbstractViewWidget::refreshTriggered);
    emit w.toolBar()->refreshTriggered();
    QCOMPARE(refresh.count(), 1);
    w.setCurrentIndex(model->index(1, 0));
    QCOMPARE(w.countLabel()->text(), QString("[3 Rows, 2 Child Rows][1 Selected]"));
    w.selectColumns(); // no chooser for a plain tree view, and no crash
}

void tst_VTableAndTreeViewWidgets::dockWithoutWidget()
{
    VTableViewDockWidget dock;
    // Before a widget is set the accessor gives null, so callers have to check it.
    QVERIFY(!dock.tableViewWidget());
    QCOMPARE(dock.allowedAreas(), Qt::AllDockWidgetAreas);
    auto *widget = new VTableViewWidget("Docked");
    // QDockWidget takes ownership of the widget, so the test does not delete it.
    dock.setWidget(widget);
    QCOMPARE(dock.tableViewWidget(), widget);
}

// The moc output is included after this line because the Q_OBJECT class is declared in a source
// file, not in a header.
CORVANE_TEST_MAIN(tst_VTableAndTreeViewWidgets)
#include "tst_vtableandtreeviewwidgets.moc"
