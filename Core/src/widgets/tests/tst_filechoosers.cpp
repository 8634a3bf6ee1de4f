/*
 * Checks two line-edit based choosers, a general one and one for PDF files, by driving them as a
 * user would. The choosers run modal file dialogs, so a test sets up an answerer first, then calls
 * the chooser, and looks at the results once the call has returned. The answerer either rejects
 * the dialog or passes it to a small functor that records how the dialog was set up and then types
 * names into it. Real files come from a temporary folder shared by the whole test object, so tests
 * work in subfolders of their own.
 */
#ifndef Q_MOC_RUN
#include "modalanswerer.h"
#include "testmain.h"
#include "vfilechooser.h"
#include "vpdffilechooser.h"
#include "vsettings.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMouseEvent>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#endif

namespace {

// Finds the action behind the built-in clear button by the object name Qt gives it. The result is
// null when the line edit has no clear button.
QAction *clearAction(QLineEdit &edit)
{
    return edit.findChild<QAction *>(QStringLiteral("_q_qlineeditclearaction"));
}

// Sends only the press, with no release. sendEvent delivers it directly, so whatever the press
// starts, even a modal dialog, has finished when this returns.
void pressMouse(QWidget &widget, Qt::MouseButton button)
{
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(2, 2), button, button, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

// Answers the file dialog like a user: remembers where it opened, then chooses names (or
// cancels when there are none).
struct FileDialogUser
{
    // Without names the dialog gets cancelled, so a default-constructed user stands for someone
    // who backs out.
    explicit FileDialogUser(const QStringList &names = QStringList()) : choose(names) {}

    QStringList choose;
    QString openedIn;
    QString caption;
    QStringList nameFilters;
    QFileDialog::FileMode mode = QFileDialog::AnyFile;

    void operator()(QWidget *modal)
    {
        // The cast gives null for any other kind of modal widget. QVERIFY then marks the test as
        // failed and leaves this function only, not the test that started the dialog.
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        // Recorded before anything is chosen, because setDirectory() further down changes the
        // folder. A cancelled dialog is recorded as well.
        openedIn = dialog->directory().absolutePath();
        caption = dialog->windowTitle();
        nameFilters = dialog->nameFilters();
        mode = dialog->fileMode();
        if (choose.isEmpty()) {
            dialog->reject();
            return;
        }
        // Typed into the name field, as a user would: one full name, or several quoted names
        // in the folder of the first.
        QStringList typed;
        // A single name goes in as its full path, which works for a folder too. Several names lose
        // their path, so the dialog must first be moved to their folder: /x/a.txt and /x/b.txt are
        // typed as "a.txt" "b.txt" with /x as the directory.
        if (choose.size() == 1) {
            typed = choose;
        } else {
            dialog->setDirectory(QFileInfo(choose.constFirst()).absolutePath());
            for (const QString &name : choose)
                typed << QLatin1Char('"') + QFileInfo(name).fileName() + QLatin1Char('"');
        }
        // The name field of Qt's own widget dialog, found by its object name.
        auto *nameEdit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(nameEdit);
        nameEdit->setText(typed.join(QLatin1Char(' ')));
        // accept() is public and virtual in QDialog, so the call through the base class still
        // reaches QFileDialog's version, which reads the typed names.
        static_cast<QDialog *>(dialog)->accept(); // protected in QFileDialog
    }
};

// Files for the dialogs to choose, in a folder of their own.
class TempFiles
{
public:
    // Creates missing parent folders as well and returns the full path. Calling it for a folder
    // that already exists does no harm.
    QString mkdir(const QString &relative) const
    {
        QDir(m_dir.path()).mkpath(relative);
        return QDir(m_dir.path()).filePath(relative);
    }

    // Creates the parent folders, then writes the file, replacing one of the same name. Returns
    // the full path, or an empty string if the file can't be opened.
    QString writeFile(const QString &relative, const QByteArray &contents) const
    {
        const QString target = QDir(m_dir.path()).filePath(relative);
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile file(target);
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        // The data reaches the disk at the latest when the local QFile is destroyed, which is
        // before the caller can use the path.
        file.write(contents);
        return target;
    }

private:
    // Removes the folder and its contents when the test object is destroyed, so paths stay valid
    // across all test functions.
    QTemporaryDir m_dir;
};

} // namespace

class tst_FileChoosers : public QObject
{
    Q_OBJECT

public:
    // Receives what the PDF chooser hands to the desktop, instead of a real viewer.
    QList<QUrl> openedUrls;

public slots:
    // Has to be a slot, because QDesktopServices calls it by its name through the meta-object.
    void openUrl(const QUrl &url) { openedUrls << url; }

private slots:
    void construction_readOnlyWithOpenButton();
    void setFileName_data();
    void setFileName();
    void clearFile_data();
    void clearFile();
    void clearButton_reportsEmptyFile();
    void press_data();
    void press();
    void selectFile_namedChooserKeepsFolderInSettings();
    void selectFile_unnamedChooserNeverTouchesSettings();
    void selectFile_cancelledChangesNothing();
    void selectFile_modes_data();
    void selectFile_modes();
    void enabledChange_followedByOpenButton();
    void readOnlyChange_keepsButtonsUsable();
    void pdfChooser_viewButtonFollowsName_data();
    void pdfChooser_viewButtonFollowsName();
    void pdfChooser_viewOpensLocalFileUrl();

private:
    TempFiles m_files;
};

void tst_FileChoosers::construction_readOnlyWithOpenButton()
{
    VFileChooser chooser;
    QVERIFY(chooser.isReadOnly());
    // Read through the property system, so that the registered property name is covered and not
    // just a getter.
    QCOMPARE(chooser.property("filter").toString(), QStringLiteral("*.*"));
    QCOMPARE(chooser.caption(), QStringLiteral("Open File"));
    QCOMPARE(chooser.fileMode(), 1);
    QVERIFY(chooser.defaultPath().isEmpty());
    QVERIFY(chooser.isClearButtonEnabled());
    QCOMPARE(chooser.cursor().shape(), Qt::PointingHandCursor);
    QVERIFY(clearAction(chooser)->isEnabled());

    VPdfFileChooser pdf;
    QCOMPARE(pdf.filter(), QStringLiteral("*.pdf"));
    QCOMPARE(pdf.fileMode(), 1);
}

void tst_FileChoosers::setFileName_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("emitted");
    QTest::addColumn<QString>("defaultPath");

    // Columns are the name set beforehand, the name under test, the expected number of fileChanged
    // signals and the folder remembered afterwards. In the last row /a/b.txt is replaced by an
    // empty name: that counts as a change, but the folder stays /a.
    QTest::newRow("new name") << QString() << "/data/radios/list.csv" << 1 << "/data/radios";
    QTest::newRow("other name") << "/a/b.txt" << "/data/c.txt" << 1 << "/data";
    QTest::newRow("same name") << "/a/b.txt" << "/a/b.txt" << 0 << "/a";
    QTest::newRow("empty keeps folder") << "/a/b.txt" << QString() << 1 << "/a";
}

void tst_FileChoosers::setFileName()
{
    QFETCH(QString, before);
    QFETCH(QString, name);
    QFETCH(int, emitted);
    QFETCH(QString, defaultPath);

    VFileChooser chooser;
    // Set before the spy exists, so a signal from this call isn't counted.
    chooser.setFileName(before);
    QSignalSpy changed(&chooser, &VFileChooser::fileChanged);
    chooser.setProperty("fileName", name);
    QCOMPARE(chooser.text(), name);
    QCOMPARE(chooser.property("fileName").toString(), name);
    QCOMPARE(changed.count(), emitted);
    // The count has been compared already, so a signal is there to look at when one is expected.
    if (emitted)
        QCOMPARE(changed.constFirst().constFirst().toString(), name);
    QCOMPARE(chooser.defaultPath(), defaultPath);
}

void tst_FileChoosers::clearFile_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QStringList>("events");

    // An emptied chooser reports one fileChanged more than a chooser that was empty from the
    // start, which still reports one. In both rows clearTriggered comes last.
    QTest::newRow("with a file") << "/a/b.txt"
                                 << QStringList{"fileChanged()", "fileChanged()", "clearTriggered"};
    QTest::newRow("empty") << QString() << QStringList{"fileChanged()", "clearTriggered"};
}

void tst_FileChoosers::clearFile()
{
    QFETCH(QString, before);
    QFETCH(QStringList, events);

    VFileChooser chooser;
    chooser.setFileName(before);
    QStringList seen;
    // Both signals append to the same list, because two separate spies would not show which signal
    // came first.
    connect(&chooser, &VFileChooser::fileChanged, &chooser,
            [&seen](const QString &name) { seen << QStringLiteral("fileChanged(%1)").arg(name); });
    connect(&chooser, &VFileChooser::clearTriggered, &chooser,
            [&seen] { seen << QStringLiteral("clearTriggered"); });
    chooser.clearFile();
    QCOMPARE(seen, events);
    QVERIFY(chooser.text().isEmpty());
}

void tst_FileChoosers::clearButton_reportsEmptyFile()
{
    VFileChooser chooser;
    chooser.setFileName(QStringLiteral("/a/b.txt"));
    QSignalSpy changed(&chooser, &VFileChooser::fileChanged);
    QSignalSpy cleared(&chooser, &VFileChooser::clearTriggered);
    clearAction(chooser)->trigger();
    // wait() counts only signals that arrive while it runs its event loop, so clearTriggered has
    // to come after trigger() has returned. A signal sent from within trigger() alone would let
    // the wait time out and fail.
    QVERIFY(cleared.wait());
    QVERIFY(chooser.text().isEmpty());
    QVERIFY(!changed.isEmpty());
    // Only the last signal is checked, as the number of signals is not fixed here.
    QVERIFY(changed.constLast().constFirst().toString().isEmpty());
}

void tst_FileChoosers::press_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("opens");

    // Only a left press on a read-only chooser opens the dialog. Buttons travel as int and are
    // cast back in the test.
    QTest::newRow("left, read-only") << true << int(Qt::LeftButton) << true;
    QTest::newRow("right, read-only") << true << int(Qt::RightButton) << false;
    QTest::newRow("left, editable") << false << int(Qt::LeftButton) << false;
}

void tst_FileChoosers::press()
{
    QFETCH(bool, readOnly);
    QFETCH(int, button);
    QFETCH(bool, opens);

    VFileChooser chooser;
    chooser.setReadOnly(readOnly);
    chooser.setText(QStringLiteral("abc"));
    // Position 1 is neither the start nor the end of "abc", so a left press near the left edge
    // would show if the line edit handled it.
    chooser.setCursorPosition(1);
    CorvaneTest::ModalAnswerer answer(QStringLiteral("reject"));
    pressMouse(chooser, Qt::MouseButton(button));
    QCOMPARE(answer.answered(), opens);
    if (opens)
        QCOMPARE(answer.widgetClass(), QStringLiteral("QFileDialog"));
    // The line edit's own press handling (cursor placement, selection) never runs.
    QCOMPARE(chooser.cursorPosition(), 1);
}

void tst_FileChoosers::selectFile_namedChooserKeepsFolderInSettings()
{
    const QString folder = m_files.mkdir(QStringLiteral("radios"));
    const QString file = m_files.writeFile(QStringLiteral("radios/list.csv"), "x");

    {
        // This chooser is gone before the second one is made, so the folder can reach that one
        // only through the settings.
        VFileChooser chooser;
        chooser.setObjectName(QStringLiteral("RadioFile"));
        FileDialogUser user({file});
        // std::ref passes on this very object, so what it records can be read below. It is
        // declared before the answerer and therefore outlives it.
        CorvaneTest::ModalAnswerer answer(std::ref(user));
        QSignalSpy changed(&chooser, &VFileChooser::fileChanged);
        chooser.selectFile();
        QVERIFY(answer.answered());
        QCOMPARE(user.caption, QStringLiteral("Open File"));
        QCOMPARE(chooser.text(), file);
        QCOMPARE(changed.count(), 1);
    }
    VSettings settings;
    // The object name is the settings group. The stored value is the folder of the chosen file,
    // not the file itself.
    QCOMPARE(settings.value(QStringLiteral("RadioFile/defaultpath")).toString(), folder);

    // Another chooser of the same name, empty, starts in that folder.
    VFileChooser next;
    // The name is given after construction, so the chooser has to look up its folder later than in
    // its constructor.
    next.setObjectName(QStringLiteral("RadioFile"));
    FileDialogUser user;
    CorvaneTest::ModalAnswerer answer(std::ref(user));
    next.selectFile();
    QVERIFY(answer.answered());
    QCOMPARE(user.openedIn, folder);
}

void tst_FileChoosers::selectFile_unnamedChooserNeverTouchesSettings()
{
    const QString file = m_files.writeFile(QStringLiteral("unnamed/a.txt"), "x");
    QSettings *store = VSettings::settings();
    // Brings the store in line with its storage first, so the list of keys taken next is a true
    // starting point.
    store->sync();
    const QStringList keysBefore = store->allKeys();

    VFileChooser chooser;
    FileDialogUser user({file});
    CorvaneTest::ModalAnswerer answer(std::ref(user));
    chooser.selectFile();
    QVERIFY(answer.answered());
    QCOMPARE(chooser.text(), file);
    QCOMPARE(chooser.defaultPath(), QFileInfo(file).absolutePath());
    QCOMPARE(store->allKeys(), keysBefore);

    // Its folder lasts as long as the chooser: an emptied chooser opens there again.
    chooser.clearFile();
    FileDialogUser again;
    CorvaneTest::ModalAnswerer answerAgain(std::ref(again));
    chooser.selectFile();
    QVERIFY(answerAgain.answered());
    // Neither a file nor an object name is left to supply this folder, so it must come from the
    // chooser's own memory.
    QCOMPARE(again.openedIn, QFileInfo(file).absolutePath());
}

void tst_FileChoosers::selectFile_cancelledChangesNothing()
{
    const QString file = m_files.writeFile(QStringLiteral("kept/a.txt"), "x");
    VFileChooser chooser;
    chooser.setObjectName(QStringLiteral("CancelledChooser"));
    // The dialog should open in the folder of this file, although the chooser has a name too. The
    // spy comes later and so misses the signal from this call.
    chooser.setFileName(file);
    QSignalSpy changed(&chooser, &VFileChooser::fileChanged);
    FileDialogUser user;
    CorvaneTest::ModalAnswerer answer(std::ref(user));
    chooser.selectFile();
    QVERIFY(answer.answered());
    QCOMPARE(user.openedIn, QFileInfo(file).absolutePath());
    QCOMPARE(chooser.text(), file);
    QCOMPARE(changed.count(), 0);
}

void tst_FileChoosers::selectFile_modes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("choose");
    QTest::addColumn<QString>("expected");

    // The files must exist before the dialog runs, since the modes for existing files refuse
    // unknown names.
    const QString a = m_files.writeFile(QStringLiteral("modes/a.txt"), "a");
    const QString b = m_files.writeFile(QStringLiteral("modes/b.txt"), "b");
    const QString folder = QFileInfo(a).absolutePath();
    QTest::newRow("one file") << 1 << QStringList{a} << a;
    QTest::newRow("unknown mode is one file") << 7 << QStringList{a} << a;
    QTest::newRow("folder") << 2 << QStringList{folder} << folder;
    QTest::newRow("folder only") << 4 << QStringList{folder} << folder;
    // Several files end up in the text as full paths joined by commas, /x/a.txt,/x/b.txt for
    // example, although they were typed without their folder.
    QTest::newRow("several files") << 3 << QStringList{a, b} << a + QLatin1Char(',') + b;
}

void tst_FileChoosers::selectFile_modes()
{
    QFETCH(int, mode);
    QFETCH(QStringList, choose);
    QFETCH(QString, expected);

    VFileChooser chooser;
    chooser.setFileMode(mode);
    chooser.setFilter(QStringLiteral("Text *.txt"));
    FileDialogUser user(choose);
    CorvaneTest::ModalAnswerer answer(std::ref(user));
    chooser.selectFile();
    QVERIFY(answer.answered());
    QCOMPARE(chooser.text(), expected);
    // Folder modes may show up in the dialog as Directory or as the mode numbered 4. The name
    // filter is checked for file modes only.
    if (mode == 2 || mode == 4) {
        QVERIFY(user.mode == QFileDialog::Directory || int(user.mode) == 4);
    } else {
        QCOMPARE(user.nameFilters, QStringList{QStringLiteral("Text *.txt")});
    }
}

void tst_FileChoosers::enabledChange_followedByOpenButton()
{
    VFileChooser chooser;
    const auto actions = chooser.findChildren<QAction *>();
    QAction *open = nullptr;
    // The chooser doesn't expose its open action, so it is found as the child action that isn't
    // the clear action.
    for (QAction *action : actions) {
        if (action != clearAction(chooser))
            open = action;
    }
    QVERIFY(open);
    chooser.setEnabled(false);
    QVERIFY(!open->isEnabled());
    chooser.setEnabled(true);
    QVERIFY(open->isEnabled());

    // Clicking the open button runs the file dialog.
    CorvaneTest::ModalAnswerer answer(QStringLiteral("reject"));
    // A disabled action ignores trigger(), so this relies on the chooser having been enabled again
    // above.
    open->trigger();
    QVERIFY(answer.answered());
}

void tst_FileChoosers::readOnlyChange_keepsButtonsUsable()
{
    VFileChooser chooser;
    // A new chooser is read-only already, so it must first be made editable for the next call to
    // change anything. On turning read-only, QLineEdit itself disables its clear button and sets
    // an arrow cursor, and the chooser has to undo both.
    chooser.setReadOnly(false);
    chooser.setReadOnly(true);
    const auto actions = chooser.findChildren<QAction *>();
    QCOMPARE(actions.size(), 2);
    for (QAction *action : actions)
        QVERIFY(action->isEnabled());
    QCOMPARE(chooser.cursor().shape(), Qt::PointingHandCursor);
}

void tst_FileChoosers::pdfChooser_viewButtonFollowsName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("enabled");

    // The ending decides, whatever its case: A.PDF can be viewed, but a.pdf.txt can't, because
    // .pdf is not at its end.
    QTest::newRow("small letters") << "/forms/a.pdf" << true;
    QTest::newRow("capitals") << "/forms/A.PDF" << true;
    QTest::newRow("mixed") << "/forms/a.Pdf" << true;
    QTest::newRow("text file") << "/forms/a.txt" << false;
    QTest::newRow("pdf inside name") << "/forms/a.pdf.txt" << false;
    QTest::newRow("empty") << QString() << false;
}

void tst_FileChoosers::pdfChooser_viewButtonFollowsName()
{
    QFETCH(QString, name);
    QFETCH(bool, enabled);

    VPdfFileChooser chooser;
    QAction *view = nullptr;
    const auto actions = chooser.findChildren<QAction *>();
    // The view action has no name to search for, so its tool tip identifies it. A changed tool tip
    // text breaks this lookup and the one in the next test.
    for (QAction *action : actions) {
        if (action->toolTip() == QLatin1String("Click to view in Pdf Viewer."))
            view = action;
    }
    QVERIFY(view);
    QVERIFY(!view->isEnabled());

    // Switches the view button on first, so that rows expecting it to be off prove that the second
    // name switched it off.
    chooser.setFileName(QStringLiteral("/forms/other.pdf"));
    chooser.setFileName(name);
    QCOMPARE(view->isEnabled(), enabled);
    // Enabling the chooser again must restore the state that fits the name, not simply switch
    // every button on.
    chooser.setEnabled(false);
    chooser.setEnabled(true);
    QCOMPARE(view->isEnabled(), enabled);
    // A read-only change re-enables the chooser's buttons, but not a view of nothing.
    chooser.setReadOnly(false);
    chooser.setReadOnly(true);
    QCOMPARE(view->isEnabled(), enabled);
}

void tst_FileChoosers::pdfChooser_viewOpensLocalFileUrl()
{
    // The list belongs to the test object and would keep URLs from earlier calls.
    openedUrls.clear();
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openUrl");
    const QString file = m_files.writeFile(QStringLiteral("forms/connector.pdf"), "%PDF");
    VPdfFileChooser chooser;
    chooser.setFileName(file);
    const auto actions = chooser.findChildren<QAction *>();
    for (QAction *action : actions) {
        if (action->toolTip() == QLatin1String("Click to view in Pdf Viewer."))
            action->trigger();
    }
    // Unregistered before the comparison, because a failing QCOMPARE leaves the function at once
    // and the handler would stay installed.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(openedUrls, QList<QUrl>{QUrl::fromLocalFile(file)});
}

// The class with Q_OBJECT is defined in a .cpp, so its moc output has to be included after it.
CORVANE_TEST_MAIN(tst_FileChoosers)
#include "tst_filechoosers.moc"
