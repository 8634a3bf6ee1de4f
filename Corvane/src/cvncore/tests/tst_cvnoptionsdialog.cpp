/*
 * Checks the options dialog in two ways: built directly, to look at its fields, port list and OK
 * button, and opened through CvnOptions::editOptions(), to see what accepting or cancelling does.
 * In the second kind the options file is written into a fresh ProgramFolder before CvnOptions is
 * constructed, because the object starts from the file's values. A ModalAnswerer is then set up
 * ahead of the editOptions() call; its callback works the open dialog and leaves what it saw in
 * locals. Once the call returns, the test compares those locals, the signals, the options object
 * and the saved file.
 */
#ifndef Q_MOC_RUN
#include "cvnoptions.h"
#include "cvnoptionsdialog.h"
#include "formkeys.h"
#include "modalanswerer.h"
#include "optionsfile.h"
#include "testmain.h"
#include "vprocess.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTextEdit>
#endif

namespace {

const QString heading = QStringLiteral("The following COM ports are currently available:");

// The search covers nested children, so the button box may sit at any depth. The dialog must have
// one, and it must hold the requested standard button.
QPushButton *button(QWidget *dialog, QDialogButtonBox::StandardButton which)
{
    return dialog->findChild<QDialogButtonBox *>()->button(which);
}

// Gives an empty string when there is no form layout or the field has no QLabel in it, so a caller
// sees a text mismatch instead of a null pointer.
QString labelOf(const QWidget &dialog, QWidget *field)
{
    const auto *form = dialog.findChild<QFormLayout *>();
    const auto *label = form ? qobject_cast<QLabel *>(form->labelForField(field)) : nullptr;
    return label ? label->text() : QString();
}

// Sets each value in turn, as a user stepping or typing would.
void enter(QSpinBox *spinBox, const QList<int> &values)
{
    // A spin box signals a change only when its value really differs. An empty list, or a repeat
    // of the current value, therefore leaves the dialog unnotified.
    for (int value : values)
        spinBox->setValue(value);
}

// Keeps the order of emission and relies on the port number being the signal's first argument. No
// emissions give an empty list, which is how the rows below express that nothing was signalled.
QList<int> emitted(const QSignalSpy &spy)
{
    QList<int> numbers;
    for (const QList<QVariant> &arguments : spy)
        numbers << arguments.first().toInt();
    return numbers;
}

} // namespace

// Qt Test runs a slot ending in _data before the slot it is named after, to build that test's
// rows, so the two names must stay matched.
class tst_CvnOptionsDialog : public QObject
{
    Q_OBJECT

private slots:
    void dialog_showsTwoPortFields();
    void portList_listsResolverPortsByNumber();
    void okButton_enabledOnlyForDifferentPorts_data();
    void okButton_enabledOnlyForDifferentPorts();
    void editOptions_data();
    void editOptions();
    void toolTimeLimit_typedAtTheKeyboard_data();
    void toolTimeLimit_typedAtTheKeyboard();
};

void tst_CvnOptionsDialog::dialog_showsTwoPortFields()
{
    CvnOptionsDialog dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("CvnOptionsDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Application Options"));

    QSpinBox *comPort = dialog.comPortSpinBox();
    QSpinBox *comPort2 = dialog.comPort2SpinBox();
    QCOMPARE(labelOf(dialog, comPort), QStringLiteral("Product Configuration COM Port:"));
    QCOMPARE(labelOf(dialog, comPort2), QStringLiteral("Product Control COM Port (VKM/VRX-001/VRX2-001 Only):"));
    QSpinBox *limit = dialog.toolTimeLimitSpinBox();
    QCOMPARE(labelOf(dialog, limit), QStringLiteral("Outside Tool Time Limit:"));
    QCOMPARE(qMakePair(limit->minimum(), limit->maximum()),
             qMakePair(0, CvnOptions::LongestToolTimeLimit));
    // At its minimum the field shows words in place of the number and unit; other values get the
    // unit, as 120 does below.
    limit->setValue(0);
    QCOMPARE(limit->text(), QStringLiteral("No limit"));
    limit->setValue(120);
    QCOMPARE(limit->text(), QStringLiteral("120 s"));
    // The first port starts at 1, while the second goes down to 0, which stands for having no
    // control port.
    QCOMPARE(qMakePair(comPort->minimum(), comPort->maximum()), qMakePair(1, 255));
    QCOMPARE(qMakePair(comPort2->minimum(), comPort2->maximum()), qMakePair(0, 255));

    // Both wrap around at their ends.
    comPort->setValue(1);
    comPort->stepDown();
    QCOMPARE(comPort->value(), 255);
    // Here the wrap goes from 255 to 0, not to 1, so stepping up also reaches the value for no
    // port.
    comPort2->setValue(255);
    comPort2->stepUp();
    QCOMPARE(comPort2->value(), 0);

    // focusWidget() names the child that will receive the focus, so this can be checked before the
    // dialog is shown.
    QCOMPARE(dialog.focusWidget(), comPort);
    // The fields sit above the port list, the buttons stay at the bottom.
    dialog.show();
    // The layout settles the positions when the dialog is shown; geometry read earlier would not
    // mean anything.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(comPort2->geometry().bottom() < dialog.portsTextEdit()->geometry().top());
    // The button's own position is relative to the button box, so it is mapped to dialog
    // coordinates before being compared.
    QVERIFY(dialog.portsTextEdit()->geometry().bottom() < button(&dialog, QDialogButtonBox::Ok)->mapTo(&dialog, QPoint()).y());
}

void tst_CvnOptionsDialog::portList_listsResolverPortsByNumber()
{
    CorvaneTest::ProgramFolder folder;
    folder.mkdir(QStringLiteral("ports"));
    // Neither this order nor sorting by name passes: by name, COM12 and COM200 would come before
    // COM3.
    const QStringList links{QStringLiteral("COM12"), QStringLiteral("COM3"), QStringLiteral("COM200")};
    for (const QString &name : links)
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), folder.filePath(QStringLiteral("ports/") + name)));

    // Built after the links exist, because the list is read straight from the new dialog without
    // any refresh.
    CvnOptionsDialog dialog;
    const QString text = dialog.portsTextEdit()->toPlainText();
    QVERIFY2(text.startsWith(heading), qPrintable(text));

    // By port number, not by name; the machine's own devices are listed among them.
    int position = heading.size();
    for (const QString &name : {QStringLiteral("COM3"), QStringLiteral("COM12"), QStringLiteral("COM200")}) {
        // The word boundaries keep COM3 from matching inside a name such as COM30. Searching from
        // the previous match gives -1 for a port listed too early, which fails the check below.
        const int found = text.indexOf(QRegularExpression(QStringLiteral("\\b%1\\b").arg(name)), position);
        QVERIFY2(found > position, qPrintable(name + QStringLiteral(" in order in: ") + text));
        position = found;
    }
}

void tst_CvnOptionsDialog::okButton_enabledOnlyForDifferentPorts_data()
{
    QTest::addColumn<QList<int>>("comPortValues");
    QTest::addColumn<QList<int>>("comPort2Values");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("different") << QList<int>{3} << QList<int>{4} << true;
    QTest::newRow("no control port") << QList<int>{3} << QList<int>{0} << true;
    QTest::newRow("equal") << QList<int>{5} << QList<int>{5} << false;
    // The empty list leaves the first port at the 1 set by the test, so moving the second from 2
    // to 1 makes them equal.
    QTest::newRow("control port onto first") << QList<int>() << QList<int>{1} << false;
    // Passes through 5 and 5, where OK goes off, and must come back on at 6.
    QTest::newRow("equal, then apart") << QList<int>{5} << QList<int>{5, 6} << true;
}

void tst_CvnOptionsDialog::okButton_enabledOnlyForDifferentPorts()
{
    QFETCH(QList<int>, comPortValues);
    QFETCH(QList<int>, comPort2Values);
    QFETCH(bool, enabled);

    CvnOptionsDialog dialog;
    // Values set before the dialog is shown count as its starting state: OK must still be off once
    // it is visible.
    dialog.comPortSpinBox()->setValue(1);
    dialog.comPort2SpinBox()->setValue(2);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Nothing is offered for acceptance before the user changes something.
    QVERIFY(!button(&dialog, QDialogButtonBox::Ok)->isEnabled());

    enter(dialog.comPortSpinBox(), comPortValues);
    enter(dialog.comPort2SpinBox(), comPort2Values);
    QCOMPARE(button(&dialog, QDialogButtonBox::Ok)->isEnabled(), enabled);

    // Shown again, the dialog still follows the fields.
    dialog.hide();
    dialog.show();
    // In the rows that end with equal ports this sets the value already there, so no change is
    // signalled and OK has to be off without one.
    dialog.comPort2SpinBox()->setValue(dialog.comPortSpinBox()->value());
    QVERIFY(!button(&dialog, QDialogButtonBox::Ok)->isEnabled());
}

void tst_CvnOptionsDialog::editOptions_data()
{
    QTest::addColumn<QList<int>>("comPortValues");
    QTest::addColumn<QList<int>>("comPort2Values");
    QTest::addColumn<bool>("pressOk");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QList<int>>("comPortSignals");
    QTest::addColumn<QList<int>>("comPort2Signals");
    QTest::addColumn<QList<int>>("ports");

    // The options file holds COM7 and COM9.
    QTest::newRow("both changed") << QList<int>{3} << QList<int>{4} << true << true
                                  << QList<int>{3} << QList<int>{4} << QList<int>{3, 4};
    // An empty list leaves that field at the file's value, here 7, and no signal is expected for
    // it.
    QTest::newRow("control port cleared") << QList<int>() << QList<int>{0} << true << true
                                          << QList<int>() << QList<int>{0} << QList<int>{7, 0};
    // The first field goes from 7 through 8 to 9, equal for a moment to the second, which then
    // moves to 7. One signal per port is expected, carrying the final value and not the steps.
    QTest::newRow("swapped") << QList<int>{8, 9} << QList<int>{7} << true << true
                             << QList<int>{9} << QList<int>{7} << QList<int>{9, 7};
    // Accepted with the same numbers as before, so neither signal is expected.
    QTest::newRow("changed and back") << QList<int>{8, 7} << QList<int>() << true << true
                                      << QList<int>() << QList<int>() << QList<int>{7, 9};
    // Both fields show 9, so OK is disabled and clicking it does nothing.
    QTest::newRow("equal refused") << QList<int>{9} << QList<int>() << true << false
                                   << QList<int>() << QList<int>() << QList<int>{7, 9};
    QTest::newRow("cancelled") << QList<int>{3} << QList<int>{4} << false << false
                               << QList<int>() << QList<int>() << QList<int>{7, 9};
}

void tst_CvnOptionsDialog::editOptions()
{
    QFETCH(QList<int>, comPortValues);
    QFETCH(QList<int>, comPort2Values);
    QFETCH(bool, pressOk);
    QFETCH(bool, accepted);
    QFETCH(QList<int>, comPortSignals);
    QFETCH(QList<int>, comPort2Signals);
    QFETCH(QList<int>, ports);

    CorvaneTest::ProgramFolder folder;
    // "txdelay" is dropped by every save: its presence afterwards shows that nothing was written.
    writeOptionsFile("[options]\ncomport=7\ncomport2=9\ntxdelay=99\n");
    CvnOptions options(QStringList{QStringLiteral("corvane")});
    // Attached after construction, so only changes made through the dialog are counted.
    QSignalSpy comPortSpy(&options, &CvnOptions::comPortNumberChanged);
    QSignalSpy comPort2Spy(&options, &CvnOptions::comPort2NumberChanged);

    QList<int> shown;
    bool stayedOpen = false;
    CorvaneTest::ModalAnswerer answer([&](QWidget *widget) {
        auto *dialog = qobject_cast<CvnOptionsDialog *>(widget);
        // Leaves any other modal widget alone; the widgetClass() check below then reports what
        // came up.
        if (!dialog)
            return;
        shown << dialog->comPortSpinBox()->value() << dialog->comPort2SpinBox()->value();
        enter(dialog->comPortSpinBox(), comPortValues);
        enter(dialog->comPort2SpinBox(), comPort2Values);
        button(dialog, pressOk ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        stayedOpen = dialog->isVisible();
        // A refused dialog has to be closed here, or editOptions() would never return.
        if (stayedOpen)
            button(dialog, QDialogButtonBox::Cancel)->click();
    });
    QCOMPARE(options.editOptions(), accepted);
    QCOMPARE(answer.widgetClass(), QStringLiteral("CvnOptionsDialog"));
    QCOMPARE(shown, (QList<int>{7, 9}));
    // OK pressed but not accepted: the dialog refused and stayed open.
    QCOMPARE(stayedOpen, pressOk && !accepted);

    QCOMPARE(emitted(comPortSpy), comPortSignals);
    QCOMPARE(emitted(comPort2Spy), comPort2Signals);
    QCOMPARE((QList<int>{options.comPortNumber(), options.comPort2Number()}), ports);

    // Accepting saves, even when nothing changed; cancelling writes nothing.
    QSettings file(CvnOptions::optionsFileName(), QSettings::IniFormat);
    QCOMPARE(file.contains(QStringLiteral("options/txdelay")), !accepted);
    QCOMPARE((QList<int>{file.value(QStringLiteral("options/comport")).toInt(),
                         file.value(QStringLiteral("options/comport2")).toInt()}), ports);
}

// As a user does: Tab from the first field to the limit, the seconds typed over it, Return or the
// keypad's Enter. The limit holds for the tools at once and is saved; left without confirming, the
// dialog is cancelled and nothing changes.
void tst_CvnOptionsDialog::toolTimeLimit_typedAtTheKeyboard_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("accepted");
    // Given in seconds, as in the field and the options file.
    QTest::addColumn<int>("limit");

    // The options file holds 30 s.
    QTest::newRow("seconds, Return")
        << QStringList{"{Tab}", "{Tab}", "45", "{Return}"} << true << 45;
    // Zero is the field's minimum, the value it shows as no limit.
    QTest::newRow("no limit, Enter") << QStringList{"{Tab}", "{Tab}", "0", "{Enter}"} << true << 0;
    QTest::newRow("typed, not confirmed") << QStringList{"{Tab}", "{Tab}", "45"} << false << 30;
}

void tst_CvnOptionsDialog::toolTimeLimit_typedAtTheKeyboard()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, accepted);
    QFETCH(int, limit);

    CorvaneTest::ProgramFolder folder;
    writeOptionsFile("[options]\ncomport=7\ncomport2=9\ntoollimit=30\n");
    CvnOptions options(QStringList{QStringLiteral("corvane")});
    // The limit is shared by all of VProcess and outlives this options object. The guard puts
    // 120000 ms back even when a failed comparison leaves the function early, so no row's limit
    // reaches a later test.
    const auto restore = qScopeGuard([] { VProcess::setTimeLimit(120000); });
    // Constructing the options already applied the file's 30 s, as 30000 ms.
    QCOMPARE(VProcess::timeLimit(), 30000);

    QString shown;
    bool stayedOpen = false;
    CorvaneTest::ModalAnswerer answer([&](QWidget *widget) {
        auto *dialog = qobject_cast<CvnOptionsDialog *>(widget);
        if (!dialog)
            return;
        shown = dialog->toolTimeLimitSpinBox()->text();
        // The keys start from the first port field, which the two Tabs in the rows count on.
        CorvaneTest::answerByKeys(dialog, dialog->comPortSpinBox(), steps, &stayedOpen);
    });
    QCOMPARE(options.editOptions(), accepted);
    QCOMPARE(answer.widgetClass(), QStringLiteral("CvnOptionsDialog"));
    QCOMPARE(shown, QStringLiteral("30 s"));
    QCOMPARE(stayedOpen, !accepted);

    QCOMPARE(options.toolTimeLimit(), limit);
    // Seconds become milliseconds: 45 gives 45000, and 0 stays 0. The cancelled row keeps 30000.
    QCOMPARE(VProcess::timeLimit(), limit * 1000);
    QSettings file(CvnOptions::optionsFileName(), QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("options/toollimit")).toInt(), limit);
    // The ports went with it as they were.
    QCOMPARE((QList<int>{file.value(QStringLiteral("options/comport")).toInt(),
                         file.value(QStringLiteral("options/comport2")).toInt()}),
             (QList<int>{7, 9}));
}

CORVANE_TEST_MAIN(tst_CvnOptionsDialog)
#include "tst_cvnoptionsdialog.moc"
