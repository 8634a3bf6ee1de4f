// The VCH3-001 controls as the product's widget factory makes them, and the configuration-file
// dialog of the Write and Save configuration actions, worked as a user does.
#ifndef Q_MOC_RUN
#include "cvnbuttonlegend.h"
#include "cvnbuttonlistwidget.h"
#include "cvnfilechooser.h"
#include "cvnproductwidgets.h"
#include "formkeys.h"
#include "modalanswerer.h"
#include "productcontrols.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "vch3001model.h"
#include "vch3001selectconfigfiledialog.h"
#include "vch3001widgets.h"
#include "vcore.h"
#include "vsettings.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>
#endif

namespace {

using Vch3001Controls = CorvaneTest::ProductControls<Vch3001Model, Vch3001Widgets>;

// Looks the box up among the dialog's descendants, so it needs no member of the dialog. Null comes
// back when there is no button box or the box has no such standard button.
QPushButton *vch3001DialogButton(QDialog *dialog, QDialogButtonBox::StandardButton which)
{
    auto *box = dialog->findChild<QDialogButtonBox *>();
    return box ? box->button(which) : nullptr;
}

// The buttons are told apart by tool tip, compared whole and case-sensitively. Reword a tool tip
// in the chooser and this returns null, which the tests' QVERIFY on the open and clear buttons
// then reports.
QPushButton *vch3001ChooserButton(const CvnFileChooser *chooser, const QString &toolTip)
{
    for (QPushButton *button : chooser->findChildren<QPushButton *>()) {
        if (button->toolTip() == toolTip)
            return button;
    }
    return nullptr;
}

QPushButton *vch3001OpenButton(const CvnFileChooser *chooser)
{
    return vch3001ChooserButton(chooser, QStringLiteral("Click to select a message."));
}

} // namespace

// Qt Test pairs each test with the _data slot of the same name and runs it once per row, with init
// before every run. The dialog tests open a real modal dialog: exec blocks, so a ModalAnswerer set
// up beforehand works the dialog from a callback, and the checks on the outcome follow once exec
// returns.
class tst_Vch3001Widgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void controls_kindsNamesAndRows_data();
    void controls_kindsNamesAndRows();
    void controls_onlyThoseRows();
    void legends_choicesOfTheirRow();

    void dialog_modes_data();
    void dialog_modes();
    void dialog_okOnlyWhileAFileIsNamed_data();
    void dialog_okOnlyWhileAFileIsNamed();
    void dialog_userChoosesFileAndAccepts_data();
    void dialog_userChoosesFileAndAccepts();
    void dialog_modesRememberTheirFilesApart();
    void dialog_fileGoneOrUnreadable_keepsOkOff_data();
    void dialog_fileGoneOrUnreadable_keepsOkOff();
    void dialog_longName_shownWhole();
};

// Runs once, before the tests build models and widgets, so the product's data files are in place
// by then. A failure here makes Qt Test skip the test functions instead of failing them one by
// one.
void tst_Vch3001Widgets::initTestCase()
{
    QVERIFY(StagedFiles::install(QStringLiteral("products/vch3001/vch3001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
}

// Runs before every data row too. Clearing the settings keeps a file remembered by one row from
// showing up in the next, which the rows expecting no name at first rely on. Files left in the
// data folder are not removed here; mkpath also succeeds when the folder already exists.
void tst_Vch3001Widgets::init()
{
    VSettings::settings()->clear();
    QVERIFY(QDir(VCore::programFolder()).mkpath(QStringLiteral("data")));
}

// One row for each control, rows 4 to 37 without a gap. Names count from 0 within their group, so
// row 12 expects buttonLegend7, row 24 volumeKnob2 and row 35 toggleSwitch9.
void tst_Vch3001Widgets::controls_kindsNamesAndRows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::newRow("comments") << 4 << "commentsTextEdit" << "CvnTextEdit";
    for (int row = 5; row <= 21; ++row)
        QTest::addRow("legend %d", row) << row << QStringLiteral("buttonLegend%1").arg(row - 5) << "CvnButtonLegend";
    for (int row = 22; row <= 24; ++row)
        QTest::addRow("knob %d", row) << row << QStringLiteral("volumeKnob%1").arg(row - 22) << "CvnKnob";
    QTest::newRow("TX selector") << 25 << "txRotaryKnob" << "CvnRotaryKnob";
    for (int row = 26; row <= 35; ++row)
        QTest::addRow("switch %d", row) << row << QStringLiteral("toggleSwitch%1").arg(row - 26) << "CvnToggleSwitch";
    QTest::newRow("lock") << 36 << "lockButtonLegends" << "CvnCheckBox";
    QTest::newRow("configuration file") << 37 << "configurationFileChooser" << "CvnFileChooser";
}

void tst_Vch3001Widgets::controls_kindsNamesAndRows()
{
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(QString, className);
    Vch3001Controls controls;
    CvnWidget *control = controls.widgets->widget(row);
    QVERIFY(control);
    QCOMPARE(control->objectName(), name);
    // The meta-object gives the exact class, so a subclass with its own Q_OBJECT would fail here
    // where a qobject_cast would let it pass.
    QCOMPARE(QString::fromLatin1(control->metaObject()->className()), className);
    QCOMPARE(control->section(), row);
    // The factory hands its controls out without a parent; placing them in a panel comes later.
    QVERIFY(!control->parentWidget());
    // Lookup by name must reach the very object that lookup by row gave, not a second control of
    // the same name.
    QCOMPARE(controls.widgets->widget(name), control);
}

// In the factory's order, and no control for the data header and data rows 0 to 3.
void tst_Vch3001Widgets::controls_onlyThoseRows()
{
    Vch3001Controls controls;
    QList<int> rows;
    for (const CvnWidget *control : qAsConst(controls.widgets->widgetList))
        rows << control->section();
    QList<int> expected{4};
    for (int row = 5; row <= 21; ++row)
        expected << row;
    // Switch rows 26 to 35 stand before knob rows 22 to 24, so the list is not in row order.
    // Comparing whole lists also catches a control that is missing, extra or made twice.
    for (int row = 26; row <= 35; ++row)
        expected << row;
    expected << 22 << 23 << 24 << 25 << 36 << 37;
    QCOMPARE(rows, expected);
}

void tst_Vch3001Widgets::legends_choicesOfTheirRow()
{
    Vch3001Controls controls;
    for (int row = Vch3001Model::FirstLegendRow; row <= Vch3001Model::LastLegendRow; ++row) {
        auto *legend = qobject_cast<CvnButtonLegend *>(controls.widgets->widget(row));
        QVERIFY(legend);
        const QStringList expected =
            controls.model.data(controls.value(row), CvnModel::LookupValuesRole).toStringList();
        // With no choices the comparison below would hold for any list, so each row must bring at
        // least two. The message names the row, as the loop has no data tag to tell it by.
        QVERIFY2(expected.size() > 1, qPrintable(QString::number(row)));
        // The list offers the row's legends, sorted, before its own entries.
        legend->onClicked();
        QStringList offered;
        for (int i = 0; i < legend->listWidget->count(); ++i)
            offered << legend->listWidget->item(i)->text();
        // Closed before the next row's list opens.
        legend->listWidget->hide();
        QStringList sorted = expected;
        sorted.sort(Qt::CaseSensitive);
        // Only the first entries are compared, as many as the row has legends: with 3 legends and
        // 5 entries offered, the last 2 are left out. The case-sensitive sort puts capitals before
        // small letters, and the list must do the same.
        QCOMPARE(offered.mid(0, sorted.size()), sorted);
    }
}

// The save mode's dialog is the one with Read in its object name. That name also begins the
// settings key checked in dialog_modesRememberTheirFilesApart, so a rename would lose the file a
// user's settings remember.
void tst_Vch3001Widgets::dialog_modes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("chooserMode");
    QTest::newRow("save") << 0 << "Vch3001ReadConfigFileDialog" << int(CvnFileChooser::SaveFile);
    QTest::newRow("write") << 1 << "Vch3001SelectConfigFileDialog" << int(CvnFileChooser::SelectFile);
}

void tst_Vch3001Widgets::dialog_modes()
{
    QFETCH(int, mode);
    QFETCH(QString, name);
    QFETCH(int, chooserMode);
    Vch3001SelectConfigFileDialog dialog(mode);
    QCOMPARE(dialog.mode, mode);
    QCOMPARE(dialog.objectName(), name);
    CvnFileChooser *chooser = dialog.fileChooser;
    QCOMPARE(chooser->objectName(), QStringLiteral("configFileChooser"));
    // Unlike the product's own controls, whose section is their data row, this chooser stands for
    // no row.
    QCOMPARE(chooser->section(), -1);
    QCOMPARE(int(chooser->mode), chooserMode);
    QCOMPARE(chooser->filter, QStringLiteral("Configuration Files (*.txt)"));
    QCOMPARE(chooser->nameLabelText(), QStringLiteral("Config File:"));
    auto *nameLabel = chooser->findChild<QLabel *>(QStringLiteral("namelabel"));
    QVERIFY(nameLabel);
    QCOMPARE(nameLabel->minimumWidth(), 100);
    // Above the buttons.
    auto *layout = qobject_cast<QVBoxLayout *>(dialog.layout());
    QVERIFY(layout);
    // The chooser sits in a layout nested as the first item, not directly in the outer one. This
    // check also keeps the next line from going through a null layout.
    QVERIFY(layout->itemAt(0)->layout());
    QCOMPARE(layout->itemAt(0)->layout()->itemAt(0)->widget(), chooser);
}

void tst_Vch3001Widgets::dialog_okOnlyWhileAFileIsNamed_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("remembered");
    QTest::newRow("write, none named") << 1 << false;
    QTest::newRow("save, none named") << 0 << false;
    QTest::newRow("write, remembered then cleared") << 1 << true;
}

// Without a file named, neither Return, Enter nor a click on OK accepts the form.
void tst_Vch3001Widgets::dialog_okOnlyWhileAFileIsNamed()
{
    QFETCH(int, mode);
    QFETCH(bool, remembered);
    if (remembered) {
        // The file has to exist: a remembered name whose file is missing keeps OK off, as
        // dialog_fileGoneOrUnreadable_keepsOkOff shows, and okAtShow would then be false. Saving
        // the settings needs no exec, and the dialog built after this block picks the name up.
        const QString last = VCore::programPath(QStringLiteral("data/last.txt"));
        QFile file(last);
        QVERIFY(file.open(QIODevice::WriteOnly));
        Vch3001SelectConfigFileDialog named(mode);
        named.fileChooser->setFileName(last);
        named.saveSettings();
    }
    Vch3001SelectConfigFileDialog dialog(mode);
    QPushButton *ok = vch3001DialogButton(&dialog, QDialogButtonBox::Ok);
    QPushButton *clear = vch3001ChooserButton(dialog.fileChooser, QStringLiteral("Click to clear this message."));
    QVERIFY(clear);
    // A failed QVERIFY inside the callback leaves only the callback, so what it sees is carried
    // out in these flags. Both start false, so a callback that stops early fails the stayedOpen
    // check at the end.
    bool okAtShow = false;
    bool stayedOpen = false;
    CorvaneTest::ModalAnswerer answer([&](QWidget *) {
        // Read before the name is cleared: a remembered file has OK on at first, and clearing it
        // must turn OK off.
        okAtShow = ok->isEnabled();
        if (remembered)
            QTest::mouseClick(clear, Qt::LeftButton);
        QVERIFY(dialog.fileName().isEmpty());
        QVERIFY(!ok->isEnabled());
        QTest::mouseClick(ok, Qt::LeftButton);
        // Keys reach the name field only while the dialog is the active window, so activation is
        // asked for and waited on before the click that gives the field focus.
        dialog.activateWindow();
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // Return and Enter in the name field go to the form's default button, OK.
        auto *name = dialog.fileChooser->findChild<QLineEdit *>();
        QVERIFY(name);
        QTest::mouseClick(name, Qt::LeftButton);
        QTRY_COMPARE(QApplication::focusWidget(), name);
        CorvaneTest::pressKeys(&dialog, {"{Return}", "{Enter}"});
        // Must be read before reject. Reject sets the result to Rejected even after an accept, so
        // the result of exec alone could not show that a key press had closed the form.
        stayedOpen = dialog.isVisible();
        dialog.reject();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(answer.answered());
    QCOMPARE(okAtShow, remembered);
    QVERIFY(stayedOpen);
}

void tst_Vch3001Widgets::dialog_userChoosesFileAndAccepts_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("endKey");
    QTest::newRow("write, Return") << 1 << "{Return}";
    QTest::newRow("save, Enter") << 0 << "{Enter}";
}

// The open button's file dialog, in the data folder, a file name typed into it, then Return or
// Enter on the form, whose OK the name has enabled.
void tst_Vch3001Widgets::dialog_userChoosesFileAndAccepts()
{
    QFETCH(int, mode);
    QFETCH(QString, endKey);
    // A new file to save to (an existing one would first be confirmed), an existing one to write.
    const QString dataFolder = VCore::programPath(QStringLiteral("data"));
    // Mode 0 gives vch3config0.txt and mode 1 vch3config1.txt, so the file created for the write
    // row is not found by the save row.
    const QString path = dataFolder + QStringLiteral("/vch3config%1.txt").arg(mode);
    if (mode == Vch3001SelectConfigFileDialog::WriteMode) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    Vch3001SelectConfigFileDialog dialog(mode);
    QPushButton *open = vch3001OpenButton(dialog.fileChooser);
    QVERIFY(open);
    QPushButton *ok = vch3001DialogButton(&dialog, QDialogButtonBox::Ok);
    // Starts true, the failing value, so the test cannot pass unless answerByKeys has run and
    // reported the dialog closed.
    bool stayedOpen = true;
    CorvaneTest::ModalAnswerer answer([&](QWidget *) {
        QVERIFY(!ok->isEnabled());
        {
            // The second answerer serves the file dialog that opens on top of this one. It has to
            // exist before the click on the open button, since the file dialog is worked while
            // that click is still being handled.
            CorvaneTest::ModalAnswerer pick([&](QWidget *modal) {
                auto *files = qobject_cast<QFileDialog *>(modal);
                QVERIFY(files);
                QCOMPARE(files->nameFilters(), QStringList{QStringLiteral("Configuration Files (*.txt)")});
                QCOMPARE(files->directory().absolutePath(), dataFolder);
                // This is the object name of the name field in Qt's own file dialog; a native
                // platform dialog has no such child widget.
                auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                QVERIFY(name);
                QTRY_COMPARE(QApplication::focusWidget(), name);
                // The bare file name is enough because the dialog stands in the data folder, as
                // just checked. The chooser must still come back with the full path.
                QTest::keyClicks(name, QFileInfo(path).fileName());
                QTest::keyClick(name, Qt::Key_Return);
            });
            QTest::mouseClick(open, Qt::LeftButton);
            QVERIFY(pick.answered());
        }
        QCOMPARE(dialog.fileName(), path);
        QVERIFY(ok->isEnabled());
        CorvaneTest::answerByKeys(&dialog, open, {endKey}, &stayedOpen);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QVERIFY(answer.answered());
    QVERIFY(!stayedOpen);
    QCOMPARE(dialog.fileName(), path);
}

// Each mode shows the file last chosen in that mode, never the other's.
void tst_Vch3001Widgets::dialog_modesRememberTheirFilesApart()
{
    // The file is never created: save mode has to remember a name that does not exist yet.
    const QString saved = VCore::programPath(QStringLiteral("saved.txt"));
    {
        // Each dialog lives in its own block and is destroyed before the next is built, so a name
        // can pass from one to another only through the settings.
        Vch3001SelectConfigFileDialog dialog(Vch3001SelectConfigFileDialog::SaveMode);
        CorvaneTest::ModalAnswerer answer([&](QWidget *) {
            dialog.fileChooser->setFileName(saved);
            dialog.accept();
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    }
    // The key is the dialog's object name, then its own entry. Checking the stored value directly
    // tells a failure to save from a failure to read back.
    QCOMPARE(VSettings().value(QStringLiteral("Vch3001ReadConfigFileDialog/readconfigfile")).toString(), saved);
    // A start value that no dialog would show: an empty name further down then proves that the
    // callback ran, which a default QString could not.
    QString shown = QStringLiteral("unset");
    {
        Vch3001SelectConfigFileDialog dialog(Vch3001SelectConfigFileDialog::WriteMode);
        CorvaneTest::ModalAnswerer answer([&](QWidget *) {
            shown = dialog.fileName();
            dialog.reject();
        });
        dialog.exec();
    }
    QCOMPARE(shown, QString());
    {
        Vch3001SelectConfigFileDialog dialog(Vch3001SelectConfigFileDialog::SaveMode);
        CorvaneTest::ModalAnswerer answer([&](QWidget *) {
            shown = dialog.fileName();
            dialog.reject();
        });
        dialog.exec();
    }
    QCOMPARE(shown, saved);
}

// Paths are relative to the program folder. The second row names the data folder that init makes:
// it exists, but not as a file, and so gets a different message.
void tst_Vch3001Widgets::dialog_fileGoneOrUnreadable_keepsOkOff_data()
{
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QString>("problem");
    QTest::newRow("deleted since") << "data/gone.txt" << "This file is no longer there.";
    QTest::newRow("a folder") << "data" << "This file cannot be read.";
}

// The file last written to the head has gone (or is no file): OK stays off, whatever the user
// presses, and the dialog says why, until a file that is there is chosen; one that goes while the
// dialog is open is refused when OK is clicked.
void tst_Vch3001Widgets::dialog_fileGoneOrUnreadable_keepsOkOff()
{
    QFETCH(QString, remembered);
    QFETCH(QString, problem);
    const QString path = VCore::programPath(remembered);
    const QString there = VCore::programPath(QStringLiteral("data/there.txt"));
    {
        // The block closes the file at its end, before the test removes it. The other name is
        // saved although nothing readable stands there, which is the state the next dialog must
        // start from.
        QFile file(there);
        QVERIFY(file.open(QIODevice::WriteOnly));
        Vch3001SelectConfigFileDialog named(Vch3001SelectConfigFileDialog::WriteMode);
        named.fileChooser->setFileName(path);
        named.saveSettings();
    }
    Vch3001SelectConfigFileDialog dialog(Vch3001SelectConfigFileDialog::WriteMode);
    QPushButton *ok = vch3001DialogButton(&dialog, QDialogButtonBox::Ok);
    QPushButton *open = vch3001OpenButton(dialog.fileChooser);
    QVERIFY(open);
    bool stayedOpen = false;
    bool okForThere = false;
    bool stayedOpenWhenGone = false;
    CorvaneTest::ModalAnswerer answer([&](QWidget *) {
        QCOMPARE(dialog.fileName(), path);
        QVERIFY(!ok->isEnabled());
        QVERIFY(dialog.problemLabel->isVisible());
        QCOMPARE(dialog.problemLabel->text(), problem);
        // The click falls on a disabled button and must do nothing; the keys below try the other
        // way in. Whether the dialog survived both is read once, in stayedOpen.
        QTest::mouseClick(ok, Qt::LeftButton);
        dialog.activateWindow();
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto *name = dialog.fileChooser->findChild<QLineEdit *>();
        QVERIFY(name);
        QTest::mouseClick(name, Qt::LeftButton);
        QTRY_COMPARE(QApplication::focusWidget(), name);
        CorvaneTest::pressKeys(&dialog, {"{Return}", "{Enter}"});
        stayedOpen = dialog.isVisible();
        // A file that is there, chosen through the open button, lets OK take it.
        {
            CorvaneTest::ModalAnswerer pick([&](QWidget *modal) {
                auto *files = qobject_cast<QFileDialog *>(modal);
                QVERIFY(files);
                auto *typed = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                QVERIFY(typed);
                QTRY_COMPARE(QApplication::focusWidget(), typed);
                // The whole path is typed, so the folder the file dialog starts in does not
                // matter. In the folder row the remembered name is the data folder itself.
                QTest::keyClicks(typed, there);
                QTest::keyClick(typed, Qt::Key_Return);
            });
            QTest::mouseClick(open, Qt::LeftButton);
            QVERIFY(pick.answered());
        }
        QCOMPARE(dialog.fileName(), there);
        QVERIFY(!dialog.problemLabel->isVisible());
        // Taken while the file still exists, as the next steps remove it and turn OK off again.
        okForThere = ok->isEnabled();
        // That one goes too before OK is clicked: OK finds it gone and says so.
        QVERIFY(QFile::remove(there));
        QTest::mouseClick(ok, Qt::LeftButton);
        stayedOpenWhenGone = dialog.isVisible();
        QVERIFY(!ok->isEnabled());
        // The text is fixed rather than taken from the row's problem: whatever was wrong with the
        // remembered name, the newly chosen file is missing in both rows.
        QCOMPARE(dialog.problemLabel->text(), QStringLiteral("This file is no longer there."));
        dialog.reject();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(answer.answered());
    QVERIFY(stayedOpen);
    QVERIFY(okForThere);
    QVERIFY(stayedOpenWhenGone);
}

// A long name shows whole in its field, and in full as the field's tool tip.
void tst_Vch3001Widgets::dialog_longName_shownWhole()
{
    const QString path = VCore::programPath(QStringLiteral("data/head configuration for the left seat, revision 12.txt"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        Vch3001SelectConfigFileDialog named(Vch3001SelectConfigFileDialog::WriteMode);
        named.fileChooser->setFileName(path);
        named.saveSettings();
    }
    Vch3001SelectConfigFileDialog dialog(Vch3001SelectConfigFileDialog::WriteMode);
    int shownWidth = 0;
    int textWidth = 0;
    QString tip;
    CorvaneTest::ModalAnswerer answer([&](QWidget *) {
        auto *name = dialog.fileChooser->findChild<QLineEdit *>();
        QVERIFY(name);
        // Lets pending layout and resize events through, so the width measured is the one the user
        // sees.
        QApplication::processEvents();
        // The field holds the full path, not just the file name, so the whole path is what has to
        // fit.
        textWidth = name->fontMetrics().horizontalAdvance(path);
        // Less its frame and margins, two pixels each side.
        shownWidth = name->width() - 8;
        tip = name->toolTip();
        dialog.reject();
    });
    dialog.exec();
    // Needed before the comparison of widths: both start at 0, and 0 >= 0 would pass had the
    // callback not run.
    QVERIFY(answer.answered());
    QVERIFY2(shownWidth >= textWidth, qPrintable(QStringLiteral("%1 px for %2 px of text").arg(shownWidth).arg(textWidth)));
    QCOMPARE(tip, path);
}

// The test class is declared in a .cpp file, so its moc output has to be included here, after the
// class.
CORVANE_TEST_MAIN(tst_Vch3001Widgets)
#include "tst_vch3001widgets.moc"
