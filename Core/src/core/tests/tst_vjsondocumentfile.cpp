/*
 * Tests the life cycle of VJsonDocumentFile through TestDocument, a small subclass that holds one
 * JSON object and counts the calls it receives. Each test writes its files into a new folder,
 * opens them, changes the data and then compares the document, the file on disk, the log and the
 * dialogs shown. Modal dialogs block the call that opens them, so a ModalAnswerer is always
 * created before such a call. Locking is tested with LockHolder, which runs a second program that
 * really owns the lock file, because some results depend on another process holding it or dying.
 */
#ifndef Q_MOC_RUN
#include "filecontents.h"
#include "logcapture.h"
#include "modalanswerer.h"
#include "testmain.h"
#include "unwritablefolder.h"
#include "vjsondocumentfile.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonObject>
#include <QLockFile>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QSysInfo>

#include <memory>
#endif

namespace {

// Upper limit for each single wait on the helper process, so a helper that hangs fails the test
// instead of stopping the run.
const int HolderWaitMs = 10000;

// A document of one JSON object; anything else is not valid for it.
class TestDocument : public VJsonDocumentFile
{
    Q_OBJECT

public:
    QJsonObject data;
    QString proposedName;
    // Counts the documents handed over by the base class, refused ones included. Tests use the
    // difference before and after a save to see whether the file was read back.
    int documentsTaken = 0;
    int newDocuments = 0;

    QJsonDocument toJsonDocument() const override { return QJsonDocument(data); }
    // The data is replaced only after the check, so a refused document leaves the former contents
    // in place.
    bool fromJsonDocument(const QJsonDocument &document) override
    {
        ++documentsTaken;
        if (!document.isObject())
            return false;
        data = document.object();
        return true;
    }
    void newJsonDocument() override
    {
        // The marker "fresh" lets a test tell a document started this way from one that was merely
        // emptied.
        ++newDocuments;
        data = QJsonObject{{QStringLiteral("fresh"), true}};
    }
    // An empty name stands for having no proposal.
    QString defaultFileName() const override { return proposedName; }

    // Changes the data first and reports it afterwards, as an edit in a real document would, so
    // whoever is notified sees the new value.
    void change(int value)
    {
        data[QStringLiteral("value")] = value;
        dataWasModified();
    }
    int value() const { return data.value(QStringLiteral("value")).toInt(); }

    using VJsonDocumentFile::setFileName;
};

// Reads the file itself, independent of the document under test. A missing file or entry gives 0,
// which is why the tests use values other than 0.
int valueInFile(const QString &fileName)
{
    return QJsonDocument::fromJson(fileContents(fileName)).object().value(QStringLiteral("value")).toInt();
}

QStringList buttonTexts(QMessageBox *box)
{
    QStringList texts;
    // The ampersand marks the shortcut key and may be part of the label, so it is removed before
    // labels are compared.
    for (QAbstractButton *button : box->buttons())
        texts << button->text().remove(QLatin1Char('&'));
    return texts;
}

// Clicks the first button with the given label. If there is none, nothing is clicked and the box
// stays open.
void clickButton(QMessageBox *box, const QString &text)
{
    for (QAbstractButton *button : box->buttons()) {
        if (button->text().remove(QLatin1Char('&')) == text) {
            // The click can close the box, so the loop is left at once.
            button->click();
            return;
        }
    }
}

// Finds the note by its title among the visible top-level windows, since saveFile() gives no
// access to it. Returns null if none is shown.
QMessageBox *savedNote()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        if (box && box->isVisible() && box->windowTitle() == QLatin1String("File Saved"))
            return box;
    }
    return nullptr;
}

// Another program holding a lock file until it is released or killed.
class LockHolder
{
public:
    // Returns true only once the helper has reported that it holds the lock. Until then the lock
    // file may not exist, and a test that went on would race with the helper.
    bool start(const QString &lockName)
    {
        m_process.start(QStringLiteral(LOCKHOLDER_PROGRAM), {lockName});
        if (!m_process.waitForStarted(HolderWaitMs))
            return false;
        // Output can arrive in pieces, so this waits until a full line is there. It gives up when
        // nothing arrives in time or the helper ends.
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(HolderWaitMs))
                return false;
        }
        return m_process.readLine() == "locked\n";
    }
    // Valid only while the helper runs; QProcess reports 0 afterwards.
    qint64 pid() const { return m_process.processId(); }
    // Ends without releasing: the lock file stays behind, held by nobody.
    void kill()
    {
        m_process.kill();
        // Waits for the end, so that the process is really gone when the caller goes on to test
        // its abandoned lock.
        m_process.waitForFinished(HolderWaitMs);
    }
    ~LockHolder()
    {
        // Nothing is left to do if the helper never started or was killed by the test.
        if (m_process.state() == QProcess::NotRunning)
            return;
        // The end of its input is the signal for the helper to finish by itself. Only if that
        // takes too long is it killed.
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(HolderWaitMs))
            kill();
    }

private:
    QProcess m_process;
};

} // namespace

class tst_VJsonDocumentFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void openModifySaveRevert_lifeCycle();
    void saveUnderName_readsBackOnlyAnotherDocument_data();
    void saveUnderName_readsBackOnlyAnotherDocument();
    void saveFileAs_asksForNameAndReadsBack();
    void maybeSave_data();
    void maybeSave();
    void maybeSave_namesDocument_data();
    void maybeSave_namesDocument();
    void maybeSave_saveWithoutNameCancelled_returnsFalse();
    void newFile_startsEmptyDocument();
    void openFile_cancelledDialog_keepsDocument();
    void openFile_missingFile_isLogged();
    void openFile_unusableFile_data();
    void openFile_unusableFile();
    void failedSave_keepsFileAndKeptDocument();
    void lockFileName_data();
    void lockFileName();
    void lockFile_heldWhileOpen();
    void lockHeldByAnotherProcess_data();
    void lockHeldByAnotherProcess();
    void readOnlyDocument_cannotSaveWhileOtherHoldsLock();
    void retryAfterOtherProcessEnds_takesLock();

private:
    QString writeValue(const QString &name, int value);

    // Folder of the current test or data row. Documents are local to the tests, so they are gone
    // before the next init() replaces it.
    std::unique_ptr<CorvaneTest::ProgramFolder> m_dir;
};

void tst_VJsonDocumentFile::init()
{
    m_dir = std::make_unique<CorvaneTest::ProgramFolder>();
}

// Writes an object with the single entry "value", the form TestDocument::value() and valueInFile()
// read, and returns the full path.
QString tst_VJsonDocumentFile::writeValue(const QString &name, int value)
{
    return m_dir->writeFile(name, QJsonDocument(QJsonObject{{QStringLiteral("value"), value}}).toJson());
}

void tst_VJsonDocumentFile::openModifySaveRevert_lifeCycle()
{
    const QString path = writeValue(QStringLiteral("doc.json"), 1);
    TestDocument doc;
    QSignalSpy modified(&doc, &VJsonDocumentFile::modifiedChanged);

    // openFile() returns 1 when a document was loaded; the tests below expect 0 when it was not.
    QCOMPARE(doc.openFile(path), 1);
    QCOMPARE(doc.fileName(), path);
    QCOMPARE(doc.value(), 1);
    QVERIFY(!doc.isModified());
    // Loading is not a modification, so no signal may be sent for it.
    QCOMPARE(modified.count(), 0);

    doc.change(2);
    doc.change(3);
    QVERIFY(doc.isModified());
    // Two changes, one signal: only the step from unmodified to modified is announced.
    QCOMPARE(modified.count(), 1);
    QCOMPARE(modified.at(0).at(0).toBool(), true);

    CorvaneTest::LogCapture log;
    QVERIFY(doc.saveFile());
    QCOMPARE(valueInFile(path), 3);
    QVERIFY(!doc.isModified());
    QCOMPARE(modified.count(), 2);
    QCOMPARE(modified.at(1).at(0).toBool(), false);
    QVERIFY(log.contains(Logger::Info, QStringLiteral("Saving")));
    QVERIFY(log.contains(Logger::Info, QStringLiteral("File Saved.")));
    QVERIFY(log.contains(Logger::Trace, QStringLiteral("Writing JSON data to file done rv=true")));

    // QPointer becomes null when the box is deleted, which lets the wait below notice that the
    // note has gone without touching a dead object.
    QPointer<QMessageBox> note = savedNote();
    QVERIFY(note);
    QCOMPARE(note->text(), path);
    // The note is not modal, so saveFile() could return while it is still shown. No answer is
    // given here; the box has to vanish by itself.
    QVERIFY(!note->isModal());
    QTRY_VERIFY_WITH_TIMEOUT(!note, 10000);

    // Revert goes back to the data as last saved, without reading the file.
    writeValue(QStringLiteral("doc.json"), 99);
    // Three values are now in play: 99 on disk, 4 in the document and 3 from the last save. Revert
    // has to bring back 3.
    doc.change(4);
    QVERIFY(doc.revert());
    QCOMPARE(doc.value(), 3);
    QVERIFY(!doc.isModified());
    // With nothing to undo, revert still counts as successful.
    QVERIFY(doc.revert());
}

void tst_VJsonDocumentFile::saveUnderName_readsBackOnlyAnotherDocument_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("readsBack");

    // Folder and revision do not make another document: "sub/doc.json" and "doc Rev B.json" both
    // still count as "doc". Only a different base name makes the save read the file back.
    QTest::newRow("same name") << "doc.json" << false;
    QTest::newRow("other folder") << "sub/doc.json" << false;
    QTest::newRow("revision") << "doc Rev B.json" << false;
    QTest::newRow("other name") << "other.json" << true;
}

void tst_VJsonDocumentFile::saveUnderName_readsBackOnlyAnotherDocument()
{
    QFETCH(QString, target);
    QFETCH(bool, readsBack);

    TestDocument doc;
    QCOMPARE(doc.openFile(writeValue(QStringLiteral("doc.json"), 1)), 1);
    m_dir->mkdir(QStringLiteral("sub"));
    doc.change(5);
    // Opening the file has already raised the counter, so only the difference from here on belongs
    // to the save.
    const int taken = doc.documentsTaken;

    const QString path = m_dir->filePath(target);
    QVERIFY(doc.saveFile(path));
    QCOMPARE(doc.documentsTaken - taken, readsBack ? 1 : 0);
    QCOMPARE(doc.fileName(), path);
    QCOMPARE(valueInFile(path), 5);
    QVERIFY(!doc.isModified());
}

void tst_VJsonDocumentFile::saveFileAs_asksForNameAndReadsBack()
{
    const QString path = writeValue(QStringLiteral("doc.json"), 1);
    const QString newPath = m_dir->filePath(QStringLiteral("copy.json"));
    TestDocument doc;
    QCOMPARE(doc.openFile(path), 1);
    doc.change(7);

    QString filter;
    // Runs while saveFileAs() is waiting in its dialog. What is to be checked must be copied out
    // here, because the dialog may be gone once the call returns.
    CorvaneTest::ModalAnswerer answer([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog)
            return;
        filter = dialog->selectedNameFilter();
        CorvaneTest::chooseInFileDialog(dialog, newPath);
    });
    const int taken = doc.documentsTaken;
    QVERIFY(doc.saveFileAs());
    QCOMPARE(answer.title(), QStringLiteral("Save JSON File File As"));
    QCOMPARE(filter, QStringLiteral("JSON File (*.json)"));
    QCOMPARE(doc.fileName(), newPath);
    // "copy" is another base name than "doc", so the saved file is read back once.
    QCOMPARE(doc.documentsTaken - taken, 1);
    QCOMPARE(valueInFile(newPath), 7);
    // The original file keeps its old value; the change went only to the new name.
    QCOMPARE(valueInFile(path), 1);
}

void tst_VJsonDocumentFile::maybeSave_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("valueInFile");

    // Save and Discard both let the caller go on, and only Save writes the 2 to disk. Cancel
    // returns false, so the caller must stop what it was about to do.
    QTest::newRow("save") << int(QMessageBox::Save) << true << 2;
    QTest::newRow("discard") << int(QMessageBox::Discard) << true << 1;
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << false << 1;
}

void tst_VJsonDocumentFile::maybeSave()
{
    QFETCH(int, button);
    QFETCH(bool, result);
    QFETCH(int, valueInFile);

    const QString path = writeValue(QStringLiteral("doc.json"), 1);
    TestDocument doc;
    QCOMPARE(doc.openFile(path), 1);
    {
        // Nothing to ask while nothing changed.
        CorvaneTest::ModalAnswerer unexpected(QMessageBox::Cancel);
        QVERIFY(doc.maybeSave());
        QVERIFY(!unexpected.answered());
    }

    doc.change(2);
    // The button travels through the table as an int and is turned back into the enum here.
    CorvaneTest::ModalAnswerer answer{QMessageBox::StandardButton(button)};
    QCOMPARE(doc.maybeSave(), result);
    QVERIFY(answer.answered());
    QCOMPARE(answer.title(), QStringLiteral("JSON File File Changed"));
    QCOMPARE(answer.text(), QStringLiteral("'%1' has been modified.\nDo you want to save your changes?").arg(path));
    QCOMPARE(answer.icon(), QMessageBox::Warning);
    // The fetched column hides the function of the same name, so the global scope has to be named
    // to call it.
    QCOMPARE(::valueInFile(path), valueInFile);
}

void tst_VJsonDocumentFile::maybeSave_namesDocument_data()
{
    QTest::addColumn<QString>("proposedName");
    QTest::addColumn<QString>("shownName");

    // A document that was never saved has no path to show. The question then uses the proposed
    // name, or a general text if there is no proposal.
    QTest::newRow("no proposal") << QString() << "The new file";
    QTest::newRow("proposal") << "products.dat" << "products.dat";
}

void tst_VJsonDocumentFile::maybeSave_namesDocument()
{
    QFETCH(QString, proposedName);
    QFETCH(QString, shownName);

    TestDocument doc;
    doc.proposedName = proposedName;
    doc.change(1);
    CorvaneTest::ModalAnswerer answer(QMessageBox::Cancel);
    QVERIFY(!doc.maybeSave());
    QCOMPARE(answer.text(), QStringLiteral("'%1' has been modified.\nDo you want to save your changes?").arg(shownName));
    // Cancelling must not drop the mark, or the next close would lose the change without asking.
    QVERIFY(doc.isModified());
}

void tst_VJsonDocumentFile::maybeSave_saveWithoutNameCancelled_returnsFalse()
{
    TestDocument doc;
    doc.proposedName = QStringLiteral("proposed.json");
    doc.change(1);

    QString proposedInDialog;
    // Two windows appear one after the other: the question, answered with Save, and then the file
    // dialog, which is rejected. The 2 passed below matches the two answers checked afterwards.
    CorvaneTest::ModalAnswerer answer(
        [&](QWidget *modal) {
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                box->button(QMessageBox::Save)->click();
            } else if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
                // Reads the proposed name before the dialog is rejected. Only the file name is
                // kept, as the folder depends on the dialog.
                proposedInDialog = QFileInfo(dialog->selectedFiles().value(0)).fileName();
                dialog->reject();
            }
        },
        2);
    // The user chose to save but gave no name, so nothing was saved. Returning true here would let
    // the caller discard the data.
    QVERIFY(!doc.maybeSave());
    QCOMPARE(answer.answeredCount(), 2);
    QCOMPARE(answer.title(), QStringLiteral("Save JSON File File As"));
    QCOMPARE(proposedInDialog, QStringLiteral("proposed.json"));
    QVERIFY(doc.isModified());
    QVERIFY(doc.fileName().isEmpty());
}

void tst_VJsonDocumentFile::newFile_startsEmptyDocument()
{
    TestDocument doc;
    QCOMPARE(doc.openFile(writeValue(QStringLiteral("doc.json"), 1)), 1);
    doc.change(2);
    {
        CorvaneTest::ModalAnswerer answer(QMessageBox::Cancel);
        // Cancel stops newFile() before the document is touched: the value stays and
        // newJsonDocument() is not called.
        QVERIFY(!doc.newFile());
        QCOMPARE(doc.value(), 2);
        QCOMPARE(doc.newDocuments, 0);
    }
    CorvaneTest::ModalAnswerer answer(QMessageBox::Discard);
    // Discard lets it go on. The old path is cleared too, so a later save cannot overwrite the
    // former file.
    QVERIFY(doc.newFile());
    QVERIFY(doc.fileName().isEmpty());
    QCOMPARE(doc.newDocuments, 1);
    QCOMPARE(doc.data, QJsonObject({{QStringLiteral("fresh"), true}}));
    QVERIFY(!doc.isModified());
}

void tst_VJsonDocumentFile::openFile_cancelledDialog_keepsDocument()
{
    const QString path = writeValue(QStringLiteral("doc.json"), 1);
    TestDocument doc;
    QCOMPARE(doc.openFile(path), 1);

    CorvaneTest::ModalAnswerer answer(QStringLiteral("reject"));
    // Without a name the dialog asks for one. Rejecting it gives 0, the same result as a failed
    // load, and leaves the open document alone.
    QCOMPARE(doc.openFile(), 0);
    QVERIFY(answer.answered());
    QCOMPARE(answer.title(), QStringLiteral("Open JSON File"));
    QCOMPARE(doc.fileName(), path);
    QCOMPARE(doc.value(), 1);
}

void tst_VJsonDocumentFile::openFile_missingFile_isLogged()
{
    const QString path = m_dir->filePath(QStringLiteral("missing.json"));
    CorvaneTest::LogCapture log;
    TestDocument doc;
    // No ModalAnswerer is set up, as the missing file is expected to be reported through the log
    // and not in a box.
    QCOMPARE(doc.openFile(path), 0);
    QVERIFY(log.contains(Logger::Error, QStringLiteral("\"%1\" does not exist!").arg(path)));
    QVERIFY(doc.fileName().isEmpty());
}

void tst_VJsonDocumentFile::openFile_unusableFile_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("warns");

    // This one parses, but fromJsonDocument() refuses it because it is no object. The next row is
    // cut off and does not parse. Both must end in the same warning.
    QTest::newRow("array") << QByteArrayLiteral("[1, 2]") << true;
    QTest::newRow("not JSON") << QByteArrayLiteral("{\"value\": ") << true;
    // An empty file fails to load as well, but without a warning.
    QTest::newRow("empty") << QByteArray() << false;
}

void tst_VJsonDocumentFile::openFile_unusableFile()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, warns);

    const QString previous = writeValue(QStringLiteral("doc.json"), 1);
    const QString path = m_dir->writeFile(QStringLiteral("unusable.json"), contents);
    TestDocument doc;
    QCOMPARE(doc.openFile(previous), 1);

    CorvaneTest::LogCapture log;
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    QCOMPARE(doc.openFile(path), 0);
    QCOMPARE(answer.answered(), warns);
    // After the failed load the document still belongs to the former file, in name as well as in
    // contents. Otherwise a later save would write the old data into the wrong file.
    QCOMPARE(doc.fileName(), previous);
    QCOMPARE(doc.value(), 1);
    if (warns) {
        QCOMPARE(answer.title(), QStringLiteral("Load JSON File File"));
        QCOMPARE(answer.text(), QStringLiteral("Cannot read file %1:\nNot saved as a valid document.").arg(path));
        QVERIFY(log.contains(Logger::Error, QStringLiteral("Cannot read file %1.").arg(path)));
    }
}

void tst_VJsonDocumentFile::failedSave_keepsFileAndKeptDocument()
{
    // The file gets a folder of its own, so that making it unwritable does not affect the rest of
    // the test folder.
    const QString path = writeValue(QStringLiteral("locked/doc.json"), 1);
    TestDocument doc;
    QCOMPARE(doc.openFile(path), 1);
    doc.change(2);

    CorvaneTest::LogCapture log;
    CorvaneTest::ModalAnswerer answer(QMessageBox::Ok);
    {
        UnwritableFolder guard(QFileInfo(path).absolutePath());
        QVERIFY(guard.isUnwritable());
        QVERIFY(!doc.saveFile());
    }
    QCOMPARE(answer.title(), QStringLiteral("Error Saving File"));
    QVERIFY(log.contains(Logger::Trace, QStringLiteral("Writing JSON data to file done rv=false")));
    QVERIFY(!log.contains(Logger::Info, QStringLiteral("File Saved.")));
    QCOMPARE(valueInFile(path), 1);
    // A failed save must leave the change marked as unsaved, so that the user is asked again
    // before it is lost.
    QVERIFY(doc.isModified());
    QCOMPARE(doc.value(), 2);

    // The file still holds what was loaded, and so does revert.
    QVERIFY(doc.revert());
    QCOMPARE(doc.value(), 1);
}

void tst_VJsonDocumentFile::lockFileName_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("lockFileName");

    QTest::newRow("products") << "/data/corvanedat/products.dat" << "/data/corvanedat/products.lock";
    // Only the last suffix is replaced: "a.b.json" gives "a.b.lock", not "a.lock".
    QTest::newRow("two suffixes") << "/data/a.b.json" << "/data/a.b.lock";
    QTest::newRow("relative") << "sub/list.json" << "sub/list.lock";
}

void tst_VJsonDocumentFile::lockFileName()
{
    QFETCH(QString, fileName);
    QFETCH(QString, lockFileName);

    TestDocument doc;
    // The name alone is enough; neither the file nor its folder has to exist.
    doc.setFileName(fileName);
    QCOMPARE(doc.lockFileName(), lockFileName);
}

void tst_VJsonDocumentFile::lockFile_heldWhileOpen()
{
    const QString path = writeValue(QStringLiteral("doc.json"), 1);
    const QString lockName = m_dir->filePath(QStringLiteral("doc.lock"));
    TestDocument doc;
    // Set before opening, because the lock is taken as part of openFile().
    doc.setUseLockFile(true);
    CorvaneTest::LogCapture log;
    QCOMPARE(doc.openFile(path), 1);

    QCOMPARE(doc.lockFileName(), lockName);
    QVERIFY(doc.isLocked());
    QVERIFY(QFile::exists(lockName));
    QVERIFY(doc.lockInfo().startsWith(QStringLiteral("Process Id:%1 Host Name:'").arg(QCoreApplication::applicationPid())));
    QVERIFY(log.contains(Logger::Trace, QStringLiteral("Creating lock file '%1' ...").arg(lockName)));
    QVERIFY(log.contains(Logger::Trace, QStringLiteral("Lock file created. '%1'").arg(lockName)));

    // Another program cannot take it meanwhile.
    QLockFile other(lockName);
    // A timeout of 0 makes this a single attempt, so the test does not wait for a lock that cannot
    // become free.
    QVERIFY(!other.tryLock(0));

    // Closing gives up the lock and its file, but the document keeps its name.
    doc.closeFile();
    QVERIFY(!QFile::exists(lockName));
    QCOMPARE(doc.fileName(), path);
}

void tst_VJsonDocumentFile::lockHeldByAnotherProcess_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");

    // Reading without the lock still counts as a successful open, so the result is 1; Cancel
    // leaves the former document in place and gives 0.
    QTest::newRow("open read only") << "Open Read Only" << 1;
    QTest::newRow("cancel") << "Cancel" << 0;
}

void tst_VJsonDocumentFile::lockHeldByAnotherProcess()
{
    QFETCH(QString, button);
    QFETCH(int, result);

    const QString previous = writeValue(QStringLiteral("previous.json"), 1);
    const QString path = writeValue(QStringLiteral("shared.json"), 2);
    TestDocument doc;
    doc.setUseLockFile(true);
    QCOMPARE(doc.openFile(previous), 1);
    QVERIFY(QFile::exists(m_dir->filePath(QStringLiteral("previous.lock"))));

    LockHolder holder;
    // The helper must own the lock before openFile() tries for it, or the document would simply
    // get it.
    QVERIFY(holder.start(m_dir->filePath(QStringLiteral("shared.lock"))));

    QStringList buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    CorvaneTest::ModalAnswerer answer([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        // Labels and default button are collected while the box exists and checked after
        // openFile() has returned.
        buttons = buttonTexts(box);
        defaultButton = box->standardButton(box->defaultButton());
        clickButton(box, button);
    });
    CorvaneTest::LogCapture log;
    QCOMPARE(doc.openFile(path), result);

    // The text names the owner as recorded for the lock: the helper's process id, this machine and
    // the helper's program name.
    const QString message = QStringLiteral("Error:Lock Failed (File Open by another user?) Process Id:%1 "
                                           "Host Name:'%2' Application Name:'corvane_lockholder'")
                                .arg(holder.pid())
                                .arg(QSysInfo::machineHostName());
    QCOMPARE(answer.answeredCount(), 1);
    QCOMPARE(answer.title(), QStringLiteral("File Locked"));
    QCOMPARE(answer.icon(), QMessageBox::Question);
    QCOMPARE(answer.text(), QStringLiteral("Unable to lock file '%1'\n\n%2").arg(path, message));
    QCOMPARE(answer.informativeText(), QStringLiteral("Do you want to Retry getting a lock on the file?"));
    QCOMPARE(buttons.size(), 3);
    QVERIFY(buttons.contains(QStringLiteral("Retry")));
    QVERIFY(buttons.contains(QStringLiteral("Open Read Only")));
    QVERIFY(buttons.contains(QStringLiteral("Cancel")));
    // Retry is the default, so pressing Enter by habit neither gives up nor opens the file without
    // a lock.
    QCOMPARE(defaultButton, QMessageBox::Retry);
    QVERIFY(log.contains(Logger::Error, message));

    // Asking for the new lock gave up the one held before.
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("previous.lock"))));
    QVERIFY(doc.isLocked());
    QCOMPARE(doc.lockInfo(), QStringLiteral("Lock information not available"));
    // Cancelling keeps the former name and value, even though the former lock has already been
    // released.
    QCOMPARE(doc.fileName(), result ? path : previous);
    QCOMPARE(doc.value(), result ? 2 : 1);
}

void tst_VJsonDocumentFile::readOnlyDocument_cannotSaveWhileOtherHoldsLock()
{
    const QString path = writeValue(QStringLiteral("shared.json"), 2);
    LockHolder holder;
    QVERIFY(holder.start(m_dir->filePath(QStringLiteral("shared.lock"))));
    TestDocument doc;
    doc.setUseLockFile(true);
    {
        // Here the answer is given as the label of the button, since this one is not a standard
        // button.
        CorvaneTest::ModalAnswerer answer(QStringLiteral("Open Read Only"));
        QCOMPARE(doc.openFile(path), 1);
    }
    // Reading without the lock does not block changes in memory; it is the save that has to be
    // refused.
    doc.change(3);
    QVERIFY(doc.isModified());

    QStringList buttons;
    CorvaneTest::ModalAnswerer answer([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        buttons = buttonTexts(box);
        clickButton(box, QStringLiteral("Cancel"));
    });
    // Saving asks for the lock again. The helper still holds it, so the question returns and
    // Cancel makes the save fail.
    QVERIFY(!doc.saveFile());
    QCOMPARE(answer.answeredCount(), 1);
    // While saving there is no read-only way out, so only Retry and Cancel are left.
    QCOMPARE(buttons.size(), 2);
    QVERIFY(!buttons.contains(QStringLiteral("Open Read Only")));
    // The file of the lock's owner is untouched, and the change is still there for a later
    // attempt.
    QCOMPARE(valueInFile(path), 2);
    QVERIFY(doc.isModified());
}

void tst_VJsonDocumentFile::retryAfterOtherProcessEnds_takesLock()
{
    const QString path = writeValue(QStringLiteral("shared.json"), 2);
    const QString lockName = m_dir->filePath(QStringLiteral("shared.lock"));
    LockHolder holder;
    QVERIFY(holder.start(lockName));

    TestDocument doc;
    doc.setUseLockFile(true);
    // The other program dies without releasing its lock while the question is open.
    CorvaneTest::ModalAnswerer answer([&](QWidget *modal) {
        // The order matters: the helper must be dead before Retry is clicked. The abandoned lock
        // file then names a process that no longer runs, which QLockFile treats as stale and
        // replaces.
        holder.kill();
        clickButton(qobject_cast<QMessageBox *>(modal), QStringLiteral("Retry"));
    });
    QCOMPARE(doc.openFile(path), 1);
    // One question is enough, so the retry got the lock at its first attempt.
    QCOMPARE(answer.answeredCount(), 1);
    QVERIFY(doc.isLocked());
    // The lock information now names this process, which shows that the lock was really taken over
    // and not just ignored.
    QVERIFY(doc.lockInfo().startsWith(QStringLiteral("Process Id:%1 ").arg(QCoreApplication::applicationPid())));
    QCOMPARE(doc.value(), 2);
}

// TestDocument and the test class declare Q_OBJECT in a .cpp file, so the generated moc code is
// included below, where both classes are already complete.
CORVANE_TEST_MAIN(tst_VJsonDocumentFile)

#include "tst_vjsondocumentfile.moc"
