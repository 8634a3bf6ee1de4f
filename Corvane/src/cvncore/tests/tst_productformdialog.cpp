/*
 * Drives the product form through its widgets and checks what reaches the shared products list.
 * init() loads two submitted records, VA39-001 A to C and D to F, and builds the form; open()
 * binds it to a row and activates it, and enter() types into a field and leaves it, which writes
 * the text to the model. The tests then compare model values, the state of the OK button and the
 * style sheets that mark invalid fields. enter() needs open() first, for the keyboard focus and
 * the row it checks.
 */
#ifndef Q_MOC_RUN
#include "productformdialog.h"
#include "productsmodel.h"
#include "modalanswerer.h"
#include "testmain.h"
#include "vclassfactory.h"
#include "vclearlineedit.h"
#include "vmodelformcontroller.h"
#include "vmodelroles.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#endif

namespace {

struct Record
{
    const char *product;
    const char *start;
    const char *end;
    const char *hardware;
};

// Submitted records, as the list holds them after loading.
void fillModelForm(ProductsModel *model, const QList<Record> &records)
{
    for (const Record &record : records) {
        const int row = model->rowCount();
        QVERIFY(model->insertRows(row, 1));
        model->setData(model->index(row, 0), QString::fromLatin1(record.product));
        model->setData(model->index(row, 1), QString::fromLatin1(record.start));
        model->setData(model->index(row, 2), QString::fromLatin1(record.end));
        model->setData(model->index(row, 3), QString::fromLatin1(record.hardware));
    }
    // Submitting makes these records the state that a later revert returns to, so cancelling a
    // form brings back these two rows and not an empty list.
    QVERIFY(model->submit());
}

QString value(int row, int column)
{
    ProductsModel *model = ProductsModel::instance();
    return model->data(model->index(row, column), Qt::EditRole).toString();
}

} // namespace

class tst_ProductFormDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void form_rowsLabelsAndPlaceholders();
    void titles_data();
    void titles();
    void validators_data();
    void validators();
    void newRecord_acceptedOnceProductEntered();
    void endBeforeStart_marksBothRevisionsInvalid();
    void copy_invalidUntilRangeOrProductDiffers_data();
    void copy_invalidUntilRangeOrProductDiffers();
    void cancel_dropsNewRecordAndRestoresEdit();
    void formController_opensRegisteredForm();

private:
    VClearLineEdit *editor(int column) const;
    QPushButton *button(QDialogButtonBox::StandardButton which) const;
    void open(int row, VCore::EditTypes editType);
    // Types into the field and leaves it.
    void enter(int column, const QString &text);

    ProductFormDialog *m_form = nullptr;
    // Row last passed to open(), where enter() looks for the committed text.
    int m_row = -1;
};

void tst_ProductFormDialog::init()
{
    fillModelForm(ProductsModel::instance(), {{"VA39-001", "A", "C", "1"}, {"VA39-001", "D", "F", "2"}});
    m_form = new ProductFormDialog;
}

void tst_ProductFormDialog::cleanup()
{
    // The form goes before the model it is bound to.
    delete m_form;
    m_form = nullptr;
    ProductsModel::destroyInstance();
}

VClearLineEdit *tst_ProductFormDialog::editor(int column) const
{
    // Form row and model column have the same number, so one index from 0 to 3 serves both. The
    // result is null if the field is not a VClearLineEdit.
    auto *layout = m_form->findChild<QFormLayout *>();
    return layout ? qobject_cast<VClearLineEdit *>(
               layout->itemAt(column, QFormLayout::FieldRole)->widget())
                  : nullptr;
}

QPushButton *tst_ProductFormDialog::button(QDialogButtonBox::StandardButton which) const
{
    return m_form->findChild<QDialogButtonBox *>()->button(which);
}

void tst_ProductFormDialog::open(int row, VCore::EditTypes editType)
{
    m_row = row;
    m_form->setModelIndex(ProductsModel::instance()->index(row, 0), editType);
    m_form->show();
    // Keyboard focus needs an active window, and enter() waits for focus, so the wait below has to
    // succeed before typing.
    QApplication::setActiveWindow(m_form);
    QVERIFY(QTest::qWaitForWindowActive(m_form));
}

void tst_ProductFormDialog::enter(int column, const QString &text)
{
    VClearLineEdit *edit = editor(column);
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    edit->clear();
    // Key clicks pass through the validator, so the text must be one it accepts; a refused
    // character would be missing in the final comparison. An empty text types nothing and commits
    // the cleared field.
    QTest::keyClicks(edit, text);
    // Leaving the field commits it to the model.
    editor((column + 1) % ProductsModel::ColumnCount)->setFocus();
    QTRY_VERIFY(!edit->hasFocus());
    QCOMPARE(value(m_row, column), text);
}

void tst_ProductFormDialog::form_rowsLabelsAndPlaceholders()
{
    QCOMPARE(m_form->objectName(), QStringLiteral("ProductFormDialog"));
    QCOMPARE(m_form->title(), QStringLiteral("Product"));
    auto *layout = m_form->findChild<QFormLayout *>();
    QVERIFY(layout);
    QCOMPARE(layout->rowCount(), 4);
    const QStringList labels = {"Product:", "Starting Build Configuration Rev:",
                                "Ending Build Configuration Rev:", "Hardware Configuration:"};
    const QStringList placeholders = {"Enter VAC Product Number",
                                      "Enter Starting Build Configuration Rev (E.g. A or B",
                                      "Enter Ending Build Configuration Rev (E.g. A or B",
                                      "Enter Hardware Configuration (E.g. 1 or 2)"};
    for (int row = 0; row < 4; ++row) {
        auto *label = qobject_cast<QLabel *>(layout->itemAt(row, QFormLayout::LabelRole)->widget());
        QVERIFY(label);
        QCOMPARE(label->text(), labels.at(row));
        QVERIFY(editor(row));
        QCOMPARE(editor(row)->placeholderText(), placeholders.at(row));
    }
    // The two revision fields do not share one validator.
    QVERIFY(editor(1)->validator() != editor(2)->validator());

    open(1, VCore::EditRecord);
    QCOMPARE(editor(0)->text(), QStringLiteral("VA39-001"));
    QCOMPARE(editor(1)->text(), QStringLiteral("D"));
    QCOMPARE(editor(2)->text(), QStringLiteral("F"));
    QCOMPARE(editor(3)->text(), QStringLiteral("2"));
}

void tst_ProductFormDialog::titles_data()
{
    QTest::addColumn<VCore::EditTypes>("editType");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("title");
    // The number in the title is the row, counted from 0; a new record shows none.
    QTest::newRow("new") << VCore::NewRecord << 1 << "Product [New Record]";
    QTest::newRow("edit first row") << VCore::EditRecord << 0 << "Edit Product [0]";
    QTest::newRow("edit") << VCore::EditRecord << 1 << "Edit Product [1]";
    QTest::newRow("copy") << VCore::CopyRecord << 1 << "Copy Product [1]";
}

void tst_ProductFormDialog::titles()
{
    QFETCH(VCore::EditTypes, editType);
    QFETCH(int, row);
    QFETCH(QString, title);
    open(row, editType);
    QCOMPARE(m_form->windowTitle(), title);
}

void tst_ProductFormDialog::validators_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    // Refused characters are dropped one by one as they are typed, so AB leaves A and 12 leaves 1,
    // while a lower-case letter or 0 leaves the field empty.
    QTest::newRow("product, any text") << 0 << "va39 001/x" << "va39 001/x";
    QTest::newRow("start, capital") << 1 << "B" << "B";
    QTest::newRow("start, lower case") << 1 << "a" << "";
    QTest::newRow("start, second letter") << 1 << "AB" << "A";
    QTest::newRow("start, digit") << 1 << "1" << "";
    QTest::newRow("start, braces taken literally") << 1 << "{,1}" << "";
    QTest::newRow("end, capital") << 2 << "Z" << "Z";
    QTest::newRow("end, second letter") << 2 << "CD" << "C";
    QTest::newRow("end, lower case") << 2 << "c" << "";
    QTest::newRow("hardware, digit") << 3 << "9" << "9";
    QTest::newRow("hardware, zero") << 3 << "0" << "";
    QTest::newRow("hardware, second digit") << 3 << "12" << "1";
    QTest::newRow("hardware, letter") << 3 << "A" << "";
}

void tst_ProductFormDialog::validators()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    VClearLineEdit *edit = editor(column);
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), kept);
    // An emptied field is accepted by the editor.
    edit->clear();
    QVERIFY(edit->hasAcceptableInput());
}

void tst_ProductFormDialog::newRecord_acceptedOnceProductEntered()
{
    ProductsModel *model = ProductsModel::instance();
    const int row = model->rowCount();
    QVERIFY(model->insertRows(row, 1));
    open(row, VCore::NewRecord);
    // A new row comes with A, A and 1 filled in, so the empty product is what keeps OK disabled.
    QCOMPARE(editor(1)->text(), QStringLiteral("A"));
    QCOMPARE(editor(2)->text(), QStringLiteral("A"));
    QCOMPARE(editor(3)->text(), QStringLiteral("1"));
    QVERIFY(!button(QDialogButtonBox::Ok)->isEnabled());

    enter(0, QStringLiteral("VA12-001"));
    QCOMPARE(value(row, 0), QStringLiteral("VA12-001"));
    QVERIFY(button(QDialogButtonBox::Ok)->isEnabled());
    enter(3, QStringLiteral("3"));
    button(QDialogButtonBox::Ok)->click();
    QCOMPARE(m_form->result(), int(QDialog::Accepted));

    // Committed: a later revert keeps the record.
    model->revert();
    QCOMPARE(model->rowCount(), 3);
    QCOMPARE(value(row, 0), QStringLiteral("VA12-001"));
    // The new record covers A to A, so revision A finds its hardware configuration 3.
    QCOMPARE(model->hardwareConfiguration(QStringLiteral("VA12-001"), QStringLiteral("A")), 3);
}

void tst_ProductFormDialog::endBeforeStart_marksBothRevisionsInvalid()
{
    open(1, VCore::EditRecord);
    // The record becomes D to C. The rule spans two columns, so both revision fields are marked,
    // while product and hardware stay unmarked.
    enter(2, QStringLiteral("C"));
    QVERIFY(!button(QDialogButtonBox::Ok)->isEnabled());
    QVERIFY(!editor(1)->styleSheet().isEmpty());
    QVERIFY(!editor(2)->styleSheet().isEmpty());
    QVERIFY(editor(0)->styleSheet().isEmpty());
    QVERIFY(editor(3)->styleSheet().isEmpty());

    enter(2, QStringLiteral("G"));
    QVERIFY(button(QDialogButtonBox::Ok)->isEnabled());
    QVERIFY(editor(1)->styleSheet().isEmpty());
    QVERIFY(editor(2)->styleSheet().isEmpty());

    // An emptied revision is taken by the field but leaves the record invalid.
    enter(1, QString());
    QCOMPARE(value(1, 1), QString());
    QVERIFY(!button(QDialogButtonBox::Ok)->isEnabled());
}

void tst_ProductFormDialog::copy_invalidUntilRangeOrProductDiffers_data()
{
    // Edits of the copy of A..C, as "column=text".
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<bool>("valid");
    // A copy has the range of its source and overlaps it, so it starts invalid.
    QTest::newRow("unchanged") << QStringList() << false;
    // G to H lies past A to C and D to F. Between the two edits the record is G to C; such a state
    // is written to the model too, and the last edit settles the result.
    QTest::newRow("range past both records") << QStringList{"1=G", "2=H"} << true;
    QTest::newRow("start past end") << QStringList{"1=G"} << false;
    // The end goes first, giving A to G, and then the start makes it F to G. Both ends count as
    // part of a range, so the shared F is enough to clash.
    QTest::newRow("shares F with D..F") << QStringList{"2=G", "1=F"} << false;
    // Ranges are compared within one product, so A to C may stay as it is.
    QTest::newRow("other product") << QStringList{"0=VA39-002"} << true;
}

void tst_ProductFormDialog::copy_invalidUntilRangeOrProductDiffers()
{
    QFETCH(QStringList, edits);
    QFETCH(bool, valid);
    ProductsModel *model = ProductsModel::instance();
    const int row = model->rowCount();
    QVERIFY(model->insertRows(row, 1));
    QVERIFY(model->copy(model->index(0, 0), model->index(row, 0)));
    open(row, VCore::CopyRecord);
    QCOMPARE(editor(0)->text(), QStringLiteral("VA39-001"));
    QCOMPARE(editor(2)->text(), QStringLiteral("C"));

    // The text before the first equals sign is the column and the rest is the value: 1=G types G
    // into column 1.
    for (const QString &edit : edits)
        enter(edit.section(QLatin1Char('='), 0, 0).toInt(), edit.section(QLatin1Char('='), 1));
    QCOMPARE(button(QDialogButtonBox::Ok)->isEnabled(), valid);
    QCOMPARE(editor(1)->styleSheet().isEmpty(), valid);
    QCOMPARE(editor(2)->styleSheet().isEmpty(), valid);
}

void tst_ProductFormDialog::cancel_dropsNewRecordAndRestoresEdit()
{
    ProductsModel *model = ProductsModel::instance();
    QVERIFY(model->insertRows(2, 1));
    open(2, VCore::NewRecord);
    enter(0, QStringLiteral("VA12-001"));
    // Both the typed product and the row itself have to go, although enter() already wrote the
    // text to the model.
    button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(m_form->result(), int(QDialog::Rejected));
    QCOMPARE(model->rowCount(), 2);

    delete m_form;
    // cleanup() deletes whatever m_form points to, so the new form takes the place of the old.
    m_form = new ProductFormDialog;
    open(0, VCore::EditRecord);
    // Two columns are changed and written to the model, so a Cancel that restored just the last
    // edited one would show.
    enter(3, QStringLiteral("4"));
    enter(1, QStringLiteral("B"));
    QCOMPARE(value(0, 3), QStringLiteral("4"));
    button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(value(0, 1), QStringLiteral("A"));
    QCOMPARE(value(0, 3), QStringLiteral("1"));
    QCOMPARE(model->rowCount(), 2);
}

void tst_ProductFormDialog::formController_opensRegisteredForm()
{
    // The form is created by its class name for the records of the model named "ProductsModel".
    QVERIFY(VClassFactory::registerClass<ProductFormDialog>() != 0);
    ProductsModel *model = ProductsModel::instance();
    VModelFormController::instance()->registerModel(model->objectName(),
                                                    QStringLiteral("ProductFormDialog"));
    const int row = model->rowCount();
    QVERIFY(model->insertRows(row, 1));

    // Starts as true, so the check below fails if the answerer did not get as far as reading the
    // button.
    bool okEnabledBefore = true;
    // Has to exist before editRecord(), which runs the form modally and returns after it is
    // closed; the lambda does the user's part meanwhile.
    CorvaneTest::ModalAnswerer answer([&](QWidget *modal) {
        auto *form = qobject_cast<ProductFormDialog *>(modal);
        QVERIFY(form);
        auto *layout = form->findChild<QFormLayout *>();
        auto *product = qobject_cast<VClearLineEdit *>(
            layout->itemAt(ProductsModel::ProductNumberColumn, QFormLayout::FieldRole)->widget());
        QPushButton *ok = form->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
        okEnabledBefore = ok->isEnabled();
        product->setText(QStringLiteral("VA12-001"));
        // setText() does not move the focus, so the text is committed by hand; until then the
        // record has no product and OK stays disabled.
        form->commitData(product);
        ok->click();
    });
    QVERIFY(VModelFormController::editRecord(model->index(row, 0), VCore::NewRecord, false));
    QVERIFY(answer.answered());
    QCOMPARE(answer.title(), QStringLiteral("Product [New Record]"));
    QVERIFY(!okEnabledBefore);
    model->revert();
    QCOMPARE(value(row, 0), QStringLiteral("VA12-001"));
    // cleanup() covers the products list but not this second singleton, so the registration is
    // dropped here.
    VModelFormController::destroyInstance();
}

CORVANE_TEST_MAIN(tst_ProductFormDialog)
#include "tst_productformdialog.moc"
