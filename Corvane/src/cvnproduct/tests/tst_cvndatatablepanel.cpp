/*
 * Drives a product's data table panel through real widgets with Qt Test: sort buttons, table
 * editing, status line, memory map tree and its JSON export. Each test builds its own product from
 * a class registered once at the start, reaches the panel through it, acts on the panel and then
 * checks the view, the proxy model and the source model. The chosen sort order outlives a product,
 * so the test that changes it for good puts the first order back. Editing tests depend on that
 * order, because they use a source row number directly as a table row.
 */
#ifndef Q_MOC_RUN
#include "cvndatatablepanel.h"
#include "cvndatatableview.h"
#include "cvnmemorymapmodel.h"
#include "cvnmemorymaptreemodel.h"
#include "cvnmemorymaptreeview.h"
#include "cvnmodel.h"
#include "cvnoptions.h"
#include "logcapture.h"
#include "modalanswerer.h"
#include "productptr.h"
#include "testmain.h"
#include "testmodel.h"
#include "testproduct.h"
#include "vclassfactory.h"
#include "vcore.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QButtonGroup>
#include <QFile>
#include <QHeaderView>
#include <QPointer>
#include <QTabWidget>

#include <memory>
#endif

namespace {

using ProductPtr = CorvaneTest::ProductPtr<>;

// Counts the rows whose memory address text is not empty. The memory order shows just these rows,
// so the result is the row count expected from the table then.
int rowsWithMemoryField(const CvnModel *model)
{
    int count = 0;
    for (int row = 0; row < model->rowCount(); ++row)
        count += model->memoryDotAddress(row).isEmpty() ? 0 : 1;
    return count;
}

// Searches the vertical header texts from the top and gives the first row that matches the key
// exactly, or -1 if none does. Callers check for -1 before they build an index from it.
int rowOfKey(const CvnModel *model, const QString &key)
{
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->headerData(row, Qt::Vertical, Qt::DisplayRole).toString() == key)
            return row;
    }
    return -1;
}

// The panel shown and active as a user meets it, its table scrolled to the row's value cell: the
// cell's centre in the table's viewport, or a null point when the panel did not become active.
QPoint shownValueCell(CvnDataTablePanel *panel, int row)
{
    panel->resize(1000, 600);
    panel->show();
    panel->activateWindow();
    // Key events and editor focus need an active window. The null point tells the caller to stop
    // before it clicks at a meaningless place.
    if (!QTest::qWaitForWindowActive(panel))
        return QPoint();
    CvnDataTableView *view = panel->tableView();
    // The row comes from the source model but is used on the view's proxy model. That holds while
    // the model row order is chosen, where both numberings agree.
    const QModelIndex cell = view->model()->index(row, CvnModel::CurrentValueColumn);
    // Scrolling comes before the rectangle is read: a row far down would otherwise give a point
    // outside the viewport, and the click would miss it.
    view->scrollTo(cell);
    return view->visualRect(cell).center();
}

} // namespace

// Qt Test calls the private slots in the order they are declared, with init() before each test and
// each data row, and the first and last set-up slots once per run.
class tst_CvnDataTablePanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void superUserProduct_panelWithCaptionAndTabs();
    void sortButtons_clicked_switchOrderAndStatus();
    void manualSort_headerClickSorts();
    void sortMethod_keptInSettings();
    void saveData_writesMemoryMapExport();
    void memoryMapModel_goesWithPanel();
    void valueEdit_heldToTheFileCheck_data();
    void valueEdit_heldToTheFileCheck();
    void levelCell_pointedAndDoubleClicked_noLink();

private:
    ProductPtr newProduct();
    // Created with this test object as parent; the global options pointer refers to the same
    // object during the run.
    CvnOptions *m_options = nullptr;
    // Zero means that no class is registered.
    int m_classId = 0;
};

void tst_CvnDataTablePanel::initTestCase()
{
    // A failed check here ends the set-up, and Qt Test then runs none of the tests.
    QVERIFY(TestModel::installLevelTables());
    m_options = new CvnOptions(QStringList(), this);
    g_cvnOptions = m_options;
    m_classId = TestProduct::registerClass();
    QVERIFY(m_classId != 0);
}

void tst_CvnDataTablePanel::init()
{
    m_options->setSuperUser(true);
}

void tst_CvnDataTablePanel::cleanupTestCase()
{
    // Cleared while the options still exist, so the global never points at an object destroyed
    // along with this one.
    g_cvnOptions = nullptr;
}

// The returned pointer owns the product, so leaving a test's scope destroys the product and its
// panel with it.
ProductPtr tst_CvnDataTablePanel::newProduct()
{
    return ProductPtr(CvnProduct::createProduct(m_classId));
}

void tst_CvnDataTablePanel::superUserProduct_panelWithCaptionAndTabs()
{
    ProductPtr product = newProduct();
    CvnDataTablePanel *panel = product->dataPanel;
    QVERIFY(panel);
    QCOMPARE(panel->objectName(), QStringLiteral("TEST-001DataPanel"));
    QCOMPARE(product->panels.last(), panel);
    QVERIFY(!panel->isPrintable());
    QCOMPARE(panel->title, QStringLiteral("Data Table"));
    // The hardware configuration is shown as a letter counted from 64: model version 1 gives 65,
    // which is 'A', and 2 gives 'B'.
    QCOMPARE(panel->caption(), QStringLiteral("Product: TEST-001  Corvane Version: %1  H/W Configuration: %2")
                                   .arg(product->model->fileVersion())
                                   .arg(QChar(64 + product->model->modelVersion())));

    auto *tabs = panel->findChild<QTabWidget *>(QStringLiteral("dataTabWidget"));
    QVERIFY(tabs);
    QCOMPARE(tabs->tabText(0), QStringLiteral(" Data "));
    QCOMPARE(tabs->tabText(1), QStringLiteral(" Memory Map "));
    QCOMPARE(panel->tableView()->objectName(), QStringLiteral("DataTableView3"));
    // The table never shows the product's model directly: the view's model is a proxy, and the
    // product's model is the proxy's source.
    QCOMPARE(panel->tableView()->model(), panel->tableView()->memoryMapModel());
    QCOMPARE(panel->tableView()->memoryMapModel()->sourceModel(), product->model);
    QCOMPARE(panel->memoryMapView()->objectName(), QStringLiteral("MemMapTreeView1"));
    QCOMPARE(panel->memoryMapView()->model(), panel->memoryMapModel());
    // The tree was built by the refresh after creation: the test product's one board.
    QCOMPARE(panel->memoryMapModel()->rowCount(), 1);
    QCOMPARE(panel->memoryMapModel()->index(0, 0).data().toString(), QStringLiteral("Test Board"));

    QStringList texts;
    for (QAbstractButton *button : panel->sortButtons()->buttons())
        texts << button->text();
    QCOMPARE(texts, QStringList({QStringLiteral("By Model Row#"), QStringLiteral("Memory Map"),
                                 QStringLiteral("Manual (Click On Column Header)")}));
    // The ids 0, 1 and 2 follow the order of the texts above, and the other tests pick buttons by
    // them. Id 0 is expected here, so no earlier test may leave another order stored.
    QCOMPARE(panel->sortButtons()->checkedId(), 0);
    // Row -1 is what an invalid current index gives: nothing has been selected yet.
    QCOMPARE(panel->statusText(), QStringLiteral(" 72 Rows of 72. Current Row = -1."));
}

void tst_CvnDataTablePanel::sortButtons_clicked_switchOrderAndStatus()
{
    ProductPtr product = newProduct();
    CvnDataTablePanel *panel = product->dataPanel;
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    CvnDataTableView *view = panel->tableView();
    const int withField = rowsWithMemoryField(product->model);
    // Both bounds are strict. If all rows or none had a memory field, the row count checked below
    // could not show that the filter works.
    QVERIFY(withField > 0 && withField < 72);

    QTest::mouseClick(panel->sortButtons()->button(1), Qt::LeftButton);
    QCOMPARE(panel->sortButtons()->checkedId(), 1);
    // The two kinds of sorting exclude each other: memory order is the proxy's work, header
    // sorting is the view's, and model order uses neither.
    QVERIFY(!view->isSortingEnabled());
    QVERIFY(view->memoryMapModel()->sortEnabled());
    QCOMPARE(view->model()->rowCount(), withField);
    QCOMPARE(panel->statusText(),
             QStringLiteral(" %1 Rows of 72. Current Row = %2.").arg(withField).arg(view->currentIndex().row()));
    // Memory order: never a smaller bus after a larger one.
    int lastBus = -2;
    // The comparison starts from -2, so a first row with bus -1 still passes. Buses 0, 0, 1 pass
    // as well; 1 followed by 0 fails.
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        const int bus = view->model()->index(row, CvnModel::BusNumberColumn).data(Qt::EditRole).toInt();
        QVERIFY(bus >= lastBus);
        lastBus = bus;
    }

    // Selecting a row updates the status line with the view's row.
    view->setFocus();
    view->selectRow(3);
    QCOMPARE(panel->statusText(), QStringLiteral(" %1 Rows of 72. Current Row = 3.").arg(withField));

    QTest::mouseClick(panel->sortButtons()->button(0), Qt::LeftButton);
    QVERIFY(!view->memoryMapModel()->sortEnabled());
    QVERIFY(!view->isSortingEnabled());
    // Going back to model order also lifts the filter, so rows without a memory field return.
    QCOMPARE(view->model()->rowCount(), 72);
    for (int row = 0; row < 72; ++row)
        QCOMPARE(view->memoryMapModel()->mapToSource(view->model()->index(row, 0)).row(), row);
    // Only the start is compared, as the current row after the switch is not fixed by this test.
    QVERIFY(panel->statusText().startsWith(QStringLiteral(" 72 Rows of 72. Current Row = ")));
}

void tst_CvnDataTablePanel::manualSort_headerClickSorts()
{
    ProductPtr product = newProduct();
    CvnDataTablePanel *panel = product->dataPanel;
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    CvnDataTableView *view = panel->tableView();
    QTest::mouseClick(panel->sortButtons()->button(2), Qt::LeftButton);
    QVERIFY(view->isSortingEnabled());
    QVERIFY(!view->memoryMapModel()->sortEnabled());
    QCOMPARE(panel->statusText(),
             QStringLiteral(" 72 Rows of 72. Current Row = %1.").arg(view->currentIndex().row()));

    // A click on the Name column header sorts the rows by name.
    view->sortByColumn(CvnModel::NameColumn, Qt::DescendingOrder);
    // Comparing neighbours is enough to prove the whole descending order. Equal names give 0 and
    // pass.
    for (int row = 1; row < view->model()->rowCount(); ++row) {
        const QString above = view->model()->index(row - 1, CvnModel::NameColumn).data().toString();
        const QString here = view->model()->index(row, CvnModel::NameColumn).data().toString();
        QVERIFY2(QString::compare(above, here) >= 0, qPrintable(above + QLatin1Char('/') + here));
    }
}

void tst_CvnDataTablePanel::sortMethod_keptInSettings()
{
    {
        // The inner scope destroys this product before the next is created, so the second panel
        // can only learn the choice from what was stored.
        ProductPtr product = newProduct();
        product->dataPanel->sortButtons()->button(1)->click();
    }
    ProductPtr product = newProduct();
    CvnDataTablePanel *panel = product->dataPanel;
    QCOMPARE(panel->sortButtons()->checkedId(), 1);
    QVERIFY(panel->tableView()->memoryMapModel()->sortEnabled());
    // Stores the model row order again for the tests that follow, which expect id 0 and matching
    // row numbers.
    panel->sortButtons()->button(0)->click();
}

void tst_CvnDataTablePanel::saveData_writesMemoryMapExport()
{
    ProductPtr product = newProduct();
    CvnDataTablePanel *panel = product->dataPanel;
    const QString fileName = VCore::programPath(QStringLiteral("export/TEST-001-memorymap.json"));
    QCOMPARE(panel->memoryMapFileName(), fileName);
    // Removes any export from an earlier run, so that opening the file below proves it was written
    // now.
    QFile::remove(fileName);
    // Emitting the view's signal takes the place of the user's save command; the panel answers it
    // by writing the file.
    emit panel->memoryMapView()->saveData();
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    QCOMPARE(text, panel->memoryMapModel()->toJson(product->model->fileVersion()));
    QVERIFY(text.contains(QStringLiteral("\"title\": \"Test Board\"")));
    QVERIFY(text.endsWith(QStringLiteral("\"title\": \"Corvane Ver:%1\"\n}").arg(product->model->fileVersion())));
}

void tst_CvnDataTablePanel::memoryMapModel_goesWithPanel()
{
    ProductPtr product = newProduct();
    // A QPointer turns null when its object is destroyed, so the tree can be checked after its
    // owner has gone without touching freed memory.
    QPointer<CvnMemoryMapTreeModel> tree = product->dataPanel->memoryMapModel();
    QVERIFY(tree);
    product.reset();
    // Checked straight after the reset, so the tree must be gone by the time the product's
    // destruction returns.
    QVERIFY(tree.isNull());
}

// A value typed into the table as a user does (double click, the text, Return or Enter) is held
// to what a data file may give the row; whatever the table leaves, a save opens again unchanged.
void tst_CvnDataTablePanel::valueEdit_heldToTheFileCheck_data()
{
    // The values streamed into each row below must follow the order and types of these columns.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("closeKey");
    QTest::addColumn<bool>("taken");
    // What the refusal says the row takes.
    QTest::addColumn<QString>("takes");
    // 0.80 lies between the levels 0.5 and 1, so it is refused although it is inside the table's
    // range.
    QTest::newRow("delay between entries") << QStringLiteral("Delay_0") << QStringLiteral("0.80") << int(Qt::Key_Return)
                                           << false << QStringLiteral("one of its table's levels 0, 0.5, 1, 2 or 5");
    QTest::newRow("level between entries") << QStringLiteral("Volume_0") << QStringLiteral("-4") << int(Qt::Key_Enter)
                                           << false
                                           << QStringLiteral("one of its table's levels 0, -3, -6, -9, -12 or -60");
    // Steps of 3 give 0, 3, 6, 9 and 12, so 4 falls between two of them.
    QTest::newRow("level between steps") << QStringLiteral("Gain_0") << QStringLiteral("4") << int(Qt::Key_Return)
                                         << false << QStringLiteral("a level of its table from 0 to 12 in steps of 3");
    QTest::newRow("byte out of range") << QStringLiteral("Count") << QStringLiteral("300") << int(Qt::Key_Return)
                                       << false << QStringLiteral("a whole number from 0 to 255");
    QTest::newRow("pin") << QStringLiteral("Pin_0") << QStringLiteral("2") << int(Qt::Key_Enter) << false
                         << QStringLiteral("0 or 1");
    // An accepted value leads to no message, so the last column stays empty and is not compared.
    QTest::newRow("delay entry") << QStringLiteral("Delay_0") << QStringLiteral("2") << int(Qt::Key_Enter) << true
                                 << QString();
    QTest::newRow("level entry") << QStringLiteral("Volume_0") << QStringLiteral("-12") << int(Qt::Key_Return) << true
                                 << QString();
}

void tst_CvnDataTablePanel::valueEdit_heldToTheFileCheck()
{
    QFETCH(QString, key);
    QFETCH(QString, typed);
    QFETCH(int, closeKey);
    QFETCH(bool, taken);
    QFETCH(QString, takes);
    ProductPtr product = newProduct();
    CvnModel *model = product->model;
    model->newFile();
    const int row = rowOfKey(model, key);
    QVERIFY(row >= 0);
    const QString before = model->currentValue(row).toString();
    // The typed value must differ from the old one, or a taken edit and a refused one would look
    // the same.
    QVERIFY(before != typed);
    // The oracle: what a data file may give the row.
    QCOMPARE(model->takesValue(row, typed), taken);

    CvnDataTableView *view = product->dataPanel->tableView();
    const QPoint centre = shownValueCell(product->dataPanel, row);
    QVERIFY(!centre.isNull());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre);
    // The in-place editor is recognised as a line edit holding the focus; it may need a turn of
    // the event loop to appear.
    QTRY_VERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()));
    QWidget *editor = QApplication::focusWidget();
    // Selects the old text so that the typed value replaces it instead of being added to it.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, typed);
    // Must be in place before the closing key: a modal refusal box would otherwise wait for an
    // answer that nobody gives.
    CorvaneTest::ModalAnswerer told(QMessageBox::Ok);
    QTest::keyClick(editor, Qt::Key(closeKey));
    // The table commits its editor once the key has been handled.
    QTRY_VERIFY(!qobject_cast<QLineEdit *>(QApplication::focusWidget()));
    if (taken) {
        QTRY_COMPARE(model->currentValue(row).toString(), typed);
        QVERIFY(model->isModified());
    } else {
        // For the Count row the message reads: Refused: 'Count' of the TEST-001 takes no value
        // '300'; it takes a whole number from 0 to 255.
        QTRY_VERIFY(told.answered());
        QCOMPARE(told.icon(), QMessageBox::Warning);
        // The row as the table's header shows it, and what it takes.
        QCOMPARE(told.text(),
                 QStringLiteral("Refused: '%1' of the TEST-001 takes no value '%2'; it takes %3.").arg(key, typed, takes));
        QCOMPARE(model->currentValue(row).toString(), before);
    }
    // Matters for the accepted rows: there no message box may have appeared.
    QVERIFY(!told.answered() || !taken);

    // The file saved after the edit opens again, whole, with the row as the table left it.
    QDir().mkpath(VCore::programPath(QStringLiteral("data")));
    const QString file = VCore::programPath(QStringLiteral("data/edited.cvn"));
    QVERIFY(model->writeFile(file, false));
    // A second product reads the file, so the values compared come from the file and not from the
    // edited model.
    ProductPtr other = newProduct();
    QStringList refused;
    QVERIFY2(other->model->readWholeFile(file, &refused), qPrintable(refused.join(QLatin1Char(' '))));
    QCOMPARE(other->model->currentValue(row).toString(), model->currentValue(row).toString());
}

// A level cell answers its table's ends at the product roles: the table takes none of them for a
// link to open.
void tst_CvnDataTablePanel::levelCell_pointedAndDoubleClicked_noLink()
{
    ProductPtr product = newProduct();
    CvnModel *model = product->model;
    model->newFile();
    const int row = rowOfKey(model, QStringLiteral("Volume_0"));
    QVERIFY(row >= 0);
    // Makes sure the cell does answer this role; without that, finding no link warning would prove
    // nothing.
    QVERIFY(model->data(model->index(row, CvnModel::CurrentValueColumn), CvnModel::MaximumValueDisplayRole).isValid());
    CvnDataTableView *view = product->dataPanel->tableView();
    const QPoint centre = shownValueCell(product->dataPanel, row);
    QVERIFY(!centre.isNull());
    // Starts before the mouse events, so that what they log is captured.
    CorvaneTest::LogCapture log;
    QTest::mouseMove(view->viewport(), centre);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre);
    // Escape goes to whatever holds the focus, to leave an editor opened by the double click
    // without entering a value.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY2(!log.contains(Logger::Warning, QStringLiteral("Link not opened")),
             qPrintable(log.messages(Logger::Warning).join(QLatin1Char('\n'))));
    QVERIFY(!log.contains(Logger::Error, QStringLiteral("Invalid URL")));
}

// The class is declared in a source file, so its generated moc code has to be included here, after
// the class.
CORVANE_TEST_MAIN(tst_CvnDataTablePanel)
#include "tst_cvndatatablepanel.moc"
