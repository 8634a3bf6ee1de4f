/*
 * Checks the file chooser and its audio variant: how the buttons follow the file name, what the
 * dialog is asked to offer, and what a drop changes. init() puts a chooser on a visible form, and
 * a test then sets names from code, clicks buttons or sends drag events to it. The file dialog is
 * modal, so a ModalAnswerer is set up before the click that opens it, with pickInDialog() noting
 * its settings and then picking or cancelling. Names set from code are silent, while picking,
 * clearing and dropping a file emit valueChanged.
 */
#ifndef Q_MOC_RUN
#include "cvnaudiofilechooser.h"
#include "cvnfilechooser.h"
#include "modalanswerer.h"
#include "reporttext.h"
#include "testmain.h"
#include "wavimage.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <QVBoxLayout>
#endif

namespace {

// The tooltip is the handle by which the tests find a button, so a change of its wording has to be
// made here too. Returns null when no button below the chooser has exactly this tip.
QPushButton *buttonWithTip(const QWidget *chooser, const QString &tip)
{
    const auto buttons = chooser->findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        if (button->toolTip() == tip)
            return button;
    }
    return nullptr;
}

// Works for the audio chooser as well, which carries the same tip on its open button.
QPushButton *openButton(const QWidget *chooser)
{
    return buttonWithTip(chooser, QStringLiteral("Click to select a message."));
}

QPushButton *clearButton(const QWidget *chooser)
{
    return buttonWithTip(chooser, QStringLiteral("Click to clear this message."));
}

// Holds copies of the dialog's settings, so that a test can check them after the dialog has closed
// and the click has returned.
struct SeenDialog
{
    QString title;
    QString directory;
    QStringList filters;
    // The defaults differ from what the tests expect (ExistingFile, AcceptSave, true), so a check
    // cannot pass on a value that was never filled in.
    QFileDialog::FileMode fileMode = QFileDialog::AnyFile;
    QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
    bool dirsOnly = false;
};

// Notes what the file dialog offers, then picks the path (or cancels for a null path).
std::function<void(QWidget *)> pickInDialog(const QString &path, SeenDialog *seen)
{
    // The struct is held by pointer and must outlive the answerer. The settings are read before
    // the dialog is answered, as either answer closes it.
    return [path, seen](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        // Inside the lambda a failed check returns from the lambda, so a modal widget of another
        // kind is not touched further.
        QVERIFY(dialog);
        seen->title = dialog->windowTitle();
        seen->directory = dialog->directory().absolutePath();
        seen->filters = dialog->nameFilters();
        seen->fileMode = dialog->fileMode();
        seen->acceptMode = dialog->acceptMode();
        seen->dirsOnly = dialog->testOption(QFileDialog::ShowDirsOnly);
        // The return keeps a cancelled dialog from being given a path as well.
        if (path.isNull()) {
            static_cast<QDialog *>(dialog)->reject();
            return;
        }
        CorvaneTest::chooseInFileDialog(dialog, path);
    };
}

} // namespace

// Tests share one temporary folder but get a new form and chooser each time. As in any QtTest
// class, a slot ending in _data supplies the rows for its namesake.
class tst_CvnFileChoosers : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void newChooser_buttons();
    void setFileName_setsButtonsSilently_data();
    void setFileName_setsButtonsSilently();
    void clearButton_clearsAndReports();
    void clearFileName_reportsAlsoWhenEmpty();
    void output_data();
    void output();
    void openButton_selectFile_reportsChosenFile();
    void openButton_cancelled_changesNothing();
    void openButton_startsAtCurrentFileOrStartFolder();
    void openButton_openDirectory_offersFoldersOnly();
    void openButton_saveFile_acceptsNewName();
    void extraButton_reportsRow();
    void drop_localFile_setsNameAndReports();
    void drop_withoutLocalFile_changesNothing_data();
    void drop_withoutLocalFile_changesNothing();
    void audioChooser_filterAndButtons();
    void audioChooser_buttonsFollowName();
    void audioChooser_buttonSignals();
    void icons_load_data();
    void icons_load();

private:
    QString makeFile(const QString &name) const;

    QWidget *m_form = nullptr;
    CvnFileChooser *m_chooser = nullptr;
    // Lives as long as the test object, so files made by one test are still there for the next.
    // That is why the tests use different names in it. The folder is removed with the object.
    QTemporaryDir m_dir;
};

// The form is shown because isVisible() is true for a child only while its parents are visible,
// and several tests check which buttons are on show.
void tst_CvnFileChoosers::init()
{
    m_form = new QWidget;
    auto *layout = new QVBoxLayout(m_form);
    m_chooser = new CvnFileChooser(QStringLiteral("file"), 15, m_form);
    layout->addWidget(m_chooser);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form));
}

void tst_CvnFileChoosers::cleanup()
{
    // The chooser is a child of the form and goes with it, as do the audio choosers that tests add
    // to the form.
    delete m_form;
    m_form = nullptr;
}

// Writes a small WAV image and returns its full path. A folder within the name must exist already,
// as opening a file does not create one. On failure the result is null, which pickInDialog() would
// take as a request to cancel.
QString tst_CvnFileChoosers::makeFile(const QString &name) const
{
    const QString path = QDir(m_dir.path()).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(CorvaneTest::wavImage("sound"));
    return path;
}

void tst_CvnFileChoosers::newChooser_buttons()
{
    // With no name set there is nothing to clear, so the clear button starts disabled while the
    // open button is ready for use.
    QVERIFY(openButton(m_chooser));
    QVERIFY(openButton(m_chooser)->text().isEmpty());
    QVERIFY(openButton(m_chooser)->isEnabled());
    QVERIFY(!clearButton(m_chooser)->isEnabled());
    QVERIFY(!m_chooser->extraButton->isVisible());
    QCOMPARE(m_chooser->mode, CvnFileChooser::SelectFile);
    QVERIFY(m_chooser->filter.isEmpty());
    QVERIFY(m_chooser->startFolder.isNull());
    auto *field = m_chooser->findChild<QLineEdit *>();
    // The field cannot be typed in, yet it takes the keyboard focus on behalf of the chooser.
    QVERIFY(field->isReadOnly());
    QCOMPARE(m_chooser->focusProxy(), field);
    QVERIFY(m_chooser->acceptDrops());
    QVERIFY(!m_chooser->findChild<QLabel *>(QStringLiteral("valuelabel"))->isVisible());
    // The setters and the public members are two ways to the same settings. Other tests assign the
    // members directly.
    m_chooser->setFilter(QStringLiteral("Text (*.txt)"));
    m_chooser->setMode(CvnFileChooser::SaveFile);
    QCOMPARE(m_chooser->filter, QStringLiteral("Text (*.txt)"));
    QCOMPARE(m_chooser->mode, CvnFileChooser::SaveFile);
}

void tst_CvnFileChoosers::setFileName_setsButtonsSilently_data()
{
    QTest::addColumn<bool>("showExtra");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("clearEnabled");
    QTest::addColumn<bool>("extraShown");

    QTest::newRow("name") << false << "/tmp/a.wav" << true << false;
    QTest::newRow("empty") << false << "" << false << false;
    // The extra button needs both the flag and a name: the flag alone, as in the last row, leaves
    // it hidden. The clear button depends on the name only.
    QTest::newRow("name, extra button") << true << "/tmp/a.wav" << true << true;
    QTest::newRow("empty, extra button") << true << "" << false << false;
}

void tst_CvnFileChoosers::setFileName_setsButtonsSilently()
{
    QFETCH(bool, showExtra);
    QFETCH(QString, name);
    QFETCH(bool, clearEnabled);
    QFETCH(bool, extraShown);
    // Set before the names, so that the setFileName() calls below already work with it.
    m_chooser->showExtraButton = showExtra;
    QSignalSpy spy(m_chooser, &CvnWidget::valueChanged);
    // A first name makes the empty rows a real change from a name to none, instead of an empty
    // name set on an empty chooser.
    m_chooser->setFileName(QStringLiteral("/tmp/other.wav"));
    m_chooser->setFileName(name);
    QCOMPARE(m_chooser->fileName(), name);
    QCOMPARE(clearButton(m_chooser)->isEnabled(), clearEnabled);
    QCOMPARE(m_chooser->extraButton->isVisible(), extraShown);
    QCOMPARE(spy.count(), 0);
}

void tst_CvnFileChoosers::clearButton_clearsAndReports()
{
    m_chooser->setFileName(QStringLiteral("/tmp/a.wav"));
    QSignalSpy spy(m_chooser, &CvnWidget::valueChanged);
    QTest::mouseClick(clearButton(m_chooser), Qt::LeftButton);
    QCOMPARE(m_chooser->fileName(), QString());
    QVERIFY(!clearButton(m_chooser)->isEnabled());
    QCOMPARE(spy.count(), 1);
    // The signal carries the number that init() passed to the constructor.
    QCOMPARE(spy.at(0).at(0).toInt(), 15);
}

// Clearing is reported even if there was no name to clear, in contrast to setFileName(), which is
// silent.
void tst_CvnFileChoosers::clearFileName_reportsAlsoWhenEmpty()
{
    QSignalSpy spy(m_chooser, &CvnWidget::valueChanged);
    m_chooser->clearFileName();
    QCOMPARE(spy.count(), 1);
}

void tst_CvnFileChoosers::output_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    // An empty name is written out as words, so the report has no blank entry.
    QTest::newRow("empty") << "" << "Not Assigned";
    QTest::newRow("name") << "/data/alert1.wav" << "/data/alert1.wav";
}

void tst_CvnFileChoosers::output()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    m_chooser->setFileName(name);
    QCOMPARE(reportText(*m_chooser), text);
    // The audio chooser has to report the same text. It needs no form, as nothing here depends on
    // being visible.
    CvnAudioFileChooser audio(QStringLiteral("audio"), 1);
    audio.setFileName(name);
    QCOMPARE(reportText(audio), text);
}

void tst_CvnFileChoosers::openButton_selectFile_reportsChosenFile()
{
    const QString wav = makeFile(QStringLiteral("alert.wav"));
    m_chooser->filter = QStringLiteral("WAV Files (*.wav)");
    m_chooser->startFolder = m_dir.path();
    QSignalSpy spy(m_chooser, &CvnWidget::valueChanged);
    SeenDialog seen;
    // Made before the click, because the click does not return until the dialog has been answered.
    CorvaneTest::ModalAnswerer answer(pickInDialog(wav, &seen));
    QTest::mouseClick(openButton(m_chooser), Qt::LeftButton);
    QVERIFY(answer.answered());
    QCOMPARE(seen.title, QStringLiteral("Select File"));
    // This mode accepts existing files only, which is why the test has to create one first.
    QCOMPARE(seen.fileMode, QFileDialog::ExistingFile);
    QCOMPARE(seen.filters, QStringList({QStringLiteral("WAV Files (*.wav)")}));
    QCOMPARE(m_chooser->fileName(), wav);
    QVERIFY(clearButton(m_chooser)->isEnabled());
    QCOMPARE(spy.count(), 1);
}

void tst_CvnFileChoosers::openButton_cancelled_changesNothing()
{
    m_chooser->setFileName(QStringLiteral("/tmp/keep.wav"));
    QSignalSpy spy(m_chooser, &CvnWidget::valueChanged);
    SeenDialog seen;
    CorvaneTest::ModalAnswerer answer(pickInDialog(QString(), &seen));
    QTest::mouseClick(openButton(m_chooser), Qt::LeftButton);
    QVERIFY(answer.answered());
    // Cancelling must not be taken for an empty choice: the old name stays and nothing is
    // reported.
    QCOMPARE(m_chooser->fileName(), QStringLiteral("/tmp/keep.wav"));
    QCOMPARE(spy.count(), 0);
}

// With no name set, the dialog opens in the start folder. Once a file is set, the folder of that
// file wins over it.
void tst_CvnFileChoosers::openButton_startsAtCurrentFileOrStartFolder()
{
    QDir(m_dir.path()).mkdir(QStringLiteral("start"));
    QDir(m_dir.path()).mkdir(QStringLiteral("current"));
    const QString start = QDir(m_dir.path()).filePath(QStringLiteral("start"));
    // Relies on the "current" folder made just above.
    const QString current = makeFile(QStringLiteral("current/a.wav"));
    m_chooser->startFolder = start;
    SeenDialog seen;
    {
        // The block ends this answerer before the next one is made, so one dialog never has two of
        // them waiting.
        CorvaneTest::ModalAnswerer answer(pickInDialog(QString(), &seen));
        QTest::mouseClick(openButton(m_chooser), Qt::LeftButton);
        QVERIFY(answer.answered());
    }
    QCOMPARE(seen.directory, QDir(start).absolutePath());
    m_chooser->setFileName(current);
    {
        CorvaneTest::ModalAnswerer answer(pickInDialog(QString(), &seen));
        QTest::mouseClick(openButton(m_chooser), Qt::LeftButton);
        QVERIFY(answer.answered());
    }
    // The second dialog has overwritten what the first one left in the struct, so this is the
    // folder of a.wav and not the start folder.
    QCOMPARE(seen.directory, QFileInfo(current).absolutePath());
}

void tst_CvnFileChoosers::openButton_openDirectory_offersFoldersOnly()
{
    QDir(m_dir.path()).mkdir(QStringLiteral("messages"));
    const QString folder = QDir(m_dir.path()).filePath(QStringLiteral("messages"));
    m_chooser->mode = CvnFileChooser::OpenDirectory;
    m_chooser->startFolder = m_dir.path();
    QSignalSpy spy(m_chooser, &CvnWidget::valueChanged);
    SeenDialog seen;
    CorvaneTest::ModalAnswerer answer(pickInDialog(folder, &seen));
    QTest::mouseClick(openButton(m_chooser), Qt::LeftButton);
    QVERIFY(answer.answered());
    QCOMPARE(seen.title, QStringLiteral("Open Directory"));
    // Folders only: the dialog lists no files.
    QVERIFY(seen.dirsOnly);
    // Both sides go through QDir, so a difference such as a trailing slash does not matter.
    QCOMPARE(QDir(m_chooser->fileName()).absolutePath(), QDir(folder).absolutePath());
    QCOMPARE(spy.count(), 1);
}

void tst_CvnFileChoosers::openButton_saveFile_acceptsNewName()
{
    const QString target = QDir(m_dir.path()).filePath(QStringLiteral("new-report.html"));
    // The point of the test is a name without a file behind it, which the select mode would not
    // take.
    QVERIFY(!QFile::exists(target));
    m_chooser->mode = CvnFileChooser::SaveFile;
    m_chooser->startFolder = m_dir.path();
    m_chooser->filter = QStringLiteral("HTML Files (*.html)");
    QSignalSpy spy(m_chooser, &CvnWidget::valueChanged);
    SeenDialog seen;
    CorvaneTest::ModalAnswerer answer(pickInDialog(target, &seen));
    QTest::mouseClick(openButton(m_chooser), Qt::LeftButton);
    QVERIFY(answer.answered());
    QCOMPARE(seen.title, QStringLiteral("Save File"));
    // An accept mode of AcceptSave is what lets the dialog return a file that does not exist yet.
    QCOMPARE(seen.acceptMode, QFileDialog::AcceptSave);
    QCOMPARE(m_chooser->fileName(), target);
    QCOMPARE(spy.count(), 1);
}

void tst_CvnFileChoosers::extraButton_reportsRow()
{
    // The button appears with the next setFileName(), as the flag needs a name beside it.
    m_chooser->showExtraButton = true;
    m_chooser->setFileName(QStringLiteral("/tmp/a.wav"));
    QTRY_VERIFY(m_chooser->extraButton->isVisible());
    QSignalSpy extra(m_chooser, &CvnFileChooser::extraButtonClicked);
    QSignalSpy changed(m_chooser, &CvnWidget::valueChanged);
    QTest::mouseClick(m_chooser->extraButton, Qt::LeftButton);
    QCOMPARE(extra.count(), 1);
    QCOMPARE(extra.at(0).at(0).toInt(), 15);
    // The extra button announces itself through its own signal and does not count as a change of
    // the file name.
    QCOMPARE(changed.count(), 0);
}

void tst_CvnFileChoosers::drop_localFile_setsNameAndReports()
{
    const QString wav = makeFile(QStringLiteral("dropped.wav"));
    QMimeData data;
    // Two files are dropped to show that the first one is taken and the other is left out.
    data.setUrls({QUrl::fromLocalFile(wav), QUrl::fromLocalFile(QStringLiteral("/tmp/second.wav"))});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_chooser, &enter);
    // A drag has to be accepted on entering, or Qt would not deliver the drop to the widget in
    // real use. Here both events are sent by hand.
    QVERIFY(enter.isAccepted());
    QSignalSpy spy(m_chooser, &CvnWidget::valueChanged);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_chooser, &drop);
    QCOMPARE(m_chooser->fileName(), wav);
    QCOMPARE(spy.count(), 1);
}

void tst_CvnFileChoosers::drop_withoutLocalFile_changesNothing_data()
{
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<bool>("enterAccepted");
    // Plain text is refused as soon as it enters, even if it reads like a path.
    QTest::newRow("text only") << QList<QUrl>() << false;
    // On entering, the presence of a URL is enough. That it is not a local file matters at the
    // drop, which then leaves the name alone.
    QTest::newRow("web address") << QList<QUrl>{QUrl(QStringLiteral("https://example.com/a.wav"))} << true;
}

void tst_CvnFileChoosers::drop_withoutLocalFile_changesNothing()
{
    QFETCH(QList<QUrl>, urls);
    QFETCH(bool, enterAccepted);
    m_chooser->setFileName(QStringLiteral("/tmp/keep.wav"));
    QMimeData data;
    data.setText(QStringLiteral("/tmp/text.wav"));
    // Without this test the text row would also carry a URL list, if an empty one.
    if (!urls.isEmpty())
        data.setUrls(urls);
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Starts the event off as refused, so an accepted state afterwards can only come from the
    // chooser.
    enter.ignore();
    QApplication::sendEvent(m_chooser, &enter);
    QCOMPARE(enter.isAccepted(), enterAccepted);
    QSignalSpy spy(m_chooser, &CvnWidget::valueChanged);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_chooser, &drop);
    QCOMPARE(m_chooser->fileName(), QStringLiteral("/tmp/keep.wav"));
    QCOMPARE(spy.count(), 0);
}

void tst_CvnFileChoosers::audioChooser_filterAndButtons()
{
    auto *audio = new CvnAudioFileChooser(QStringLiteral("audio"), 16, m_form);
    m_form->layout()->addWidget(audio);
    // A widget added to the layout of a visible form is shown from the event loop, so this has to
    // wait instead of checking at once.
    QTRY_VERIFY(audio->isVisible());
    QCOMPARE(audio->filter, QStringLiteral("WAV Files (*.wav)"));
    QCOMPARE(audio->playButton->toolTip(), QStringLiteral("Click to play this message."));
    QCOMPARE(audio->uploadButton->toolTip(),
             QStringLiteral("Click to Upload this message to the connected Product."));
    QCOMPARE(audio->downloadButton->toolTip(),
             QStringLiteral("Click to Download this message from the connected Product."));
    QVERIFY(audio->playButton->text().isEmpty());
    QVERIFY(audio->playButton->isVisible());
    // Upload and download start hidden, so a user of this class has to show them where they apply.
    QVERIFY(!audio->uploadButton->isVisible());
    QVERIFY(!audio->downloadButton->isVisible());
    QVERIFY(!clearButton(audio)->isEnabled());
    // Until the first name comes, play is enabled.
    QVERIFY(audio->playButton->isEnabled());

    const QString wav = makeFile(QStringLiteral("message.wav"));
    SeenDialog seen;
    // The audio chooser inherits the file dialog and hands it the WAV filter without being told
    // to.
    CorvaneTest::ModalAnswerer answer(pickInDialog(wav, &seen));
    QTest::mouseClick(openButton(audio), Qt::LeftButton);
    QVERIFY(answer.answered());
    QCOMPARE(seen.filters, QStringList({QStringLiteral("WAV Files (*.wav)")}));
    QCOMPARE(audio->fileName(), wav);
    QVERIFY(audio->playButton->isEnabled());
}

void tst_CvnFileChoosers::audioChooser_buttonsFollowName()
{
    CvnAudioFileChooser audio(QStringLiteral("audio"), 16);
    QSignalSpy spy(&audio, &CvnWidget::valueChanged);
    // The play button starts enabled, so even an empty name on an empty chooser must be applied
    // and not skipped as no change.
    audio.setFileName(QString());
    for (QPushButton *button : {audio.playButton, audio.uploadButton, audio.downloadButton})
        QVERIFY(!button->isEnabled());
    audio.setFileName(QStringLiteral("/tmp/m.wav"));
    for (QPushButton *button : {audio.playButton, audio.uploadButton, audio.downloadButton})
        QVERIFY(button->isEnabled());
    // The enabled state can be checked without a form, as it does not depend on the widget being
    // shown.
    QVERIFY(clearButton(&audio)->isEnabled());
    QCOMPARE(spy.count(), 0);
}

void tst_CvnFileChoosers::audioChooser_buttonSignals()
{
    auto *audio = new CvnAudioFileChooser(QStringLiteral("audio"), 16, m_form);
    m_form->layout()->addWidget(audio);
    audio->setFileName(QStringLiteral("/tmp/m.wav"));
    // Both buttons are hidden by default and have to be on show before they can be clicked.
    audio->uploadButton->show();
    audio->downloadButton->show();
    QTRY_VERIFY(audio->downloadButton->isVisible());
    QSignalSpy play(audio, &CvnAudioFileChooser::playButtonClicked);
    QSignalSpy upload(audio, &CvnAudioFileChooser::uploadButtonClicked);
    QSignalSpy download(audio, &CvnAudioFileChooser::downloadButtonClicked);
    QSignalSpy changed(audio, &CvnWidget::valueChanged);
    QTest::mouseClick(audio->playButton, Qt::LeftButton);
    QTest::mouseClick(audio->uploadButton, Qt::LeftButton);
    // The second click gives upload a count of its own (2 against 1 and 1), so signals wired to
    // the wrong button would show.
    QTest::mouseClick(audio->uploadButton, Qt::LeftButton);
    QTest::mouseClick(audio->downloadButton, Qt::LeftButton);
    QCOMPARE(play.count(), 1);
    QCOMPARE(play.at(0).at(0).toInt(), 16);
    QCOMPARE(upload.count(), 2);
    QCOMPARE(download.count(), 1);
    // Playing, uploading and downloading leave the name as it is, so none of them may report a
    // change.
    QCOMPARE(changed.count(), 0);
}

void tst_CvnFileChoosers::icons_load_data()
{
    QTest::addColumn<QString>("path");
    // The paths name resources built into the program, so they do not depend on the working
    // directory. The path doubles as the row name and shows which icon failed.
    for (const char *path : {":images/open", ":images/clear", ":images/play", ":icons/arrowup", ":icons/arrowdown"})
        QTest::newRow(path) << QString::fromLatin1(path);
}

void tst_CvnFileChoosers::icons_load()
{
    QFETCH(QString, path);
    // A pixmap is null when its resource is absent or cannot be read as an image, which otherwise
    // would show only as a button without an icon.
    QVERIFY2(!QPixmap(path).isNull(), qPrintable(path));
}

// As the class with Q_OBJECT is declared in this source file, its moc output is included at the
// end, where the class is already known.
CORVANE_TEST_MAIN(tst_CvnFileChoosers)
#include "tst_cvnfilechoosers.moc"
