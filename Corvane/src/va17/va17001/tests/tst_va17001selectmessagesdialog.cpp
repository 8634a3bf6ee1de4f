/*
 * Works the message selection dialog as a user would and checks which boxes are checked, whether
 * OK is enabled and what exec() returns. The construction test only inspects a dialog that is
 * never run. The other two run it modally: exec() blocks, so the clicks, keys and checks sit in a
 * callback handed to ModalAnswerer beforehand. choose() runs once per row of choose_data(), each
 * time on a new dialog.
 */
#ifndef Q_MOC_RUN
#include "formkeys.h"
#include "modalanswerer.h"
#include "testmain.h"
#include "va17001selectmessagesdialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#endif

namespace {
// The dialog must own a QDialogButtonBox; the result is null if that box has no button of the
// asked kind.
QPushButton *va17DialogButton(QDialog *dialog, QDialogButtonBox::StandardButton which)
{
    return dialog->findChild<QDialogButtonBox *>()->button(which);
}

// "1" for each checked box, "0" for each other, in message order.
QString va17CheckedBoxes(const Va17001SelectMessagesDialog &dialog)
{
    QString text;
    for (const QCheckBox *box : dialog.checkBoxes())
        text += box->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}
} // namespace

class tst_Va17001SelectMessagesDialog : public QObject
{
    Q_OBJECT

private slots:
    void construction_rowsPerMessage();
    void choose_data();
    void choose();
    void noneSelectable_onlyCloseEndsIt();
};

void tst_Va17001SelectMessagesDialog::construction_rowsPerMessage()
{
    Va17001SelectMessagesDialog dialog(3);
    QCOMPARE(dialog.objectName(), QStringLiteral("va17001selectmessagesdialog"));
    QCOMPARE(dialog.checkBoxes().size(), 3);
    auto *form = dialog.findChild<QFormLayout *>();
    QVERIFY(form);
    for (int i = 0; i < 3; ++i) {
        // labelForField() pairs caption and box through the form layout, so this also proves that
        // each box sits in a row of that form.
        auto *label = qobject_cast<QLabel *>(form->labelForField(dialog.checkBoxes().at(i)));
        QVERIFY(label);
        // Indexes count from 0, captions from 1: index 0 is "Message 1".
        QCOMPARE(label->text(), QStringLiteral("Message %1").arg(i + 1));
        QVERIFY(dialog.isMessageValid(i));
        QVERIFY(!dialog.checkBoxes().at(i)->isChecked());
    }
    QCOMPARE(dialog.selectAllButton()->text(), QStringLiteral("Select All"));
    QVERIFY(dialog.noteLabel()->text().isEmpty());
    // Every message is selectable here, but nothing is checked yet, and that alone keeps the
    // dialog invalid.
    QVERIFY(!dialog.isValid());
    dialog.setMessageValid(1, false);
    QVERIFY(!dialog.isMessageValid(1));
    // The neighbour is looked at to show that only index 1 changed.
    QVERIFY(dialog.isMessageValid(2));
}

// The dialog runs modally as the product runs it; the user works it with clicks and keys and
// ends it with Return or Enter, which accepts only while OK is enabled.
void tst_Va17001SelectMessagesDialog::choose_data()
{
    // One character per message, "1" for selectable; the string's length also sets how many
    // messages the dialog gets.
    QTest::addColumn<QString>("selectable");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("endKey");
    QTest::addColumn<QString>("checked");
    QTest::addColumn<bool>("okEnabled");

    QTest::newRow("select all skips the unselectable message 2")
        << "101" << QStringList{"{Click selectAllButton}"} << "{Return}" << "101" << true;
    // The space goes to message 1, whose box choose() names as the starting widget, hence "100".
    QTest::newRow("space checks the focused box, Enter accepts")
        << "111" << QStringList{" "} << "{Enter}" << "100" << true;
    // The first click gives "001", the second "000". Return must then leave the dialog open, and
    // the run ends as Rejected.
    QTest::newRow("unchecking the last checked box disables OK")
        << "111" << QStringList{"{Click message3CheckBox}", "{Click message3CheckBox}"} << "{Return}" << "000"
        << false;
    // The boxes go "010", "110", and the space toggles the box clicked last, message 1, back to
    // "010".
    QTest::newRow("one box checked, another checked and unchecked")
        << "111" << QStringList{"{Click message2CheckBox}", "{Click message1CheckBox}", " "} << "{Return}" << "010"
        << true;
}

void tst_Va17001SelectMessagesDialog::choose()
{
    QFETCH(QString, selectable);
    QFETCH(QStringList, steps);
    QFETCH(QString, endKey);
    QFETCH(QString, checked);
    QFETCH(bool, okEnabled);

    Va17001SelectMessagesDialog dialog(selectable.size());
    for (int i = 0; i < selectable.size(); ++i) {
        dialog.setMessageValid(i, selectable.at(i) == QLatin1Char('1'));
        dialog.checkBoxes().at(i)->setText(QStringLiteral("message%1.wav [1.00 secs]").arg(i + 1));
    }

    bool stayedOpen = false;
    // Stays empty unless some box is toggled, so every data row needs at least one step that
    // toggles a box.
    QString checkedBeforeEnd;
    bool okBeforeEnd = false;
    // The lambda holds references to the locals above, which outlive exec(). A check that fails in
    // it returns from the lambda, not from the test function.
    CorvaneTest::ModalAnswerer answer([&](QWidget *) {
        for (int i = 0; i < selectable.size(); ++i)
            QCOMPARE(dialog.checkBoxes().at(i)->isEnabled(), selectable.at(i) == QLatin1Char('1'));
        QVERIFY(dialog.selectAllButton()->isEnabled());
        QVERIFY(!va17DialogButton(&dialog, QDialogButtonBox::Ok)->isEnabled());
        // The end key is appended so that it goes in after all steps; stayedOpen is compared below
        // with whether OK was disabled.
        CorvaneTest::answerByKeys(&dialog, dialog.checkBoxes().first(), steps + QStringList{endKey}, &stayedOpen);
    });
    // The last step's effects are looked at before the end key through the toggled signal.
    for (QCheckBox *box : dialog.checkBoxes()) {
        // Each toggle overwrites both values, so the last one counts. Qt calls slots in the order
        // they were connected, so those connected in the dialog's constructor have run by now.
        connect(box, &QCheckBox::toggled, &dialog, [&] {
            checkedBeforeEnd = va17CheckedBoxes(dialog);
            okBeforeEnd = va17DialogButton(&dialog, QDialogButtonBox::Ok)->isEnabled();
        });
    }
    const int result = dialog.exec();
    QVERIFY(answer.answered());
    QCOMPARE(checkedBeforeEnd, checked);
    QCOMPARE(okBeforeEnd, okEnabled);
    // Same answer as before the end key: ending the dialog must not alter the boxes.
    QCOMPARE(va17CheckedBoxes(dialog), checked);
    QCOMPARE(stayedOpen, !okEnabled);
    QCOMPARE(result, okEnabled ? int(QDialog::Accepted) : int(QDialog::Rejected));
}

void tst_Va17001SelectMessagesDialog::noneSelectable_onlyCloseEndsIt()
{
    Va17001SelectMessagesDialog dialog(3);
    for (int i = 0; i < 3; ++i)
        dialog.setMessageValid(i, false);
    dialog.noteLabel()->setText(QStringLiteral("Nothing to do"));
    CorvaneTest::ModalAnswerer answer([&](QWidget *) {
        for (QCheckBox *box : dialog.checkBoxes())
            QVERIFY(!box->isEnabled());
        QVERIFY(!dialog.selectAllButton()->isEnabled());
        QVERIFY(!va17DialogButton(&dialog, QDialogButtonBox::Ok)->isEnabled());
        // A caller asking for it cannot accept the dialog either.
        dialog.accept();
        // Accepting a dialog normally hides it, so being visible still shows that the call was
        // refused.
        QVERIFY(dialog.isVisible());
        QTest::mouseClick(va17DialogButton(&dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(answer.answered());
    QCOMPARE(va17CheckedBoxes(dialog), QStringLiteral("000"));
}

CORVANE_TEST_MAIN(tst_Va17001SelectMessagesDialog)
#include "tst_va17001selectmessagesdialog.moc"
