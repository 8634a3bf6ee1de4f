// Moving between products and panels in the program: clicks on the products tree, the back and
// forward history, "Goto" and panel links, the undo stack of the selected product, the tree's
// modified marker and the hardware filter.
#ifndef Q_MOC_RUN
#include "programwithtestproduct.h"
#include "shellrun.h"

#include "cvnmodel.h"
#include "cvnproduct.h"
#include "formkeys.h"
#include "mainwindow.h"
#include "modalanswerer.h"
#include "productstreeview.h"
#include "productswidget.h"
#include "mainsectionpanel.h"
#include "sectionpanel.h"

#include <QAction>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QSpinBox>
#include <QStackedWidget>
#include <QUndoGroup>
#include <QUndoStack>
#endif

using ConnectionTest::testModelCode;
using ShellTest::ShellRun;

namespace {

// A product row's section row of that panel name; invalid when there is none.
QModelIndex sectionRow(ProductsTreeProxyModel *tree, const QModelIndex &productRow, const QString &panel)
{
    // Compares the text in the name column but returns the column 0 sibling, because the tests
    // compare the result with the view's current index and an index in another column would not be
    // equal. The first match wins.
    for (int row = 0; row < tree->rowCount(productRow); ++row) {
        const QModelIndex section = tree->index(row, ProductsTreeModel::ObjNameColumn, productRow);
        if (section.data().toString() == panel)
            return section.sibling(row, 0);
    }
    return QModelIndex();
}

} // namespace

// Qt Test runs the private slots in declaration order, with init() before and cleanup() after each
// test function. A test therefore starts with a new ShellRun and an empty history, and must not
// count on products or panels that an earlier one opened.
class tst_Navigation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void history_backForwardAndClickKeepsForward();
    void categoryRow_productLinks_gotoProduct();
    void goto_createsProductExpandsAndShowsMainPanel();
    void gotoPanel_unknownPanel_clearsCurrentRow();
    void connectedProduct_otherRowsRefused();
    void undoStack_followsSelectedProduct();
    void modifiedProduct_rowMarked();
    void hardwareFilter_labelRowsAndMenuCommand();

private:
    // Clicks a row of the tree as the user does.
    void click(const QModelIndex &index);
    // The page on show. Tests compare it by pointer, so a match means the very same widget and not
    // just one of the same kind.
    QWidget *page() const { return m_run->window()->panelStack->currentWidget(); }

    QString m_previousDirectory;
    // Owns the running program. The three raw pointers below are borrowed from it: init() fills
    // them again for each test, and they must not be used once cleanup() has reset this one.
    std::unique_ptr<ShellRun> m_run;
    Application *m_app = nullptr;
    MainWindow *m_window = nullptr;
    ProductsTreeProxyModel *m_tree = nullptr;
};

void tst_Navigation::initTestCase()
{
    // Read before the program folder is prepared, so that cleanupTestCase() can return to the
    // directory the run started in.
    m_previousDirectory = QDir::currentPath();
    QVERIFY(ConnectionTest::prepareProgramFolder());
}

void tst_Navigation::cleanupTestCase()
{
    QDir::setCurrent(m_previousDirectory);
}

void tst_Navigation::init()
{
    m_run = std::make_unique<ShellRun>(QStringList{QStringLiteral("-noconnect"), QStringLiteral("-rd")});
    m_app = m_run->app();
    m_window = m_run->window();
    m_tree = m_app->productsModel;
    ConnectionTest::addTestProduct(m_app);
    // click() sends mouse events to positions in the tree view, which needs a window that is
    // really on screen. When this check fails, Qt Test skips the test function.
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void tst_Navigation::cleanup()
{
    // Ends the old run here and not in the next init(): assigning a new unique_ptr there would
    // build the second ShellRun before destroying the first, leaving two alive at once.
    m_run.reset();
}

// Scrolls the row into view, waits until it has a rectangle and clicks its centre. An invalid
// index never gets a rectangle, so the wait times out. That failure leaves only this function; the
// calling test carries on with its next line.
void tst_Navigation::click(const QModelIndex &index)
{
    ProductsTreeView *view = m_window->productsTreeView;
    view->scrollTo(index);
    // The view lays its rows out after the tree changed.
    QTRY_VERIFY(view->visualRect(index).isValid());
    // Read again after the wait, since the layout may have moved the row. visualRect() is in
    // viewport coordinates, which is why the event goes to the viewport and not to the view
    // itself.
    const QRect rect = view->visualRect(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
}

void tst_Navigation::history_backForwardAndClickKeepsForward()
{
    // A, the first category row, is shown at start.
    const QModelIndex a = m_tree->index(0, 0);
    QCOMPARE(page(), static_cast<QWidget *>(m_window->productsWidget));
    m_app->gotoProduct(testModelCode());
    CvnProduct *product = m_tree->product(testModelCode());
    QVERIFY(product);
    // Back holds only A at this point, so one step empties it and moves the product row to the
    // forward side.
    m_window->backAct->trigger();
    QCOMPARE(m_window->productsTreeView->currentIndex(), a);
    QVERIFY(!m_window->backAct->isEnabled());

    // Looked up only now: the section rows appear once the product has been created, which
    // gotoProduct() did above. B is the product row, C and D are two of its panels.
    const QModelIndex b = m_tree->productIndex(product);
    const QModelIndex c = sectionRow(m_tree, b, QStringLiteral("PinConfigurationPanel"));
    const QModelIndex d = sectionRow(m_tree, b, QStringLiteral("LevelsPanel"));
    QVERIFY(c.isValid() && d.isValid());
    // Forward still holds the product row from before; the clicks below do not clear it.
    QVERIFY(m_window->forwardAct->isEnabled());

    click(b);
    QCOMPARE(page(), static_cast<QWidget *>(product->mainPanel));
    // The same row again records nothing.
    click(b);
    // Back now holds A, B and forward still holds B. Had the repeated click on B been recorded,
    // the first step back below would land on B and the second would stay there instead of
    // reaching A.
    click(c);
    QCOMPARE(page(), static_cast<QWidget *>(product->sectionWidget(QStringLiteral("PinConfigurationPanel"))));
    QVERIFY(m_window->backAct->isEnabled());

    // Each step back puts the row it leaves at the front of forward. From C, the first step gives
    // forward C, B; the second shows A and gives B, C, B.
    m_window->backAct->trigger();
    QCOMPARE(page(), static_cast<QWidget *>(product->mainPanel));
    QCOMPARE(m_window->productsTreeView->currentIndex(), b);
    m_window->backAct->trigger();
    QCOMPARE(page(), static_cast<QWidget *>(m_window->productsWidget));
    QCOMPARE(m_window->productsTreeView->currentIndex(), a);
    QVERIFY(!m_window->backAct->isEnabled());
    QVERIFY(m_window->forwardAct->isEnabled());
    // Nothing further back.
    m_window->backAct->trigger();
    QCOMPARE(m_window->productsTreeView->currentIndex(), a);

    // Takes the nearest B off forward, leaving C, B, and puts A on back.
    m_window->forwardAct->trigger();
    QCOMPARE(page(), static_cast<QWidget *>(product->mainPanel));
    QCOMPARE(m_window->productsTreeView->currentIndex(), b);

    // A click does not clear what lies forward: C, then the product row from the start.
    click(d);
    QCOMPARE(page(), static_cast<QWidget *>(product->sectionWidget(QStringLiteral("LevelsPanel"))));
    // The click on D left back at A, B and forward at C, B. This step shows C and adds D to back;
    // the next one shows B, adds C and empties forward.
    m_window->forwardAct->trigger();
    QCOMPARE(page(), static_cast<QWidget *>(product->sectionWidget(QStringLiteral("PinConfigurationPanel"))));
    QCOMPARE(m_window->productsTreeView->currentIndex(), c);
    m_window->forwardAct->trigger();
    QCOMPARE(m_window->productsTreeView->currentIndex(), b);
    QVERIFY(!m_window->forwardAct->isEnabled());

    // Back retraces the visits, the Levels panel among them.
    m_window->backAct->trigger();
    QCOMPARE(m_window->productsTreeView->currentIndex(), c);
    m_window->backAct->trigger();
    QCOMPARE(m_window->productsTreeView->currentIndex(), d);
}

void tst_Navigation::categoryRow_productLinks_gotoProduct()
{
    const QModelIndex audio = m_tree->categoryIndex(ProductsTreeModel::AudioControllers).siblingAtColumn(0);
    click(audio);
    QCOMPARE(page(), static_cast<QWidget *>(m_window->productsWidget));
    auto *title = m_window->productsWidget->findChild<QLabel *>(QStringLiteral("titleLabel"));
    QVERIFY(title);
    QCOMPARE(title->text(), QStringLiteral("Audio Controllers"));
    QLabel *links = nullptr;
    // The page has several labels, so the one with the links is recognised by an anchor tag in its
    // text.
    for (QLabel *label : m_window->productsWidget->findChildren<QLabel *>()) {
        if (label->text().contains(QLatin1String("<a ")))
            links = label;
    }
    QVERIFY(links);
    const QMap<QString, QString> listed = m_tree->productList(ProductsTreeModel::AudioControllers);
    QVERIFY(listed.contains(testModelCode()));
    for (const QString &code : listed.keys())
        QVERIFY2(links->text().contains(code), qPrintable(code));
    // The loop above would also pass on a page that listed too many products; this check catches
    // that.
    QVERIFY(!links->text().contains(QLatin1String("VA17-001")));

    // Emitting the label's own signal follows the same path as a click on the link, without having
    // to work out where the link text is drawn.
    emit links->linkActivated(testModelCode());
    CvnProduct *product = m_tree->product(testModelCode());
    QCOMPARE(page(), static_cast<QWidget *>(product->mainPanel));
    QCOMPARE(m_window->productsTreeView->currentIndex(), m_tree->productIndex(product));
}

void tst_Navigation::goto_createsProductExpandsAndShowsMainPanel()
{
    // Before its first visit the product has a row in the tree but no section rows under it.
    const QModelIndex before = m_tree->productIndex(testModelCode());
    QVERIFY(before.isValid());
    QCOMPARE(m_tree->rowCount(before), 0);

    m_app->gotoProduct(testModelCode());
    // Looked up afresh, because creating the product inserts rows and a plain QModelIndex should
    // not be kept across such a change.
    const QModelIndex row = m_tree->productIndex(testModelCode());
    CvnProduct *product = m_tree->product(row);
    QVERIFY(product);
    QCOMPARE(m_tree->rowCount(row), product->sections().size());
    QVERIFY(sectionRow(m_tree, row, QStringLiteral("LevelsPanel")).isValid());
    QVERIFY(m_window->productsTreeView->isExpanded(row));
    QCOMPARE(m_window->productsTreeView->currentIndex(), row);
    QCOMPARE(page(), static_cast<QWidget *>(product->mainPanel));
    QCOMPARE(m_app->currentProduct(), product);

    // A panel link inside a page.
    emit product->gotoPanel(testModelCode(), QStringLiteral("LevelsPanel"));
    QCOMPARE(page(), static_cast<QWidget *>(product->sectionWidget(QStringLiteral("LevelsPanel"))));
    QCOMPARE(m_window->productsTreeView->currentIndex(), sectionRow(m_tree, row, QStringLiteral("LevelsPanel")));

    // A code no product has changes nothing.
    m_app->gotoProduct(QStringLiteral("NO-SUCH"));
    QCOMPARE(page(), static_cast<QWidget *>(product->sectionWidget(QStringLiteral("LevelsPanel"))));
}

void tst_Navigation::gotoPanel_unknownPanel_clearsCurrentRow()
{
    m_app->gotoProduct(testModelCode());
    CvnProduct *product = m_tree->product(testModelCode());
    m_app->gotoPanel(testModelCode(), QStringLiteral("NoSuchPanel"));
    // The two halves part here: the page stays on the main panel while the tree loses its current
    // row. currentProduct() is then null although a product page is still on show.
    QVERIFY(!m_window->productsTreeView->currentIndex().isValid());
    QCOMPARE(page(), static_cast<QWidget *>(product->mainPanel));
    QVERIFY(!m_app->currentProduct());
}

void tst_Navigation::connectedProduct_otherRowsRefused()
{
    m_app->gotoProduct(testModelCode());
    CvnProduct *product = m_tree->product(testModelCode());
    product->setConnected(true);
    QWidget *shown = page();

    // Neither click may change the page, so one comparison after both is enough. The first aims at
    // another product, the second at a category.
    click(m_tree->productIndex(QStringLiteral("VA12-001")));
    click(m_tree->categoryIndex(ProductsTreeModel::AlertGenerators).siblingAtColumn(0));
    QCOMPARE(page(), shown);
    // Its own panels stay within reach.
    click(sectionRow(m_tree, m_tree->productIndex(product), QStringLiteral("LevelsPanel")));
    QCOMPARE(page(), static_cast<QWidget *>(product->sectionWidget(QStringLiteral("LevelsPanel"))));
    product->setConnected(false);
}

void tst_Navigation::undoStack_followsSelectedProduct()
{
    m_app->gotoProduct(testModelCode());
    CvnProduct *test = m_tree->product(testModelCode());
    m_app->gotoProduct(QStringLiteral("VA12-001"));
    CvnProduct *other = m_tree->product(QStringLiteral("VA12-001"));
    // The stacks are checked for null first, as two null pointers would compare equal below and
    // prove nothing.
    QVERIFY(test && other && test->undoStack() && other->undoStack());
    QCOMPARE(m_app->undoGroup->activeStack(), other->undoStack());

    click(m_tree->productIndex(test));
    QCOMPARE(m_app->undoGroup->activeStack(), test->undoStack());
    // A bare QUndoCommand changes nothing when it runs; it only gives this stack something to
    // undo. The stack takes ownership of it.
    test->undoStack()->push(new QUndoCommand(QStringLiteral("an edit")));
    QVERIFY(m_app->undoGroup->canUndo());

    // The visits were test, other, test, so one step back lands on the other product. The pushed
    // command stays on the test product's stack, which is why the group has nothing to undo
    // afterwards.
    m_window->backAct->trigger();
    QCOMPARE(m_app->currentProduct(), other);
    QCOMPARE(m_app->undoGroup->activeStack(), other->undoStack());
    QVERIFY(!m_app->undoGroup->canUndo());
}

void tst_Navigation::modifiedProduct_rowMarked()
{
    m_app->gotoProduct(testModelCode());
    CvnProduct *product = m_tree->product(testModelCode());
    const QModelIndex row = m_tree->productIndex(product);

    product->model->setModified(true);
    // The marker follows the code directly in both roles; the display text then continues after
    // it.
    QCOMPARE(row.data(Qt::EditRole).toString(), testModelCode() + QStringLiteral(" *"));
    QCOMPARE(row.data(Qt::DisplayRole).toString(), testModelCode() + QStringLiteral(" * (Test Product)[1]"));
    product->model->setModified(false);
    QCOMPARE(row.data(Qt::EditRole).toString(), testModelCode());
    // The row is still found by its model code.
    QCOMPARE(m_tree->productIndex(testModelCode()), row);
}

void tst_Navigation::hardwareFilter_labelRowsAndMenuCommand()
{
    // Collects the hardware version of each row whose name column equals the code, across the
    // categories. An empty list means the filter hides the product, and a product listed twice
    // would give two entries.
    const auto versions = [this](const QString &code) {
        QList<int> found;
        for (int category = 0; category < m_tree->rowCount(); ++category) {
            const QModelIndex parent = m_tree->index(category, 0);
            for (int row = 0; row < m_tree->rowCount(parent); ++row) {
                if (m_tree->index(row, ProductsTreeModel::ProductNameColumn, parent).data().toString() == code)
                    found << m_tree->index(row, ProductsTreeModel::HardwareVersionColumn, parent).data().toInt();
            }
        }
        return found;
    };
    // The test product has version 1 and VA39-001 has version 2, so filter 2 keeps only the latter
    // of the two. Filter 0 lifts the restriction and clears the label.
    m_app->setHardwareConfigFilter(2);
    QCOMPARE(m_window->hardwareFilterLabel->text(), QStringLiteral("<b>H/W 2</b>"));
    QCOMPARE(versions(QStringLiteral("VA39-001")), QList<int>{2});
    QVERIFY(versions(testModelCode()).isEmpty());
    m_app->setHardwareConfigFilter(0);
    QVERIFY(m_window->hardwareFilterLabel->text().isEmpty());
    QCOMPARE(versions(QStringLiteral("VA39-001")), QList<int>{2});
    QCOMPARE(versions(testModelCode()), QList<int>{1});

    // The menu command offers the present filter and takes 0 to 26.
    m_app->setHardwareConfigFilter(2);
    // The start value -1 lies outside 0 to 26, so the comparisons below fail if the dialog was
    // never read.
    int offered = -1;
    int minimum = -1;
    int maximum = -1;
    // Set up before the command is triggered so that it is ready when the dialog opens. A failed
    // check inside the lambda leaves only the lambda, not the test.
    CorvaneTest::ModalAnswerer answer([&](QWidget *modal) {
        auto *box = modal->findChild<QSpinBox *>();
        QVERIFY(box);
        offered = box->value();
        minimum = box->minimum();
        maximum = box->maximum();
        QCOMPARE(modal->windowTitle(), QStringLiteral("Enter Hardware Configuration Filter"));
        // Selecting the text first makes the 1 replace the 2 on offer. Typed beside it, the result
        // would be 12 or 21, both of which the range accepts.
        CorvaneTest::pressKeys(modal, {QStringLiteral("{SelectAll}"), QStringLiteral("1"), QStringLiteral("{Return}")});
    });
    m_window->hardwareFilterAct->trigger();
    QVERIFY(answer.answered());
    QCOMPARE(offered, 2);
    QCOMPARE(minimum, 0);
    QCOMPARE(maximum, 26);
    QCOMPARE(m_window->hardwareFilterLabel->text(), QStringLiteral("<b>H/W 1</b>"));
    QCOMPARE(versions(testModelCode()), QList<int>{1});
}

SHELL_TEST_MAIN(tst_Navigation)
#include "tst_navigation.moc"
