/*
 * Exercises RtFormDialog against the live RtsTableModel singleton, filling in fields the way a
 * user would. The corvanedat folder is deleted and the files are loaded anew before each test, so
 * the tests start from the same built-in list. A test usually appends a row with addRadio(), binds
 * a new dialog to it with open(), commits texts with type(), and then reads the message labels,
 * the duplicate banner and the OK button. Widgets are looked up by object name, so renaming one in
 * the dialog makes its lookup return null. At the end the dialog goes before RtsFile, because
 * destroying RtsFile also destroys the table the dialog is bound to.
 */
#ifndef Q_MOC_RUN
#include "modalanswerer.h"
#include "rt.h"
#include "rtformdialog.h"
#include "rtsfile.h"
#include "rtstablemodel.h"
#include "testmain.h"
#include "vcore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>
#endif

class tst_RtFormDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void newRadio_isValidAtOnce();
    void rows_haveLabelsInOrder();
    void levels_areChecked_data();
    void levels_areChecked();
    void emptyTxLevel_keepsRxMessage();
    void duplicate_isRefusedCaseSensitively();
    void earlierNewRadio_makesTemplateDuplicate();
    void editExisting_showsRecordAndType();
    void editExisting_isCheckedOnShow();
    void cancel_revertsNewRadio();
    void accept_storesEditorsInTable();

private:
    void open(int row, VCore::EditTypes editType);
    void type(const char *editor, const QString &text);
    QLineEdit *edit(const char *name) const { return m_form->findChild<QLineEdit *>(QLatin1String(name)); }
    QLabel *label(const char *name) const { return m_form->findChild<QLabel *>(QLatin1String(name)); }
    // Usable only after open(), since m_form is null until then and the found button box is
    // dereferenced at once.
    QPushButton *okButton() const
    {
        return m_form->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
    }
    int addRadio();

    // Not owned. RtsFile::destroyInstance() deletes the table, so the pointer is valid only
    // between init() and cleanup().
    RtsTableModel *m_table = nullptr;
    std::unique_ptr<RtFormDialog> m_form;
};

void tst_RtFormDialog::init()
{
    // Without the folder, openFiles() writes the built-in list and an empty user file again, so
    // radios saved by an earlier test cannot shift the row numbers.
    QDir(VCore::programPath(QStringLiteral("corvanedat"))).removeRecursively();
    RtsFile::instance()->openFiles();
    m_table = RtsTableModel::instance();
}

void tst_RtFormDialog::cleanup()
{
    // The test object outlives the single test functions, so the dialog has to be released here
    // and not left to the destructor.
    m_form.reset();
    RtsFile::destroyInstance();
    m_table = nullptr;
}

int tst_RtFormDialog::addRadio()
{
    // The count before the insertion is the index of the appended row: with 74 built-in radios the
    // first new one gets row 74. A refused insertion gives -1.
    const int row = m_table->rowCount();
    return m_table->insertRows(row, 1) ? row : -1;
}

void tst_RtFormDialog::open(int row, VCore::EditTypes editType)
{
    // When a test opens a second form, the new dialog is built before the assignment deletes the
    // old one.
    m_form = std::make_unique<RtFormDialog>();
    // The record is bound before show(), so the state a test reads right after opening already
    // belongs to this row.
    m_form->setModelIndex(m_table->index(row, Rt::ManufacturerField), editType);
    m_form->show();
}

// As the user does: type, then leave the field.
void tst_RtFormDialog::type(const char *editor, const QString &text)
{
    QLineEdit *line = edit(editor);
    // A failed QVERIFY returns from this helper only. The calling test is marked as failed but by
    // default runs on.
    QVERIFY(line);
    line->setText(text);
    // setText() does not emit editingFinished as leaving the field would, so the text is passed on
    // explicitly.
    m_form->commitData(line);
}

// The values a new record starts with have to pass all checks, so OK is available without typing.
// This holds only while no other radio carries the same manufacturer and model.
void tst_RtFormDialog::newRadio_isValidAtOnce()
{
    const int row = addRadio();
    open(row, VCore::NewRecord);

    QCOMPARE(m_form->objectName(), QStringLiteral("RtFormDialog"));
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Radio [New Record]"));
    QCOMPARE(edit("manufacturerEdit")->text(), QStringLiteral("New Rt"));
    QCOMPARE(edit("rxLevelEdit")->text(), QStringLiteral("1.00"));
    QVERIFY(okButton()->isEnabled());
    // isHidden() looks at the label's own state, so the result does not depend on whether its
    // parents are visible.
    QVERIFY(label("duplicateLabel")->isHidden());
    QCOMPARE(edit("rxLevelEdit")->placeholderText(), QStringLiteral("Enter a value between 1.0 and 10.0"));
    QCOMPARE(edit("txLevelEdit")->placeholderText(), QStringLiteral("Enter a value between 0.1 and 1.0"));
}

void tst_RtFormDialog::rows_haveLabelsInOrder()
{
    open(addRadio(), VCore::NewRecord);
    auto *form = m_form->findChild<QFormLayout *>();
    QVERIFY(form);
    QStringList labels;
    for (int row = 0; row < form->rowCount(); ++row) {
        // A row whose widget spans both columns has no item in the label role. It adds an empty
        // string, which keeps the later labels at their row positions: the banner row is entry 3.
        QLayoutItem *item = form->itemAt(row, QFormLayout::LabelRole);
        auto *label = item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
        labels << (label ? label->text() : QString());
    }
    const QStringList expected{QStringLiteral("Type:"), QStringLiteral("Manufacturer:"),
                               QStringLiteral("Model:"), QString(),
                               QStringLiteral("Include In Receivers List:"), QStringLiteral("Rx Level:"),
                               QStringLiteral("Rx Level Description:"), QStringLiteral("Tx Level:"),
                               QStringLiteral("Tx Level Description:")};
    QCOMPARE(labels, expected);
    // The banner sits in the row under the model, across the form.
    QCOMPARE(form->itemAt(3, QFormLayout::SpanningRole)->widget(), label("duplicateLabel"));
}

void tst_RtFormDialog::levels_areChecked_data()
{
    QTest::addColumn<QString>("rx");
    QTest::addColumn<QString>("tx");
    QTest::addColumn<QString>("rxMessage");
    QTest::addColumn<QString>("txMessage");
    QTest::addColumn<bool>("ok");

    // The messages are compared as whole strings, markup included, so new wording or a new colour
    // in the dialog has to be repeated here.
    const QString chars = QStringLiteral(
        "<b><span style='background-color: #FFFFCC'>Invalid character entered; use 0-9 and . only</span></b>");
    const QString rxRange = QStringLiteral(
        "<b><span style='background-color: #FFFFCC'>The Level must be between 1.00 and 10.0</span></b>");
    const QString txRange = QStringLiteral(
        "<b><span style='background-color: #FFFFCC'>The Level must be between 0.1 and 1.0</span></b>");

    // Both ends of the receive range are allowed: 10 and 1 pass, while 10.5 and 0 below are
    // refused.
    QTest::newRow("rx 10") << "10" << "0.100" << "" << "" << true;
    QTest::newRow("rx 1") << "1" << "0.100" << "" << "" << true;
    QTest::newRow("rx 10.5") << "10.5" << "0.100" << rxRange << "" << false;
    QTest::newRow("rx 0") << "0" << "0.100" << rxRange << "" << false;
    // A comma is not taken as a decimal separator. The character check wins over the range check,
    // so 7,75 gets the character message.
    QTest::newRow("rx comma") << "7,75" << "0.100" << chars << "" << false;
    // An empty level shows no message but still disables OK.
    QTest::newRow("rx empty") << "" << "0.100" << "" << "" << false;
    QTest::newRow("tx 1.0") << "5" << "1.0" << "" << "" << true;
    // 0.050 is below the 0.1 named in the message and still passes. A built-in radio ships with
    // this level, and refusing it would block OK on that record.
    QTest::newRow("tx shipped 0.050") << "5" << "0.050" << "" << "" << true;
    QTest::newRow("tx 1.5") << "5" << "1.5" << "" << txRange << false;
    QTest::newRow("tx 0.005") << "5" << "0.005" << "" << txRange << false;
    QTest::newRow("tx letters") << "5" << "abc" << "" << chars << false;
    // Each level has its own label, so 11 reports the range and x reports the character, neither
    // hiding the other.
    QTest::newRow("both wrong") << "11" << "x" << rxRange << chars << false;
}

void tst_RtFormDialog::levels_areChecked()
{
    QFETCH(QString, rx);
    QFETCH(QString, tx);
    QFETCH(QString, rxMessage);
    QFETCH(QString, txMessage);
    QFETCH(bool, ok);

    open(addRadio(), VCore::NewRecord);
    // Both levels are committed before either label is read, so checking the transmit level must
    // not wipe the message of the receive level.
    type("rxLevelEdit", rx);
    type("txLevelEdit", tx);

    QCOMPARE(label("rxMessageLabel")->text(), rxMessage);
    QCOMPARE(label("txMessageLabel")->text(), txMessage);
    QCOMPARE(okButton()->isEnabled(), ok);
}

void tst_RtFormDialog::emptyTxLevel_keepsRxMessage()
{
    open(addRadio(), VCore::NewRecord);
    type("rxLevelEdit", QStringLiteral("12"));
    const QString rxMessage = label("rxMessageLabel")->text();
    QVERIFY(!rxMessage.isEmpty());
    type("txLevelEdit", QStringLiteral("2"));
    QVERIFY(!label("txMessageLabel")->text().isEmpty());

    // Emptying the transmit level clears only its own message. The receive level is still 12, so
    // its message stays.
    type("txLevelEdit", QString());
    QVERIFY(label("txMessageLabel")->text().isEmpty());
    QCOMPARE(label("rxMessageLabel")->text(), rxMessage);
    QVERIFY(!okButton()->isEnabled());

    // An empty manufacturer alone also keeps OK disabled.
    type("rxLevelEdit", QStringLiteral("5"));
    // 5 and 0.5 make both levels valid again, which leaves the manufacturer as the only reason for
    // OK to be disabled next.
    type("txLevelEdit", QStringLiteral("0.5"));
    QVERIFY(okButton()->isEnabled());
    type("manufacturerEdit", QString());
    QVERIFY(!okButton()->isEnabled());
}

void tst_RtFormDialog::duplicate_isRefusedCaseSensitively()
{
    open(addRadio(), VCore::NewRecord);
    // This manufacturer and model pair is in the built-in list. Changing only the case of the
    // model then makes it a different radio.
    type("manufacturerEdit", QStringLiteral("Becker"));
    type("modelEdit", QStringLiteral("AR 3209"));
    QVERIFY(!label("duplicateLabel")->isHidden());
    QCOMPARE(label("duplicateLabel")->text(),
             QStringLiteral("<b><span style='background-color: #FFFFCC'>Duplicate Radio!</span></b>"));
    QVERIFY(!okButton()->isEnabled());

    type("modelEdit", QStringLiteral("ar 3209"));
    QVERIFY(label("duplicateLabel")->isHidden());
    QVERIFY(okButton()->isEnabled());
}

// Both new rows start with the same manufacturer and model, so the second is a duplicate before
// anything is typed.
void tst_RtFormDialog::earlierNewRadio_makesTemplateDuplicate()
{
    QVERIFY(addRadio() >= 0);
    open(addRadio(), VCore::NewRecord);
    QVERIFY(!label("duplicateLabel")->isHidden());
    QVERIFY(!okButton()->isEnabled());
}

void tst_RtFormDialog::editExisting_showsRecordAndType()
{
    // Ids have gaps and are not row numbers, for example id 55 is stored under key 52, so the row
    // is looked up.
    const int row = m_table->locateRtId(54).row();
    open(row, VCore::EditRecord);
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Edit Radio [54]"));
    auto *types = m_form->findChild<QComboBox *>(QStringLiteral("typeComboBox"));
    QCOMPARE(types->count(), 5);
    // The combo box index doubles as the stored type value, so its entries have to stay in the
    // order of the enum.
    QCOMPARE(types->currentIndex(), int(Rt::Receiver));
    QCOMPARE(types->currentText(), QStringLiteral("Receiver"));
    QVERIFY(m_form->findChild<QCheckBox *>(QStringLiteral("includeCheckBox"))->isChecked());
    QCOMPARE(edit("modelEdit")->text(), QStringLiteral("KX155A"));
    // Its own row is no duplicate.
    QVERIFY(label("duplicateLabel")->isHidden());
}

// An edited radio is checked as soon as the form shows, before any change.
void tst_RtFormDialog::editExisting_isCheckedOnShow()
{
    open(m_table->locateRt(QStringLiteral("Becker"), QStringLiteral("AR 3209")).row(), VCore::EditRecord);
    QVERIFY(okButton()->isEnabled());

    // The checks do not depend on the type: a receiver stored without a transmit level needs one.
    open(m_table->locateRtId(54).row(), VCore::EditRecord);
    QVERIFY(!okButton()->isEnabled());
    type("txLevelEdit", QStringLiteral("0.100"));
    QVERIFY(okButton()->isEnabled());
}

void tst_RtFormDialog::cancel_revertsNewRadio()
{
    open(addRadio(), VCore::NewRecord);
    type("manufacturerEdit", QStringLiteral("Acme"));
    m_form->reject();
    // 74 rows means the inserted row is gone again, and the next id of 200 shows that the
    // cancelled radio used up no id.
    QCOMPARE(m_table->rowCount(), 74);
    QCOMPARE(m_table->nextUserRtId(), 200);
}

void tst_RtFormDialog::accept_storesEditorsInTable()
{
    const int row = addRadio();
    open(row, VCore::NewRecord);
    // Set without the commit that type() makes, so accept() itself has to write out what the
    // editors still hold.
    edit("manufacturerEdit")->setText(QStringLiteral("Acme"));
    edit("txDescriptionEdit")->setText(QStringLiteral("50mVrms"));
    m_form->findChild<QComboBox *>(QStringLiteral("typeComboBox"))->setCurrentIndex(int(Rt::Receiver));
    m_form->accept();

    QCOMPARE(m_form->result(), int(QDialog::Accepted));
    QCOMPARE(m_table->rtName(m_table->index(row, 0)), QStringLiteral("Acme"));
    QCOMPARE(m_table->rtType(m_table->index(row, 0)), int(Rt::Receiver));
    QVERIFY(m_table->includeInRxList(m_table->index(row, 0)));
    // After accept() there must be nothing left to undo: reverting keeps the new row, so the count
    // stays one above its index.
    m_table->revert();
    QCOMPARE(m_table->rowCount(), row + 1);
}

CORVANE_TEST_MAIN(tst_RtFormDialog)
#include "tst_rtformdialog.moc"
