/*
 * Types into the real Qt fields inside the text controls and counts the valueChanged reports.
 * init() shows a form with a CvnLineEdit and a plain QLineEdit, which gives the focus somewhere to
 * go when an edit is left. The text edit reports while the user types. The line edit waits until
 * the edit is finished by Return, Enter or loss of focus, and reports when the text differs from
 * the last one set or reported. Setting a text from the program is silent in both.
 */
#ifndef Q_MOC_RUN
#include "cvnlabel.h"
#include "cvnlineedit.h"
#include "cvntextedit.h"
#include "testmain.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTextEdit>
#include <QVBoxLayout>
#endif

// The text controls: program texts are silent, user edits are reported once.
class tst_TextControls : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void textEdit_setText_isSilent();
    void textEdit_typing_reportsEachKeystrokeOnce();
    void lineEdit_finishing_data();
    void lineEdit_finishing();
    void lineEdit_finishingTwice_reportsOnce();
    void lineEdit_setTextOfShownText_updatesLastText();
    void lineEdit_maxLength_limitsTyping();
    void label_showsOnlyValueLabel();

private:
    // Parent of the other widgets, including those that tests add, so deleting it in cleanup()
    // deletes them all.
    QWidget *m_form = nullptr;
    CvnLineEdit *m_line = nullptr;
    QLineEdit *m_other = nullptr;
};

void tst_TextControls::init()
{
    m_form = new QWidget;
    auto *layout = new QVBoxLayout(m_form);
    // Section 3 is what the reports must carry. The line edit is created before m_other, so Tab
    // moves from the first to the second.
    m_line = new CvnLineEdit(QStringLiteral("line"), 3, m_form);
    m_other = new QLineEdit(m_form);
    layout->addWidget(m_line);
    layout->addWidget(m_other);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form));
}

void tst_TextControls::cleanup()
{
    delete m_form;
    m_form = nullptr;
}

void tst_TextControls::textEdit_setText_isSilent()
{
    CvnTextEdit edit(QStringLiteral("text"), 2);
    QSignalSpy spy(&edit, &CvnWidget::valueChanged);
    edit.setText(QStringLiteral("first"));
    // The same text again and then a new one: neither an unchanged nor a changed program text may
    // be reported.
    edit.setText(QStringLiteral("first"));
    edit.setText(QStringLiteral("second"));
    QCOMPARE(edit.text(), QStringLiteral("second"));
    QCOMPARE(spy.count(), 0);
}

void tst_TextControls::textEdit_typing_reportsEachKeystrokeOnce()
{
    auto *edit = new CvnTextEdit(QStringLiteral("text"), 2, m_form);
    m_form->layout()->addWidget(edit);
    edit->setText(QStringLiteral("ab"));
    auto *field = edit->findChild<QTextEdit *>();
    QVERIFY(field);
    QSignalSpy spy(edit, &CvnWidget::valueChanged);
    // The click goes to the viewport, which receives a QTextEdit's mouse events, and gives the
    // field the focus it needs for the keys.
    QTest::mouseClick(field->viewport(), Qt::LeftButton);
    QTRY_VERIFY(field->hasFocus());
    // Puts the cursor behind "ab" wherever the click left it. The move changes no text, so it must
    // not count as a report.
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClick(field, Qt::Key_C);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 2);
    QCOMPARE(edit->text(), QStringLiteral("abc"));
}

// How the user finishes an edit, and whether the text differs from the one last set.
void tst_TextControls::lineEdit_finishing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("finish");
    QTest::addColumn<int>("reports");

    // Not a key code: a negative value tells the test to leave the field with Tab.
    const int tabAway = -1;
    QTest::newRow("Return, changed") << QStringLiteral("X") << int(Qt::Key_Return) << 1;
    QTest::newRow("Enter, changed") << QStringLiteral("X") << int(Qt::Key_Enter) << 1;
    QTest::newRow("focus leaves, changed") << QStringLiteral("X") << tabAway << 1;
    QTest::newRow("Return, unchanged") << QString() << int(Qt::Key_Return) << 0;
    QTest::newRow("Enter, unchanged") << QString() << int(Qt::Key_Enter) << 0;
    QTest::newRow("focus leaves, unchanged") << QString() << tabAway << 0;
    // Typed and taken back: the text is the last one again.
    QTest::newRow("Return, typed and erased") << QStringLiteral("X\b") << int(Qt::Key_Return) << 0;
}

void tst_TextControls::lineEdit_finishing()
{
    QFETCH(QString, typed);
    QFETCH(int, finish);
    QFETCH(int, reports);

    m_line->setText(QStringLiteral("COM"));
    QSignalSpy spy(m_line, &CvnWidget::valueChanged);
    QTest::mouseClick(m_line->lineEdit, Qt::LeftButton);
    QTRY_VERIFY(m_line->lineEdit->hasFocus());
    QTest::keyClick(m_line->lineEdit, Qt::Key_End);
    // A '\b' in the row stands for the Backspace key. "X\b" turns COM into COMX and back into COM,
    // so finishing finds the last text and reports nothing. An empty string types nothing.
    for (const QChar c : typed) {
        if (c == QLatin1Char('\b'))
            QTest::keyClick(m_line->lineEdit, Qt::Key_Backspace);
        else
            QTest::keyClicks(m_line->lineEdit, QString(c));
    }
    // Tab hands the focus to m_other, and losing the focus finishes the edit without Return or
    // Enter.
    if (finish < 0)
        QTest::keyClick(m_line->lineEdit, Qt::Key_Tab);
    else
        QTest::keyClick(m_line->lineEdit, Qt::Key(finish));
    QCOMPARE(spy.count(), reports);
    if (reports)
        QCOMPARE(spy.at(0).at(0).toInt(), 3);
}

void tst_TextControls::lineEdit_finishingTwice_reportsOnce()
{
    m_line->setText(QStringLiteral("COM"));
    QSignalSpy spy(m_line, &CvnWidget::valueChanged);
    // With the mouse reason the field does not select its text, as it would on Tab. End then sets
    // the cursor after COM, so the typed 2 gives COM2.
    m_line->lineEdit->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(m_line->lineEdit->hasFocus());
    QTest::keyClick(m_line->lineEdit, Qt::Key_End);
    QTest::keyClicks(m_line->lineEdit, QStringLiteral("2"));
    QTest::keyClick(m_line->lineEdit, Qt::Key_Return);
    // Return has already reported COM2 and made it the last text, so finishing again finds no
    // difference.
    QTest::keyClick(m_line->lineEdit, Qt::Key_Enter);
    // Leaving the field finishes the edit once more, with the reported text.
    QTest::mouseClick(m_other, Qt::LeftButton);
    QTRY_VERIFY(m_other->hasFocus());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(m_line->text(), QStringLiteral("COM2"));
}

void tst_TextControls::lineEdit_setTextOfShownText_updatesLastText()
{
    m_line->setText(QStringLiteral("old"));
    QSignalSpy spy(m_line, &CvnWidget::valueChanged);
    m_line->lineEdit->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(m_line->lineEdit->hasFocus());
    // Selects "old", so that the typed text replaces it instead of being added to it.
    QTest::keyClick(m_line->lineEdit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(m_line->lineEdit, QStringLiteral("new"));
    // The program catches up with the text on screen before the user finishes.
    m_line->setText(QStringLiteral("new"));
    QTest::keyClick(m_line->lineEdit, Qt::Key_Return);
    // The field already showed "new" when the program set it, yet the last text must be updated.
    // If it stayed "old", Return would report a change that the program already knows.
    QCOMPARE(spy.count(), 0);
    QCOMPARE(m_line->text(), QStringLiteral("new"));
}

void tst_TextControls::lineEdit_maxLength_limitsTyping()
{
    m_line->setText(QString());
    m_line->setMaxLength(4);
    QSignalSpy spy(m_line, &CvnWidget::valueChanged);
    m_line->lineEdit->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(m_line->lineEdit->hasFocus());
    // The field takes ABCD and drops E and F. Compared with the empty text set before, that is one
    // change and one report.
    QTest::keyClicks(m_line->lineEdit, QStringLiteral("ABCDEF"));
    QTest::keyClick(m_line->lineEdit, Qt::Key_Enter);
    QCOMPARE(m_line->text(), QStringLiteral("ABCD"));
    QCOMPARE(spy.count(), 1);
}

void tst_TextControls::label_showsOnlyValueLabel()
{
    auto *label = new CvnLabel(QStringLiteral("label"), 5, m_form);
    m_form->layout()->addWidget(label);
    label->setValueLabelText(QStringLiteral("VA39-001"));
    // A widget added to a form already on screen is shown a little later, hence the wait. It also
    // gives the two hidden checks their meaning, because the labels of a hidden control are never
    // visible.
    QTRY_VERIFY(label->isVisible());
    QVERIFY(label->findChild<QLabel *>(QStringLiteral("valuelabel"))->isVisible());
    QVERIFY(!label->findChild<QLabel *>(QStringLiteral("namelabel"))->isVisible());
    QVERIFY(!label->findChild<QLabel *>(QStringLiteral("name2label"))->isVisible());
}

CORVANE_TEST_MAIN(tst_TextControls)
#include "tst_textcontrols.moc"
