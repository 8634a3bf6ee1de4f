/*
 * Drives ProductConfigsWidget as a user would, through tool bar actions, form fields, key presses,
 * searches and clicks, then compares the shared ProductsModel and the saved products.dat with the
 * expected records. init() moves the process into a fresh temporary folder and cleanup() destroys
 * the shared instances and settings, so each test starts with an empty list. Tests create
 * ProductsFile first, fill the model, and build the widget after that. Forms and message boxes
 * block inside trigger(), so a ModalAnswerer has to be in place before the action is triggered.
 * Records are written as one string, "product start end hardware".
 */
#ifndef Q_MOC_RUN
#include "productconfigswidget.h"
#include "formkeys.h"
#include "logcapture.h"
#include "modalanswerer.h"
#include "productsfile.h"
#include "productsmodel.h"
#include "productstableview.h"
#include "testmain.h"
#include "vabstractviewwidget.h"
#include "vauthaction.h"
#include "vbaseformdialog.h"
#include "vcrudtoolbar.h"
#include "vmodelformcontroller.h"
#include "vsearchlineedit.h"
#include "vsettings.h"
#include "vsortfilterproxymodel.h"
#include "vtableview.h"
#include "vtableviewwidget.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QApplication>
#include <QDir>
#include <QFormLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QFile>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QSettings>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#endif

namespace {

// Presses a button of the form's button box.
std::function<void(QWidget *)> pressButton(QDialogButtonBox::StandardButton which)
{
    // The button is captured by value because the function runs later, when the form is open. A
    // failing QVERIFY in here returns from this function only; the failure is recorded, but the
    // calling test goes on.
    return [which](QWidget *form) {
        auto *box = form->findChild<QDialogButtonBox *>();
        QVERIFY(box);
        if (which == QDialogButtonBox::Ok) {
            // Change the hardware configuration and commit it, as leaving the field would.
            auto *record = qobject_cast<VBaseFormDialog *>(form);
            QVERIFY(record);
            const QList<QLineEdit *> edits = form->findChildren<QLineEdit *>();
            QVERIFY(edits.size() >= 4);
            // The line edits follow the column order, product, start, end, hardware, so index 3 is
            // the hardware configuration. The edited record holds 2, which makes 3 a real change.
            QLineEdit *hardware = edits.at(3);
            hardware->setText(QStringLiteral("3"));
            // setText() does not emit editingFinished, so the value has to be committed by hand
            // before the button is pressed.
            record->commitData(hardware);
        }
        QPushButton *button = box->button(which);
        QVERIFY(button);
        QVERIFY(button->isEnabled());
        button->click();
    };
}

// Fills the form's fields in column order (an empty text leaves the field as it is), each
// committed as leaving it would, then presses the button.
std::function<void(QWidget *)> fillAndPress(const QStringList &fields, QDialogButtonBox::StandardButton which)
{
    return [fields, which](QWidget *form) {
        auto *record = qobject_cast<VBaseFormDialog *>(form);
        QVERIFY(record);
        auto *layout = form->findChild<QFormLayout *>();
        QVERIFY(layout);
        // A field's position in the list is both its form row and its model column. {"", "D", "F"}
        // skips the product, sets start and end, and never reaches the hardware field, which keeps
        // its value.
        for (int column = 0; column < fields.size(); ++column) {
            if (fields.at(column).isEmpty())
                continue;
            auto *edit = qobject_cast<QLineEdit *>(layout->itemAt(column, QFormLayout::FieldRole)->widget());
            QVERIFY(edit);
            edit->setText(fields.at(column));
            record->commitData(edit);
        }
        QPushButton *button = form->findChild<QDialogButtonBox *>()->button(which);
        QVERIFY(button);
        QVERIFY(button->isEnabled());
        button->click();
    };
}

// Submitted records given as "product start end hardware".
void fillModel(const QStringList &records)
{
    // "VA39-001 A C 2" splits into four cells for columns 0 to 3, so no value may contain a space.
    // A failed check returns from this helper only, not from the test that called it.
    ProductsModel *model = ProductsModel::instance();
    for (const QString &record : records) {
        const QStringList cells = record.split(QLatin1Char(' '));
        // The row count before the insertion is the index of the new last row, so records keep the
        // order in which they are given.
        const int row = model->rowCount();
        QVERIFY(model->insertRows(row, 1));
        for (int column = 0; column < cells.size(); ++column)
            model->setData(model->index(row, column), cells.at(column));
    }
    // Submitting settles the rows in the model but writes no file. Tests rely on this when they
    // take an empty savedFile() as proof that the editor has saved nothing.
    QVERIFY(model->submit());
}

QStringList modelRecords()
{
    // The reverse of fillModel(): it reads the source model, not the view's proxy, so sorting and
    // searching in the view do not affect the result.
    ProductsModel *model = ProductsModel::instance();
    QStringList records;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < ProductsModel::ColumnCount; ++column)
            cells << model->index(row, column).data(Qt::EditRole).toString();
        records << cells.join(QLatin1Char(' '));
    }
    return records;
}

// Column 0 of every row the view shows, sorted.
QStringList shownProducts(const QAbstractItemModel *model)
{
    // Sorting makes the comparison independent of the view's order, so the expected lists must be
    // in ascending order too.
    QStringList products;
    for (int row = 0; row < model->rowCount(); ++row)
        products << model->index(row, 0).data().toString();
    products.sort();
    return products;
}

// The row in the given model of the first record with this product, or -1 if it is not shown.
// Tests need it because the view's rows can be in another order than the model's.
int proxyRowOf(const QAbstractItemModel *model, const QString &product)
{
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 0).data().toString() == product)
            return row;
    }
    return -1;
}

// Selects the view's row as the user's click would, making it the current one.
void selectRow(QAbstractItemView *view, int row)
{
    const QModelIndex index = view->model()->index(row, 0);
    view->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    view->setCurrentIndex(index);
}

// The editor shown on a list of one record, "VA39-001 A C 2", that record current.
struct OneRecordEditor
{
    OneRecordEditor()
    {
        // The body runs after all members are initialised, so the list is filled and the widget
        // complete by now. The index is taken from the view's own model, the proxy, since an index
        // of ProductsModel would not belong to the view.
        widget.show();
        viewWidget->setCurrentIndex(viewWidget->view()->model()->index(0, 0));
    }

    static bool load()
    {
        // It returns a value only so that it can initialise a member, which makes it run before
        // the widget is constructed.
        ProductsFile::instance();
        fillModel({QStringLiteral("VA39-001 A C 2")});
        return true;
    }

    // The order of these members matters, as they are initialised from top to bottom: the list is
    // filled first, the editor is then built on it, and the two pointers are taken from the
    // finished widget.
    bool loaded = load();
    ProductConfigsWidget widget;
    VAbstractViewWidget *viewWidget = widget.viewWidget(0);
    VCrudToolBar *toolBar = viewWidget->toolBar();
};

} // namespace

// QtTest runs init() and cleanup() around each test and, for tests with a _data function, around
// each of its rows, so no row sees the records, file or settings of the one before.
class tst_ProductConfigsWidget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void delete_rewritesFileWithoutDeletedRecord();
    void edit_cancelSavesNothingOkRewritesFile();
    void construction_showsProductsListAndRegistersForm();
    void toolBar_data();
    void toolBar();
    void toolBar_newToolTipAndStates();
    void newOrCopy_data();
    void newOrCopy();
    void keys_saveOnlyValidRecords_data();
    void keys_saveOnlyValidRecords();
    void search_data();
    void search();
    void searchGuard_data();
    void searchGuard();
    void click_logsBuildConfigurationsOfClickedRow();
    void destroyed_savesViewSettings();

private:
    QByteArray savedFile() const;
    // The saved list as "product start end hardware" records, in file order.
    QStringList savedRecords() const;

    // Made in init() and deleted in cleanup(), so that every test has a folder of its own.
    QTemporaryDir *m_dir = nullptr;
    QString m_previousDir;
};

void tst_ProductConfigsWidget::init()
{
    // Remembered before the move so that cleanup() can go back.
    m_previousDir = QDir::currentPath();
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
    // savedFile() looks for products.dat in this subfolder, so it has to exist before an editor
    // saves anything.
    QVERIFY(QDir(m_dir->path()).mkdir(QStringLiteral("corvanedat")));
    QVERIFY(QDir::setCurrent(m_dir->path()));
}

void tst_ProductConfigsWidget::cleanup()
{
    // Both instances go while the temporary folder is still the current one; the next test then
    // creates new ones that start from its own empty folder.
    ProductsFile::destroyInstance();
    ProductsModel::destroyInstance();
    // Every editor saves its view settings when it goes; the next test starts afresh.
    VSettings::settings()->clear();
    // The process leaves the folder before it is deleted, since some platforms refuse to remove a
    // current directory.
    QDir::setCurrent(m_previousDir);
    delete m_dir;
    m_dir = nullptr;
}

QByteArray tst_ProductConfigsWidget::savedFile() const
{
    QFile file(m_dir->filePath(QStringLiteral("corvanedat/products.dat")));
    // A missing file reads as empty, which is how the tests recognise that nothing has been saved.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

QStringList tst_ProductConfigsWidget::savedRecords() const
{
    // The list lies under "vacproducts", then "products". If the file or either level is missing,
    // Qt's JSON classes return empty values, so the result is an empty list rather than a failure.
    const QJsonArray products = QJsonDocument::fromJson(savedFile())
                                    .object()
                                    .value(QStringLiteral("vacproducts"))
                                    .toObject()
                                    .value(QStringLiteral("products"))
                                    .toArray();
    // The order of these keys sets the order of the cells, and it must match the model's columns
    // for the result to be comparable with modelRecords().
    const QStringList keys = {QStringLiteral("Product Number"), QStringLiteral("Starting Build Config Rev"),
                              QStringLiteral("Ending Build Config Rev"),
                              QStringLiteral("Hardware Configuration")};
    QStringList records;
    for (const QJsonValue &product : products) {
        // Going through QVariant gives the same text whether a value is stored as a JSON number or
        // a string: both 2 and "2" become "2".
        QStringList cells;
        for (const QString &key : keys)
            cells << product.toObject().value(key).toVariant().toString();
        records << cells.join(QLatin1Char(' '));
    }
    return records;
}

void tst_ProductConfigsWidget::delete_rewritesFileWithoutDeletedRecord()
{
    // No list on disk yet: the list starts empty.
    ProductsFile::instance();
    ProductsModel *model = ProductsModel::instance();
    QCOMPARE(model->rowCount(), 0);
    fillModel({QStringLiteral("VA39-001 A C 2"), QStringLiteral("VA40-777 A C 2")});

    ProductConfigsWidget widget;
    widget.show();
    VAbstractViewWidget *viewWidget = widget.findChild<VAbstractViewWidget *>();
    QVERIFY(viewWidget);
    QAbstractItemView *view = viewWidget->view();
    QCOMPARE(view->model()->rowCount(), 2);
    // Filling the model and showing the editor have written nothing, so whatever is found in the
    // file later comes from the deletion.
    QVERIFY(savedFile().isEmpty());

    // Select the first product's row and delete it.
    const int row = proxyRowOf(view->model(), QStringLiteral("VA39-001"));
    QVERIFY(row >= 0);
    selectRow(view, row);
    {
        // The confirmation runs its own event loop inside trigger(), so the answerer must exist
        // beforehand. The braces end its life before the results are checked.
        CorvaneTest::ModalAnswerer answer(QMessageBox::Yes, 2);
        viewWidget->toolBar()->deleteAction()->trigger();
    }

    QCOMPARE(model->rowCount(), 1);
    // The raw bytes are searched for the product numbers, so this check does not depend on the
    // layout of the JSON.
    const QByteArray saved = savedFile();
    QVERIFY2(saved.contains("VA40-777"), saved.constData());
    QVERIFY2(!saved.contains("VA39-001"), saved.constData());
}

void tst_ProductConfigsWidget::edit_cancelSavesNothingOkRewritesFile()
{
    ProductsFile::instance();
    fillModel({QStringLiteral("VA39-001 A C 2")});

    ProductConfigsWidget widget;
    widget.show();
    VAbstractViewWidget *viewWidget = widget.findChild<VAbstractViewWidget *>();
    QVERIFY(viewWidget);
    // Editing works on the current record, so a row has to be current before the action is
    // triggered.
    selectRow(viewWidget->view(), 0);

    {
        // Cancel is pressed without touching a field. answered() then shows that the form really
        // opened; otherwise the empty file would prove nothing.
        CorvaneTest::ModalAnswerer answer(pressButton(QDialogButtonBox::Cancel));
        viewWidget->toolBar()->editAction()->trigger();
        QVERIFY(answer.answered());
    }
    QVERIFY(savedFile().isEmpty());

    {
        // For OK, pressButton() first changes the hardware configuration from 2 to 3, which is the
        // difference expected in the model below.
        CorvaneTest::ModalAnswerer answer(pressButton(QDialogButtonBox::Ok));
        viewWidget->toolBar()->editAction()->trigger();
        QVERIFY(answer.answered());
    }
    const QByteArray saved = savedFile();
    QVERIFY2(saved.contains("VA39-001"), saved.constData());
    QCOMPARE(modelRecords(), QStringList{QStringLiteral("VA39-001 A C 3")});
}

void tst_ProductConfigsWidget::construction_showsProductsListAndRegistersForm()
{
    ProductsFile::instance();
    ProductConfigsWidget widget;
    QCOMPARE(widget.objectName(), QStringLiteral("ProductConfigsWidget"));
    QCOMPARE(widget.viewWidgetCount(), 1);
    VAbstractViewWidget *viewWidget = widget.viewWidget(0);
    QVERIFY(qobject_cast<VTableViewWidget *>(viewWidget));
    QCOMPARE(viewWidget->objectName(), QStringLiteral("ProductConfigsWidget"));
    QCOMPARE(viewWidget->viewId(), 0);
    QCOMPARE(viewWidget->options(), VAbstractViewWidget::Options(VAbstractViewWidget::HideLinkAction));
    // The action is looked up by its object name. It still exists with HideLinkAction set and is
    // merely invisible.
    auto *link = viewWidget->findChild<QAction *>(QStringLiteral("linkedAction"));
    QVERIFY(link);
    QVERIFY(!link->isVisible());

    auto *view = qobject_cast<ProductsTableView *>(viewWidget->view());
    QVERIFY(view);
    auto *proxy = qobject_cast<VSortFilterProxyModel *>(view->model());
    QVERIFY(proxy);
    // The proxy sits directly on the shared model, so changes made in the editor reach the same
    // list that the tests read through ProductsModel::instance().
    QCOMPARE(proxy->sourceModel(), ProductsModel::instance());

    QLayout *layout = widget.layout();
    QVERIFY(layout);
    QCOMPARE(layout->contentsMargins(), QMargins(0, 0, 0, 0));
    QCOMPARE(layout->spacing(), 2);
    QCOMPARE(layout->indexOf(viewWidget), 0);

    const int formId = VModelFormController::instance()->formId(QStringLiteral("ProductsModel"));
    // QMetaType::type() returns 0 for an unknown name. Without this check, a form registered
    // nowhere would compare as 0 to 0 and pass.
    QVERIFY(formId != 0);
    QCOMPARE(formId, QMetaType::type("ProductFormDialog"));
}

void tst_ProductConfigsWidget::toolBar_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("visible");
    // The first value of each row must be a key of the map in toolBar().
    QTest::newRow("New") << "new" << true;
    QTest::newRow("Copy") << "copy" << true;
    QTest::newRow("Edit") << "edit" << true;
    QTest::newRow("Delete") << "delete" << true;
    QTest::newRow("search field") << "search" << true;
    QTest::newRow("Exclude") << "exclude" << true;
    QTest::newRow("Refresh") << "refresh" << false;
    QTest::newRow("Export to Csv") << "csv" << false;
    QTest::newRow("record separator") << "recordSeparator" << false;
    QTest::newRow("Save") << "save" << false;
    QTest::newRow("Cancel") << "cancel" << false;
    QTest::newRow("Create a Pdf") << "pdf" << false;
    QTest::newRow("Email") << "email" << false;
    QTest::newRow("Expand All") << "expandAll" << false;
    QTest::newRow("Collapse All") << "collapseAll" << false;
}

void tst_ProductConfigsWidget::toolBar()
{
    QFETCH(QString, item);
    QFETCH(bool, visible);
    ProductsFile::instance();
    ProductConfigsWidget widget;
    VCrudToolBar *toolBar = widget.viewWidget(0)->toolBar();
    // An action's isVisible() is a property of the action itself, so the widget need not be shown
    // for this test.
    const QMap<QString, QAction *> items = {
        {"new", toolBar->newAction()},         {"copy", toolBar->copyAction()},
        {"edit", toolBar->editAction()},       {"delete", toolBar->deleteAction()},
        {"search", toolBar->searchAction()},   {"exclude", toolBar->excludeAction()},
        {"refresh", toolBar->refreshAction()}, {"csv", toolBar->csvAction()},
        {"recordSeparator", toolBar->recordSeparator()},
        {"save", toolBar->saveAction()},       {"cancel", toolBar->cancelAction()},
        {"pdf", toolBar->pdfAction()},         {"email", toolBar->emailAction()},
        {"expandAll", toolBar->expandAllAction()},
        {"collapseAll", toolBar->collapseAllAction()}};
    // value() returns a null pointer for an unknown key, so a misspelt item has to fail here
    // before it is dereferenced.
    QVERIFY(items.contains(item));
    QCOMPARE(items.value(item)->isVisible(), visible);
}

void tst_ProductConfigsWidget::toolBar_newToolTipAndStates()
{
    ProductsFile::instance();
    fillModel({QStringLiteral("VA39-001 A C 2")});
    ProductConfigsWidget widget;
    VCrudToolBar *toolBar = widget.viewWidget(0)->toolBar();
    // Form editing with copy and search, no PDF; then no refresh, CSV export or separator.
    QCOMPARE(int(toolBar->options()), 0xF1FE1);
    QCOMPARE(toolBar->newAction()->toolTip(), QStringLiteral("New Product Configuration"));
    QCOMPARE(toolBar->searchLineEdit()->toolTip(), QStringLiteral("Press Enter to apply search."));

    // Shown, the first record is current and every record action can be used on it.
    widget.show();
    // No row has been selected by the test; showing the widget alone makes the first record
    // current.
    QCOMPARE(widget.viewWidget(0)->currentIndex().row(), 0);
    QVERIFY(toolBar->newAction()->isEnabled());
    QVERIFY(toolBar->copyAction()->isEnabled());
    QVERIFY(toolBar->editAction()->isEnabled());
    QCOMPARE(toolBar->editAction()->text(), QStringLiteral("Edit..."));
    QVERIFY(toolBar->deleteAction()->isEnabled());
}

void tst_ProductConfigsWidget::newOrCopy_data()
{
    QTest::addColumn<bool>("copy");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<bool>("saved");
    // The buttons travel through an int column and are cast back to StandardButton in newOrCopy().
    const int ok = QDialogButtonBox::Ok;
    const int cancel = QDialogButtonBox::Cancel;
    // Only the product is filled in, so "A A 1" in the expected record is what the form offers for
    // a new one.
    QTest::newRow("new accepted") << false << QStringList{"VA50-100"} << ok << "Product [New Record]"
                                  << QStringList{"VA39-001 A C 2", "VA50-100 A A 1"} << true;
    QTest::newRow("new cancelled") << false << QStringList{"VA50-100"} << cancel << "Product [New Record]"
                                   << QStringList{"VA39-001 A C 2"} << false;
    // A copy has its source's range, so it is accepted only once range or product differ.
    QTest::newRow("copy, range changed") << true << QStringList{"", "D", "F"} << ok << "Copy Product [1]"
                                         << QStringList{"VA39-001 A C 2", "VA39-001 D F 2"} << true;
    QTest::newRow("copy, product changed") << true << QStringList{"VA40-001"} << ok << "Copy Product [1]"
                                           << QStringList{"VA39-001 A C 2", "VA40-001 A C 2"} << true;
    // The same input as in the accepted range change, so the button alone makes the difference.
    QTest::newRow("copy cancelled") << true << QStringList{"", "D", "F"} << cancel << "Copy Product [1]"
                                    << QStringList{"VA39-001 A C 2"} << false;
}

void tst_ProductConfigsWidget::newOrCopy()
{
    QFETCH(bool, copy);
    QFETCH(QStringList, fields);
    QFETCH(int, button);
    QFETCH(QString, title);
    QFETCH(QStringList, records);
    QFETCH(bool, saved);
    OneRecordEditor editor;
    VCrudToolBar *toolBar = editor.toolBar;

    {
        // The fields are filled while trigger() is blocked in the form, which is also when the
        // answerer can note the title checked below.
        CorvaneTest::ModalAnswerer answer(fillAndPress(fields, QDialogButtonBox::StandardButton(button)));
        (copy ? toolBar->copyAction() : toolBar->newAction())->trigger();
        QVERIFY(answer.answered());
        QCOMPARE(answer.title(), title);
    }
    // An accepted record is appended, so the original stays first and the expected lists are in
    // model order, not sorted.
    QCOMPARE(modelRecords(), records);
    QCOMPARE(editor.viewWidget->view()->model()->rowCount(), records.size());
    // A save writes the whole list: the file must hold the old record as well as the new one.
    if (saved)
        QCOMPARE(savedRecords(), records);
    else
        QVERIFY(savedFile().isEmpty());
}

void tst_ProductConfigsWidget::keys_saveOnlyValidRecords_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("stayedOpen");
    QTest::addColumn<QStringList>("records");

    // The list holds "VA39-001 A C 2". Keys go to the focused field; the form opens on the
    // product number. Refused rows first make a valid change that enables OK, as the user would.
    const QStringList unchanged{"VA39-001 A C 2"};
    for (const QString &key : {QStringLiteral("{Return}"), QStringLiteral("{Enter}")}) {
        // The steps are taken by value, so replacing "{Key}" changes only this row's copy. Each
        // case is thus added twice, once for Return and once for Enter, with the key in the row's
        // name.
        const auto add = [&key](const char *name, const char *action, QStringList steps,
                                bool stayedOpen, const QStringList &records) {
            steps.replaceInStrings(QStringLiteral("{Key}"), key);
            QTest::addRow("%s, %s", name, qPrintable(key))
                << QString::fromLatin1(action) << steps << stayedOpen << records;
        };
        // A press on the fresh form keeps the record; the next one saves it.
        add("new", "new", {"{Key}", "VA50-100", "{Key}"}, false,
            {"VA39-001 A C 2", "VA50-100 A A 1"});
        // VA50-100 is the valid change; leaving the field and coming back commits it. The product
        // then becomes VA39-001, whose new range A to A lies inside the existing A to C, so the
        // record is refused.
        add("new, overlapping", "new", {"VA50-100", "{Tab}", "{Backtab}", "VA39-001", "{Key}"},
            true, unchanged);
        // Two tabs lead from the product to the ending revision, where F replaces C. The record's
        // own old range, A to C, does not stand in the way of the new one, A to F.
        add("edit", "edit", {"{Tab}", "{Tab}", "F", "{Key}"}, false, {"VA39-001 A F 2"});
        // The F is the valid change that enables OK. Two steps back, the product text is selected
        // by the focus change, so one Delete empties it and the record is refused.
        add("edit, product emptied", "edit",
            {"{Tab}", "{Tab}", "F", "{Backtab}", "{Backtab}", "{Delete}", "{Key}"}, true,
            unchanged);
        // The first press leaves the form open, as the copy still equals its source. The text is
        // then selected so that VA40-001 replaces the old product instead of being added to it.
        add("copy", "copy", {"{Key}", "{SelectAll}", "VA40-001", "{Key}"}, false,
            {"VA39-001 A C 2", "VA40-001 A C 2"});
        // The product goes to VA40-001 and back to VA39-001, so the copy ends with its source's
        // product and range A to C and is refused.
        add("copy, same as source", "copy",
            {"{SelectAll}", "VA40-001", "{Tab}", "{Backtab}", "VA39-001", "{Key}"}, true,
            unchanged);
    }
}

// As a user at the keyboard: one press saves a valid record; an invalid one is never saved and
// its form stays open (the test then cancels it).
void tst_ProductConfigsWidget::keys_saveOnlyValidRecords()
{
    QFETCH(QString, action);
    QFETCH(QStringList, steps);
    QFETCH(bool, stayedOpen);
    QFETCH(QStringList, records);
    OneRecordEditor editor;
    VCrudToolBar *toolBar = editor.toolBar;
    const QMap<QString, QAction *> actions = {{"new", toolBar->newAction()},
                                             {"copy", toolBar->copyAction()},
                                             {"edit", toolBar->editAction()}};

    // Set by answerByKeys() through the pointer and read after the form has closed, so it must
    // outlive the block below.
    bool open = false;
    {
        // Capturing by reference works because the function runs inside trigger(), while all these
        // locals are still alive.
        CorvaneTest::ModalAnswerer answer([&](QWidget *modal) {
            auto *form = qobject_cast<QDialog *>(modal);
            QVERIFY(form);
            auto *layout = form->findChild<QFormLayout *>();
            QVERIFY(layout);
            // The product field is passed as the one on which the form is expected to open; the
            // steps count their tabs from there.
            QWidget *product = layout->itemAt(ProductsModel::ProductNumberColumn,
                                              QFormLayout::FieldRole)->widget();
            CorvaneTest::answerByKeys(form, product, steps, &open);
        });
        actions.value(action)->trigger();
        QVERIFY(answer.answered());
    }
    QCOMPARE(open, stayedOpen);
    QCOMPARE(modelRecords(), records);
    if (stayedOpen)
        QVERIFY(savedFile().isEmpty());
    else
        QCOMPARE(savedRecords(), records);
}

void tst_ProductConfigsWidget::search_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("exclude");
    QTest::addColumn<bool>("hideHardware");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("product") << "VA40" << false << false << QStringList{"VA40-777"};
    QTest::newRow("exclude") << "VA40" << true << false << QStringList{"VA39-001", "VA41-500"};
    QTest::newRow("any case") << "va41" << false << false << QStringList{"VA41-500"};
    // Among the three records the digit 2 occurs only in the hardware configuration of VA39-001,
    // so this row and the next show that hidden columns are left out of the search.
    QTest::newRow("hardware shown") << "2" << false << false << QStringList{"VA39-001"};
    QTest::newRow("hardware hidden") << "2" << false << true << QStringList{};
    QTest::newRow("no match") << "XYZ" << false << false << QStringList{};
}

void tst_ProductConfigsWidget::search()
{
    QFETCH(QString, text);
    QFETCH(bool, exclude);
    QFETCH(bool, hideHardware);
    QFETCH(QStringList, shown);
    ProductsFile::instance();
    fillModel({QStringLiteral("VA39-001 A C 2"), QStringLiteral("VA40-777 A B 1"),
               QStringLiteral("VA41-500 D F 3")});
    ProductConfigsWidget widget;
    widget.show();
    VAbstractViewWidget *viewWidget = widget.viewWidget(0);
    auto *view = qobject_cast<VTableView *>(viewWidget->view());
    QVERIFY(view);
    view->setColumnHidden(ProductsModel::HardwareConfigColumn, hideHardware);
    QAbstractItemModel *proxy = view->model();
    // The last row is made current so that the move to the first one after the search can be seen.
    viewWidget->setCurrentIndex(proxy->index(proxy->rowCount() - 1, 0));

    CorvaneTest::LogCapture log;
    VCrudToolBar *toolBar = viewWidget->toolBar();
    toolBar->excludeCheckBox()->setChecked(exclude);
    // The search is applied by Return, not by typing, so the Exclude box is set beforehand.
    QTest::keyClicks(toolBar->searchLineEdit(), text);
    QTest::keyClick(toolBar->searchLineEdit(), Qt::Key_Return);

    QCOMPARE(shownProducts(proxy), shown);
    // The first row of what is left becomes current.
    QCOMPARE(viewWidget->currentIndex(), proxy->index(0, 0));
    // With no match, index(0, 0) is invalid too, and the comparison above holds for two invalid
    // indexes; this line checks that validity agrees with the expected list.
    QCOMPARE(viewWidget->currentIndex().isValid(), !shown.isEmpty());
    QCOMPARE(log.count(Logger::Warning), 0);

    // Clearing the field shows every record again.
    toolBar->excludeCheckBox()->setChecked(false);
    toolBar->searchLineEdit()->clear();
    QTest::keyClick(toolBar->searchLineEdit(), Qt::Key_Return);
    QCOMPARE(shownProducts(proxy), (QStringList{"VA39-001", "VA40-777", "VA41-500"}));
}

void tst_ProductConfigsWidget::searchGuard_data()
{
    QTest::addColumn<bool>("tableView");
    QTest::addColumn<QString>("warning");
    // The first row uses a plain QTableView. The second uses a VTableView, which passes that
    // check, but sets a QStandardItemModel on it without a proxy, so the search stops at the next
    // one.
    QTest::newRow("not a table view")
        << false << "\"ProductConfigsWidget\" \"OtherView\"  View not derived from VTableView";
    QTest::newRow("model not a search proxy")
        << true << "\"ProductConfigsWidget\" \"OtherView\"  Not derived from VSortFilterProxyModel";
}

void tst_ProductConfigsWidget::searchGuard()
{
    QFETCH(bool, tableView);
    QFETCH(QString, warning);
    ProductsFile::instance();
    fillModel({QStringLiteral("VA39-001 A C 2"), QStringLiteral("VA40-777 A B 1")});
    ProductConfigsWidget widget;

    // A second view whose view or model the search cannot work with.
    QStandardItemModel otherModel(2, 1);
    otherModel.setItem(0, 0, new QStandardItem(QStringLiteral("VA40")));
    otherModel.setItem(1, 0, new QStandardItem(QStringLiteral("other")));
    VAbstractViewWidget *other = nullptr;
    QTableView *otherView = nullptr;
    if (tableView) {
        other = new VTableViewWidget(QStringLiteral("OtherViewWidget"), &widget);
        otherView = new VTableView;
    } else {
        other = new VAbstractViewWidget({}, QStringLiteral("OtherViewWidget"), &widget);
        otherView = new QTableView;
    }
    otherView->setObjectName(QStringLiteral("OtherView"));
    otherView->setModel(&otherModel);
    other->setView(otherView);
    widget.addViewWidget(other);
    widget.show();
    // The products view is kept to show that a search in the other view leaves it alone: filtered
    // by "VA40" it would have one row, not two.
    QAbstractItemModel *products = widget.viewWidget(0)->view()->model();
    // Row 1 holds "other", which does not match the search text. A filter, or a jump to the first
    // row, would therefore show up in the current index.
    other->setCurrentIndex(otherModel.index(1, 0));
    const QModelIndex current = other->currentIndex();
    QCOMPARE(current.row(), 1);

    CorvaneTest::LogCapture log;
    other->toolBar()->searchLineEdit()->setText(QStringLiteral("VA40"));
    emit other->toolBar()->searchTriggered();

    QVERIFY2(log.contains(Logger::Warning, warning), qPrintable(log.messages(Logger::Warning).join('\n')));
    // Exactly one warning: the search gives up at the first check that fails.
    QCOMPARE(log.count(Logger::Warning), 1);
    // Nothing is filtered and the current row stays.
    QCOMPARE(otherView->model()->rowCount(), 2);
    QCOMPARE(other->currentIndex(), current);
    QCOMPARE(products->rowCount(), 2);
}

void tst_ProductConfigsWidget::click_logsBuildConfigurationsOfClickedRow()
{
    ProductsFile::instance();
    fillModel({QStringLiteral("VA40-777 A B 1"), QStringLiteral("VA39-001 D F 2")});
    ProductConfigsWidget widget;
    widget.resize(600, 300);
    widget.show();
    // The click needs real cell positions, so the window has to be on screen before they are read.
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    auto *view = qobject_cast<QTableView *>(widget.viewWidget(0)->view());
    QVERIFY(view);
    // Sorted, the view's rows are not the model's rows.
    view->sortByColumn(0, Qt::AscendingOrder);
    const int row = proxyRowOf(view->model(), QStringLiteral("VA40-777"));
    // VA40-777 is row 0 in the model but row 1 in the sorted view. A click handler that used the
    // view's row on the model directly would log VA39-001, whose range D to F gives ("D", "E",
    // "F").
    QCOMPARE(row, 1);

    CorvaneTest::LogCapture log;
    // visualRect() is in viewport coordinates, so the click is sent to the viewport and not to the
    // view.
    const QRect cell = view->visualRect(view->model()->index(row, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());

    QVERIFY2(log.contains(Logger::Debug, QStringLiteral("(\"A\", \"B\")")),
             qPrintable(log.messages(Logger::Debug).join('\n')));
    QVERIFY(!log.contains(Logger::Debug, QStringLiteral("(\"D\", \"E\", \"F\")")));
    // A click only reports: the records, their order in the model and the missing file are as
    // before, and sorting the view has not moved them either.
    QCOMPARE(modelRecords(), (QStringList{"VA40-777 A B 1", "VA39-001 D F 2"}));
    QVERIFY(savedFile().isEmpty());
}

void tst_ProductConfigsWidget::destroyed_savesViewSettings()
{
    ProductsFile::instance();
    fillModel({QStringLiteral("VA39-001 A C 2")});
    {
        ProductConfigsWidget widget;
        widget.show();
        auto *view = qobject_cast<QTableView *>(widget.viewWidget(0)->view());
        QVERIFY(view);
        view->setColumnHidden(ProductsModel::HardwareConfigColumn, true);
        // The key is absent while the editor lives, even after the column is hidden; it appears
        // once the block ends and the editor is destroyed.
        QVERIFY(!VSettings().contains(QStringLiteral("ProductConfigsWidget/visible")));
    }
    QVERIFY(VSettings().contains(QStringLiteral("ProductConfigsWidget/visible")));

    // A second editor must pick up the stored state by itself, as nothing here hides the column
    // again.
    ProductConfigsWidget widget;
    widget.show();
    auto *view = qobject_cast<QTableView *>(widget.viewWidget(0)->view());
    QVERIFY(view->isColumnHidden(ProductsModel::HardwareConfigColumn));
    // A column that was left visible must come back visible, which rules out a restore that hides
    // everything.
    QVERIFY(!view->isColumnHidden(ProductsModel::ProductNumberColumn));
}

// The test class is declared in this source file, so its moc output has to be included here, after
// the class.
CORVANE_TEST_MAIN(tst_ProductConfigsWidget)
#include "tst_productconfigswidget.moc"
