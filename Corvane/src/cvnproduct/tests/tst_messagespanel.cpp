/*
 * Drives the messages panel and the alerts panel through their real widgets: a test builds a panel
 * on the product's widgets, calls its init(), clicks buttons and then compares labels, stored
 * settings, player state and the bytes handed to a fake audio output. Sound files are written to a
 * scratch folder and picked through the file dialog, so choosing, loading and playing run as one
 * path. The test object's own init() must come first, since it clears the settings, installs the
 * fake output and creates the product the panels use. Panels are locals, so they are gone before
 * cleanup() deletes that product.
 */
#ifndef Q_MOC_RUN
#include "alertsrecordwidget.h"
#include "cvnmodel.h"
#include "cvnoptions.h"
#include "logcapture.h"
#include "modalanswerer.h"
#include "scrollablegroupbox.h"
#include "testmain.h"
#include "testmessagespanels.h"
#include "testproduct.h"
#include "vcore.h"
#include "vsettings.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>

#include <memory>
#endif

using CorvaneTest::ModalAnswerer;
using namespace PanelTest;

namespace {

// Looks among direct children only, so a label with the same name deeper in the group's contents
// can't be taken for the title. A missing label gives an empty string, which fails the caller's
// comparison instead of crashing. The box itself must exist, so call this after the panel's
// init().
QString groupTitle(const ScrollableGroupBox *box)
{
    const auto *label = box->findChild<QLabel *>(QStringLiteral("titleLabel"), Qt::FindDirectChildrenOnly);
    return label ? label->text() : QString();
}

// QIcon has no equality operator, so icons are compared by their rendered pixels. Both sides must
// go through here to get the same size.
QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(16, 16).toImage();
}

} // namespace

// Qt Test runs the private slots as tests in the order declared, with init() and cleanup() around
// each one and around each data row. Tests share only m_product, the global options and the
// settings store.
class tst_MessagesPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void panelWithoutRows_showsBaseGroupsAndNote();
    void layout_marksRowsByModelRowAndHidesMessageButtons();
    void noteLink_reachesPanelSignal();
    void chooseAndPlay_playsFileAndButtonFollowsPlayer();
    void playWhilePlaying_stopsAndStartsNothing();
    // Qt Test pairs this with the slot of the same name without _data and runs that slot once for
    // each row.
    void playbackErrors_showWarnings_data();
    void playbackErrors_showWarnings();
    void messageFolder_savedAndUsedAsStartFolder();

    void alerts_layoutAndTotalTimeTexts();
    void alerts_delaySettingsWrittenAtOnceAndReadOnShow();
    void alerts_withoutDuration_runEndsWithNothingToDo();

private:
    void chooseFile(CvnAudioFileChooser *chooser, const QString &fileName);
    QString writeWav(const QString &name, int samples);

    // Owned here: created in init(), deleted in cleanup(). A test may replace it midway, as long
    // as no panel still uses the old one.
    TestProduct *m_product = nullptr;
};

// Runs once, ahead of the first init(), which already dereferences g_cvnOptions.
void tst_MessagesPanel::initTestCase()
{
    TestProduct::registerClass();
    g_cvnOptions = new CvnOptions(QStringList(), this);
}

void tst_MessagesPanel::init()
{
    g_cvnOptions->setShowMessages(true);
    g_cvnOptions->setSoxLibraryEnabled(false);
    QDir(VCore::programFolder()).mkpath(QStringLiteral("tmp"));
    QDir(VCore::programFolder()).mkpath(QStringLiteral("wavs"));
    // Tests count on defaults, such as the "alerts" start folder and a delay of 0, so stored
    // values must go before a panel is built.
    VSettings::settings()->clear();
    // Tests read what was played from outputs(), so the factory has to be in place before they
    // build a panel.
    installFakeOutput();
    m_product = static_cast<TestProduct *>(TestProduct().create());
}

// Also runs after a failed test, so the product and the output factory never carry over to the
// next one.
void tst_MessagesPanel::cleanup()
{
    delete m_product;
    m_product = nullptr;
    AudioPlayer::setOutputFactory({});
}

// Writes a file into the wavs folder made by init() and returns its full path, or an empty string
// if it can't be opened. A negative sample count writes plain text instead of sound; 0 still goes
// through pcmWav().
QString tst_MessagesPanel::writeWav(const QString &name, int samples)
{
    const QString path = VCore::programPath(QStringLiteral("wavs/") + name);
    // The local QFile closes, and so flushes, on return; the caller can have the file read at
    // once.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(samples >= 0 ? pcmWav(samples) : QByteArray("not a sound file"));
    return path;
}

// Picks a file the way a user does, through the chooser's button and the file dialog. A failing
// check in here leaves only this helper, not the calling test.
void tst_MessagesPanel::chooseFile(CvnAudioFileChooser *chooser, const QString &fileName)
{
    // Has to exist before the click: the modal dialog holds up the click until it is closed, so
    // nothing after it could give the answer.
    ModalAnswerer answer([fileName](QWidget *modal) {
        CorvaneTest::chooseInFileDialog(qobject_cast<QFileDialog *>(modal), fileName);
    });
    QPushButton *open = buttonWithTip(chooser, QStringLiteral("Click to select a message."));
    QVERIFY(open);
    QTest::mouseClick(open, Qt::LeftButton);
    // Proves that a dialog did appear; a click that opened nothing would otherwise pass unnoticed.
    QVERIFY(answer.answered());
}

// Uses the base class directly, so the values checked are its own defaults, without the rows that
// the test subclass adds.
void tst_MessagesPanel::panelWithoutRows_showsBaseGroupsAndNote()
{
    MessagesPanel panel(m_product->widgets);
    QCOMPARE(panel.objectName(), QStringLiteral("MessagesPanel"));
    QCOMPARE(panel.title, QStringLiteral("Messages"));
    QCOMPARE(panel.iconName, QStringLiteral(":icons/messages"));
    // The constructor sets only names, title and icon here; the groups appear with init().
    QVERIFY(!panel.audioFilesGroup);
    panel.init();

    QCOMPARE(panel.titleLabel->text(), QStringLiteral("TEST-001 Messages"));
    QCOMPARE(groupTitle(panel.audioFilesGroup), QStringLiteral("Audio Files"));
    QCOMPARE(groupTitle(panel.phones1Group), QStringLiteral("Phones 1 Message Levels"));
    QCOMPARE(groupTitle(panel.phones2Group), QStringLiteral("Phones 2 Message Levels"));
    QCOMPARE(panel.mainLayout->indexOf(panel.titleLabel), 0);
    QCOMPARE(panel.mainLayout->indexOf(panel.audioFilesGroup), 1);
    QCOMPARE(panel.mainLayout->indexOf(panel.phones1Group), 2);
    QCOMPARE(panel.mainLayout->indexOf(panel.phones2Group), 3);
    for (const char *name : {"ratedlevelLabel1", "ratedlevelLabel2"}) {
        auto *label = panel.findChild<QLabel *>(QLatin1String(name));
        QVERIFY2(label, name);
        QCOMPARE(label->text(), QStringLiteral("0dB = Rated Phones Output"));
    }
    // The labels were found by name anywhere in the panel, so their place in the right group needs
    // its own check.
    QVERIFY(panel.phones1Group->isAncestorOf(panel.findChild<QLabel *>(QStringLiteral("ratedlevelLabel1"))));
    QVERIFY(panel.phones2Group->isAncestorOf(panel.findChild<QLabel *>(QStringLiteral("ratedlevelLabel2"))));
    QVERIFY(panel.phones1Group->isAncestorOf(panel.noteLabel));
    QCOMPARE(panel.noteLabel->objectName(), QStringLiteral("noteLabel"));
    // The base class fills the link with these reminder texts; noteLink_reachesPanelSignal() shows
    // the same note with a real panel name and description.
    QCOMPARE(panel.noteLabel->text(),
             QStringLiteral("<b>Note:</b> The inputs are configured on the "
                            "<a href='gotoPanel?Panel name not set in pinConfigPanelName()'>"
                            "Panel description not set in pinConfigPanelDescription()</a> page."));
    QVERIFY(panel.widgets().isEmpty());
    // A row that has no chooser gives a null wave object.
    QCOMPARE(panel.wavObjectForRow(FirstAudioRow), nullptr);
}

void tst_MessagesPanel::layout_marksRowsByModelRowAndHidesMessageButtons()
{
    TestMessagesPanel panel(m_product->widgets);
    panel.init();
    panel.show();
    // isVisible() is true only when the parents are shown too, so the button checks below need the
    // window on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&panel));

    // The flag follows the model row, not the position: position 0 expects false and position 1
    // true, while row 36 is even and row 37 is not.
    const QList<bool> even{false, true, false};
    for (int position = 0; position < AudioRows.size(); ++position) {
        CvnAudioFileChooser *chooser = panel.chooser(position);
        QVERIFY(panel.audioFilesGroup->isAncestorOf(chooser));
        QCOMPARE(chooser->evenrow(), even.at(position));
        QCOMPARE(chooser->startFolder, VCore::programPath(QStringLiteral("alerts")));
        QCOMPARE(chooser->findChild<QLabel *>(QStringLiteral("namelabel"))->width(), 100);
        QVERIFY(!chooser->uploadButton->isVisible());
        QVERIFY(!chooser->downloadButton->isVisible());
        QVERIFY(chooser->playButton->isVisible());
        // wavObjectForRow() takes a model row, whereas chooser() and waves go by position; the two
        // must lead to the same object.
        QCOMPARE(panel.wavObjectForRow(AudioRows.at(position)), panel.waves.at(position));
    }
    QVERIFY(panel.phones1Group->isAncestorOf(panel.widget(36)));
    QVERIFY(panel.widget(36)->evenrow());
    QVERIFY(!panel.widget(37)->evenrow());
    QVERIFY(panel.phones2Group->isAncestorOf(panel.widget(38)));
    // The rows appear in the report through their group boxes.
    QCOMPARE(panel.widgets().size(), AudioRows.size() + Phones1Rows.size() + Phones2Rows.size());
}

void tst_MessagesPanel::noteLink_reachesPanelSignal()
{
    TestMessagesPanel panel(m_product->widgets);
    panel.init();
    QVERIFY(panel.noteLabel->text().contains(QLatin1String("<a href='gotoPanel?PinConfigurationPanel'>"
                                                          "Connector Pin Configuration</a>")));
    QSignalSpy links(&panel, &SectionPanel::linkActivated);
    // Emitted by hand, so the test covers the forwarding without having to hit the link with the
    // mouse.
    emit panel.noteLabel->linkActivated(QStringLiteral("gotoPanel?PinConfigurationPanel"));
    // Exactly one signal: a second connection would open the target page twice.
    QCOMPARE(links.size(), 1);
    QCOMPARE(links.at(0).at(0).toString(), QStringLiteral("gotoPanel?PinConfigurationPanel"));
}

void tst_MessagesPanel::chooseAndPlay_playsFileAndButtonFollowsPlayer()
{
    TestMessagesPanel panel(m_product->widgets);
    panel.init();
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    const QString file = writeWav(QStringLiteral("second.wav"), 800);
    CvnAudioFileChooser *chooser = panel.chooser(1);
    chooseFile(chooser, file);
    QCOMPARE(chooser->fileName(), file);
    QCOMPARE(panel.messageFile(1), file);
    // Two bytes for each sample: 800 samples make 1600 bytes of data, without the header.
    QCOMPARE(panel.waves.at(1)->dataSize(), 1600u);
    QCOMPARE(panel.messageFolder, VCore::programPath(QStringLiteral("wavs")));

    QSignalSpy states(panel.player, &QMediaPlayer::stateChanged);
    QTest::mouseClick(chooser->playButton, Qt::LeftButton);
    // Playing may start only after events have been handled, so this polls; stopping below is
    // checked at once.
    QTRY_VERIFY(panel.player->isPlaying());
    QCOMPARE(panel.currentMessage, 1);
    FakeAudioOutput *output = outputs().last();
    QCOMPARE(output->loaded.size(), 1);
    QCOMPARE(output->loaded.at(0), pcmWav(800));
    // The player is given a copy under tmp, not the chosen file, yet the output received the same
    // bytes as were written.
    QCOMPARE(panel.player->fileName(), MessagesPanel::playbackFileName());
    QCOMPARE(MessagesPanel::playbackFileName(), VCore::programPath(QStringLiteral("tmp/playback.va17.wav")));
    QCOMPARE(chooser->playButton->toolTip(), QStringLiteral("Click to stop the playing of this alert."));
    QCOMPARE(iconImage(chooser->playButton->icon()), iconImage(QIcon(QStringLiteral(":images/stop"))));
    // Guards the icon checks: if neither picture loaded, both images would be empty and would
    // compare equal.
    QVERIFY(iconImage(QIcon(QStringLiteral(":images/stop"))) != iconImage(QIcon(QStringLiteral(":images/play"))));
    panel.resize(640, 480);
    // Pictures for a person to look at, when asked for.
    const QString shots = qEnvironmentVariable("CORVANE_SHOTS_DIR");
    if (!shots.isEmpty()) {
        QDir().mkpath(shots);
        QVERIFY(panel.grab().save(shots + QStringLiteral("/messages-panel.png")));
    }

    // The same button now acts as stop. The player also lets go of its file name, and the button
    // returns to its play look.
    QTest::mouseClick(chooser->playButton, Qt::LeftButton);
    QVERIFY(!panel.player->isPlaying());
    QCOMPARE(states.last().at(0).value<QMediaPlayer::State>(), QMediaPlayer::StoppedState);
    QCOMPARE(panel.player->fileName(), QString());
    QCOMPARE(chooser->playButton->toolTip(), QStringLiteral("Click to play this alert."));
    QCOMPARE(iconImage(chooser->playButton->icon()), iconImage(QIcon(QStringLiteral(":images/play"))));
}

void tst_MessagesPanel::playWhilePlaying_stopsAndStartsNothing()
{
    TestMessagesPanel panel(m_product->widgets);
    panel.init();
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    chooseFile(panel.chooser(0), writeWav(QStringLiteral("a.wav"), 100));
    chooseFile(panel.chooser(2), writeWav(QStringLiteral("c.wav"), 300));

    QTest::mouseClick(panel.chooser(0)->playButton, Qt::LeftButton);
    QTRY_VERIFY(panel.player->isPlaying());
    QTest::mouseClick(panel.chooser(2)->playButton, Qt::LeftButton);
    QVERIFY(!panel.player->isPlaying());
    // Still one load, so the click on the third chooser only stopped the first message and did not
    // queue its own.
    QCOMPARE(outputs().last()->loaded.size(), 1);
    // The stopped message's button shows play again; the other one never changed.
    QCOMPARE(panel.chooser(0)->playButton->toolTip(), QStringLiteral("Click to play this alert."));

    // With nothing playing, the same click now starts: the second load holds the 300 samples of
    // c.wav, not the 100 of a.wav.
    QTest::mouseClick(panel.chooser(2)->playButton, Qt::LeftButton);
    QTRY_VERIFY(panel.player->isPlaying());
    QCOMPARE(panel.currentMessage, 2);
    QCOMPARE(outputs().last()->loaded.size(), 2);
    QCOMPARE(outputs().last()->loaded.at(1), pcmWav(300));
    QCOMPARE(panel.chooser(2)->playButton->toolTip(), QStringLiteral("Click to stop the playing of this alert."));
}

void tst_MessagesPanel::playbackErrors_showWarnings_data()
{
    // Column names and types must match the QFETCH lines in the test below.
    QTest::addColumn<bool>("soundFile");
    QTest::addColumn<bool>("playbackWritable");
    QTest::addColumn<QString>("text");
    QTest::newRow("not a sound file") << false << true
                                      << QStringLiteral("Unable to play empty audio file for playback.\n"
                                                        "Try opening the file again.");
    QTest::newRow("playback file not writable")
        << true << false << QStringLiteral("Unable to save audio file for playback.\n%1").arg(MessagesPanel::playbackFileName());
}

void tst_MessagesPanel::playbackErrors_showWarnings()
{
    QFETCH(bool, soundFile);
    QFETCH(bool, playbackWritable);
    QFETCH(QString, text);
    // A folder where the playback file belongs: the file cannot be written.
    QFile::remove(MessagesPanel::playbackFileName());
    // mkpath() fails where a plain file has that name, which is why the old playback file is
    // removed first.
    if (!playbackWritable)
        QVERIFY(QDir().mkpath(MessagesPanel::playbackFileName()));
    // Runs on early returns from failed checks too; a folder left behind would keep later tests
    // from writing the playback file.
    auto restore = qScopeGuard([] { QDir().rmdir(MessagesPanel::playbackFileName()); });

    g_cvnOptions->setShowMessages(false); // warnings show whatever the option says
    TestMessagesPanel panel(m_product->widgets);
    panel.init();
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    CvnAudioFileChooser *chooser = panel.chooser(0);
    // Choosing the text file raises no error here; the warning comes only when play is clicked.
    chooseFile(chooser, writeWav(QStringLiteral("first.wav"), soundFile ? 50 : -1));

    // Created after chooseFile(), which brings its own answerer for the file dialog.
    ModalAnswerer answer(QMessageBox::Ok);
    QTest::mouseClick(chooser->playButton, Qt::LeftButton);
    QVERIFY(answer.answered());
    QCOMPARE(answer.title(), QStringLiteral("Error"));
    QCOMPARE(answer.text(), text);
    QCOMPARE(answer.icon(), QMessageBox::Warning);
    QVERIFY(outputs().last()->loaded.isEmpty());
    QVERIFY(!panel.player->isPlaying());
}

void tst_MessagesPanel::messageFolder_savedAndUsedAsStartFolder()
{
    const QString file = writeWav(QStringLiteral("x.wav"), 10);
    {
        // The inner scope destroys this panel before the product beneath it is deleted.
        TestMessagesPanel panel(m_product->widgets);
        panel.init();
        chooseFile(panel.chooser(0), file);
        // Clearing the file empties the wave object; the folder stays.
        QTest::mouseClick(buttonWithTip(panel.chooser(0), QStringLiteral("Click to clear this message.")), Qt::LeftButton);
        QCOMPARE(panel.waves.at(0)->dataSize(), 0u);
        QCOMPARE(panel.messageFile(0), QString());
    }
    QCOMPARE(VSettings::settings()->value(QStringLiteral("MessagesPanel/filepath")).toString(),
             VCore::programPath(QStringLiteral("wavs")));
    // With a new product and a new panel, the folder can only come from the settings, which are
    // cleared just once per test. cleanup() deletes the replacement.
    delete m_product;
    m_product = static_cast<TestProduct *>(TestProduct().create());
    TestMessagesPanel panel(m_product->widgets);
    panel.init();
    // The file was chosen in chooser 0, but the remembered folder serves the other choosers as
    // well.
    QCOMPARE(panel.chooser(2)->startFolder, VCore::programPath(QStringLiteral("wavs")));
}

void tst_MessagesPanel::alerts_layoutAndTotalTimeTexts()
{
    TestAlertsPanel panel(m_product->widgets);
    QCOMPARE(panel.objectName(), QStringLiteral("alertspanel"));
    QCOMPARE(panel.title, QStringLiteral("Alerts"));
    QCOMPARE(panel.iconName, QStringLiteral(":icons/alerts"));
    // Length of one alert in milliseconds; the totals below are multiples of it.
    panel.setAlertRecordDuration(6000);
    panel.init();
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));

    QCOMPARE(groupTitle(panel.phones1Group), QStringLiteral("Audio Levels"));
    // isHidden() reports the widget's own hidden state, so it holds even though the panel is on
    // screen.
    QVERIFY(panel.phones2Group->isHidden());
    QCOMPARE(groupTitle(panel.recordGroup), QStringLiteral("Record Audio Alerts"));
    QVERIFY(panel.recordGroup->isHidden());
    QCOMPARE(panel.mainLayout->indexOf(panel.audioFilesGroup), 1);
    // The record group sits between the files and the levels, which moves the first levels group
    // from index 2 to 3.
    QCOMPARE(panel.mainLayout->indexOf(panel.recordGroup), 2);
    QCOMPARE(panel.mainLayout->indexOf(panel.phones1Group), 3);
    QCOMPARE(panel.recordAction()->text(), QStringLiteral("Record Alerts..."));
    QCOMPARE(panel.recordWidget->delayTypeBox->itemText(0), QStringLiteral("Delay Recording"));
    QCOMPARE(panel.recordWidget->delayTypeBox->itemText(1), QStringLiteral("Delay Playback"));
    QCOMPARE(panel.recordWidget->delaySpinBox->maximum(), 2000);
    QCOMPARE(panel.recordWidget->delaySpinBox->singleStep(), 10);
    QCOMPARE(panel.recordWidget->delaySpinBox->suffix(), QStringLiteral(" ms"));

    for (int position = 0; position < AudioRows.size(); ++position)
        chooseFile(panel.chooser(position), writeWav(QStringLiteral("alert%1.wav").arg(position), 20 + position));
    // The total counts filled alerts, not the length of their sound: 3 x 6000 = 18000 ms, though
    // the files hold just 20 to 22 samples.
    QCOMPARE(panel.totalRecordingTime(), 18000);
    QCOMPARE(panel.recordWidget->recordLengthLabel->text(), QStringLiteral("Total Recording Time = 18s"));
    QTest::mouseClick(buttonWithTip(panel.chooser(1), QStringLiteral("Click to clear this message.")), Qt::LeftButton);
    QVERIFY(!panel.alertIsValid(1));
    // Clearing one alert leaves 2 x 6000 = 12000 ms, shown as 12s.
    QCOMPARE(panel.recordWidget->recordLengthLabel->text(), QStringLiteral("Total Recording Time = 12s"));

    // A file read or an undo changes the row in the model: the wave object follows.
    m_product->widgets->setModelData(AudioRows.at(1), writeWav(QStringLiteral("undo.wav"), 70));
    // The path was set in the model without touching the chooser; 70 samples give 140 bytes, and
    // the third alert counts again.
    QCOMPARE(panel.waves.at(1)->dataSize(), 140u);
    QCOMPARE(panel.recordWidget->recordLengthLabel->text(), QStringLiteral("Total Recording Time = 18s"));
}

void tst_MessagesPanel::alerts_delaySettingsWrittenAtOnceAndReadOnShow()
{
    TestAlertsPanel panel(m_product->widgets);
    panel.init();
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QCOMPARE(panel.recordWidget->delaySpinBox->value(), 0);
    QCOMPARE(panel.recordWidget->delayTypeBox->currentIndex(), 0);

    panel.recordWidget->delaySpinBox->setFocus();
    QTRY_VERIFY(panel.recordWidget->delaySpinBox->hasFocus());
    // Selects the old text so that the typed digits replace the 0.
    QTest::keyClick(panel.recordWidget->delaySpinBox, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(panel.recordWidget->delaySpinBox, QStringLiteral("500"));
    // Enter commits the typed value, which is then expected in the settings without closing the
    // panel.
    QTest::keyClick(panel.recordWidget->delaySpinBox, Qt::Key_Enter);
    QCOMPARE(VSettings::settings()->value(QStringLiteral("alertspanel/recorddelay")).toInt(), 500);
    panel.recordWidget->delayTypeBox->setFocus();
    QTest::keyClick(panel.recordWidget->delayTypeBox, Qt::Key_Down);
    QCOMPARE(VSettings::settings()->value(QStringLiteral("alertspanel/recorddelaytype")).toInt(), 1);

    // Changed behind the panel's back, to values that differ from those it shows. Hiding and
    // showing it makes it read them again.
    VSettings::settings()->setValue(QStringLiteral("alertspanel/recorddelay"), 250);
    VSettings::settings()->setValue(QStringLiteral("alertspanel/recorddelaytype"), 0);
    panel.hide();
    panel.show();
    QCOMPARE(panel.recordWidget->delaySpinBox->value(), 250);
    QCOMPARE(panel.recordWidget->delayTypeBox->currentIndex(), 0);
    // Restoring wrote nothing back half-done.
    QCOMPARE(VSettings::settings()->value(QStringLiteral("alertspanel/recorddelay")).toInt(), 250);
}

void tst_MessagesPanel::alerts_withoutDuration_runEndsWithNothingToDo()
{
    TestAlertsPanel panel(m_product->widgets);
    panel.init();
    // The group starts hidden, and its record button must be visible to be clicked.
    panel.recordGroup->show();
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    chooseFile(panel.chooser(0), writeWav(QStringLiteral("one.wav"), 30));
    // No duration was set, so the total is 0 even with one alert filled: 1 x 0.
    QCOMPARE(panel.totalRecordingTime(), 0);

    // The run ends in a message box inside the click, so the answer has to be ready beforehand.
    ModalAnswerer answer(QMessageBox::Ok);
    QTest::mouseClick(panel.recordWidget->recordButton, Qt::LeftButton);
    QVERIFY(answer.answered());
    QCOMPARE(answer.title(), QStringLiteral("Finished"));
    QCOMPARE(answer.text(), QStringLiteral("Nothing to do - alerts are either empty or have not been specified."));
    // A run that had nothing to record must still leave the panel ready for another one.
    QVERIFY(!panel.isRecordingActive());
    QVERIFY(panel.recordAction()->isEnabled());
    QVERIFY(outputs().last()->loaded.isEmpty());
}

// The .moc include that follows is needed because the Q_OBJECT class is declared in a source file,
// not in a header.
CORVANE_TEST_MAIN(tst_MessagesPanel)
#include "tst_messagespanel.moc"
