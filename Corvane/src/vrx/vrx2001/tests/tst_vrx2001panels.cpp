// The VRX2-001's settings, radios, pin and messages pages over its controls, without the product.
#ifndef Q_MOC_RUN
#include "cvnaudiofilechooser.h"
#include "filechooserbuttons.h"
#include "cvnoptions.h"
#include "cvnwidget.h"
#include "productcontrols.h"
#include "rtsfile.h"
#include "scrollablegroupbox.h"
#include "modalanswerer.h"
#include "stagedfiles.h"
#include "testmain.h"
#include "testmessagespanels.h"
#include "vcore.h"
#include "vrx2001model.h"
#include "vrx2001panels.h"
#include "vrx2001widgets.h"

#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#endif

namespace {

using Vrx2001PanelControls = CorvaneTest::ProductControls<Vrx2001Model, Vrx2001Widgets>;
using Vrx2001PanelMaker = std::function<SectionPanel *(CvnProductWidgets *)>;

// Gives the text of the label that the box keeps as its heading, or an empty string when it has
// none, so a box without a heading shows up as a text difference in the caller's comparison and
// not as a crash.
QString vrx2001BoxTitle(const QWidget *box)
{
    // The search stays with direct children, so a label of the same object name deeper in the
    // box's contents is never taken for the box's own heading.
    const auto *label = box->findChild<QLabel *>(QStringLiteral("titleLabel"), Qt::FindDirectChildrenOnly);
    return label ? label->text() : QString();
}

// One box's contents: a control as its row with "e" or "o" for its shade, a label by its object
// name, a stretch with its factor; every item's stretch must be 0.
QString vrx2001BoxItems(const ScrollableGroupBox *box)
{
    QStringList items;
    const QWidget *contents = box->findChild<QWidget *>(QStringLiteral("scrollableWidget"));
    // The cast to QBoxLayout is needed because stretch(int) belongs to that class and not to
    // QLayout. Without contents, or with another kind of layout, the pointer is null and the
    // function returns the words "no layout", which then appear in the failed comparison.
    const auto *layout = contents ? qobject_cast<const QBoxLayout *>(contents->layout()) : nullptr;
    if (!layout)
        return QStringLiteral("no layout");
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        QString text;
        if (const auto *control = qobject_cast<const CvnWidget *>(item->widget()))
            text = QStringLiteral("%1%2").arg(control->section()).arg(control->evenrow() ? "e" : "o");
        else if (const auto *label = qobject_cast<const QLabel *>(item->widget()))
            text = label->objectName();
        else if (item->spacerItem())
            text = QStringLiteral("stretch");
        // A widget at factor 0 is printed bare, while a spacer prints its factor even at 0. So row
        // 194 reads "194e", a plain stretch reads "stretch/0", and a control wrongly given factor
        // 2 would read "194e/2" and fail the comparison.
        if (layout->stretch(i) != 0 || item->spacerItem())
            text += QStringLiteral("/%1").arg(layout->stretch(i));
        // An item that is none of the three kinds is still appended, as empty text, and leaves two
        // spaces in a row in the joined string. An unexpected widget therefore fails the
        // comparison and is not passed over.
        items << text;
    }
    return items.join(QLatin1Char(' '));
}

// The page below its title: each box as "title [object name] stretch: items", a label by its
// object name and a stretch by its factor.
QStringList vrx2001PageOf(const SectionPanel *panel)
{
    QStringList page;
    // Walks the layout in its own order, so the list also proves the order of the boxes. The VOX
    // page, for example, gives "VOX Delay [] 0: 194e" and then "stretch 1". The page's own title
    // label is left out, as settingsPanels checks the title separately, and widgets of other kinds
    // add no entry.
    for (int i = 0; i < panel->mainLayout->count(); ++i) {
        QLayoutItem *item = panel->mainLayout->itemAt(i);
        const int stretch = panel->mainLayout->stretch(i);
        if (auto *box = qobject_cast<ScrollableGroupBox *>(item->widget()))
            page << QStringLiteral("%1 [%2] %3: %4")
                        .arg(vrx2001BoxTitle(box), box->objectName())
                        .arg(stretch)
                        .arg(vrx2001BoxItems(box));
        else if (auto *label = qobject_cast<QLabel *>(item->widget()); label && label->objectName() != "titleLabel")
            page << QStringLiteral("%1 %2").arg(label->objectName()).arg(stretch);
        else if (item->spacerItem())
            page << QStringLiteral("stretch %1").arg(stretch);
    }
    return page;
}

// Wraps the construction of one panel class in a common function type, so that rows for different
// classes fit in one data column. The caller owns the panel it gets back.
template <typename Panel> Vrx2001PanelMaker vrx2001Maker()
{
    return [](CvnProductWidgets *widgets) { return new Panel(widgets); };
}

} // namespace

// Qt Test carries column values by their meta-type, so the function type must be declared before
// addColumn and QFETCH can use it. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Vrx2001PanelMaker)

class tst_Vrx2001Panels : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this slot once before the others, then runs the tests in the order they are
    // declared here.
    void initTestCase();

    // Qt Test finds this function by its "_data" suffix and runs settingsPanels once for each row
    // it adds.
    void settingsPanels_data();
    void settingsPanels();
    void passengerBox_directAudioOnlyWithItsControl();
    void musicPanel_nameWidths();
    void cvrPanel_noMargin();
    void pinPanel_warningAboveTheBoxes();
    void rtsPanel_rowLists();
    void messagesPanel_groupsRetitledAndNoteLinks();
    void messagesPanel_uploadAndDownloadChangeNothing();
    void messagesPanel_userChoosesAndPlaysAMessage();
};

// Puts the data files in place and sets up the RTS file and the global options that the tests
// share. A QVERIFY that fails here ends the function early, and Qt Test then runs none of the
// tests.
void tst_Vrx2001Panels::initTestCase()
{
    QVERIFY(StagedFiles::install(QStringLiteral("products/vrx2001/vrx2001.dat")));
    QVERIFY(StagedFiles::install(QStringLiteral("corvanedat/legendsconvert.dat")));
    RtsFile::instance()->openFiles();
    // The test object is the parent, so the options live until it is destroyed and outlast the
    // products and panels that the tests create on the stack.
    g_cvnOptions = new CvnOptions(QStringList(), this);
    g_cvnOptions->setShowMessages(false);
    g_cvnOptions->setSoxLibraryEnabled(false);
    QDir(VCore::programFolder()).mkpath(QStringLiteral("tmp"));
    // The last test writes its message file here. QFile::open does not create folders, so this one
    // must exist first; mkpath also succeeds when it already does.
    QDir(VCore::programFolder()).mkpath(QStringLiteral("wavs"));
}

void tst_Vrx2001Panels::settingsPanels_data()
{
    // The column names and types must match the QFETCH lines of settingsPanels exactly, and each
    // row must stream its values in this order.
    QTest::addColumn<Vrx2001PanelMaker>("make");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QStringList>("page");

    // Becomes "128e 129o" and so on up to "145o", eighteen rows, with a space after each one
    // because "stretch/1" follows.
    QString receive;
    for (int row = 128; row <= 145; ++row)
        receive += QStringLiteral("%1%2 ").arg(row).arg(row % 2 ? "o" : "e");
    // Here the space comes before each row, because the list follows "ratedlevelLabel" directly: "
    // 146e 147o" up to " 155o".
    QString transmit;
    for (int row = 146; row <= 155; ++row)
        transmit += QStringLiteral(" %1%2").arg(row).arg(row % 2 ? "o" : "e");

    // The shade does not follow the row number on the whole page. Row 157 is odd but reads "e", as
    // it opens its box, and 158 after it reads "o".
    QTest::newRow("receive") << vrx2001Maker<Vrx2001RxvrsPanel>() << "RxvrsPanel" << "Receive Levels" << "Receivers"
                             << ":icons/receivers"
                             << QStringList{
                                    "Input Levels [gbreceiveinputs] 1: " + receive + "stretch/1",
                                    "Receive Audio Detector [gbreceiveactivity] 0: ratedlevelLabel 156e",
                                    "USER1 & USER2 Receive Composite Output [gbreceivecomposite] 0: ratedlevelLabel "
                                    "157e 158o",
                                    "USER1 & USER2 DIR RX Volume [gbdirrxvolume] 0: ratedlevelLabel 159e 160o",
                                };
    QTest::newRow("transmit") << vrx2001Maker<Vrx2001TxvrsPanel>() << "TxvrsPanel" << "Transmit Levels"
                              << "Transmitters" << ":icons/transmitters"
                              << QStringList{
                                     "Transmit Levels [gbtransmitlevels] 1: ratedlevelLabel" + transmit,
                                     "Transmit Settings [gbtransmitsettings] 0: 161o 162e 163o 164e stretch/0",
                                     "stretch 0",
                                 };
    // Empty brackets mean that the box has no object name. The third box opens with the odd shade,
    // unlike the two above it.
    QTest::newRow("sidetones") << vrx2001Maker<Vrx2001SideTonesPanel>() << "SideTonesPanel" << "Sidetone Levels"
                               << "Sidetones" << ":icons/sidetones"
                               << QStringList{
                                      "Receive Sidetone Level [] 0: 165e 166o",
                                      "Artificial Sidetone Level [] 0: ratedlevelLabel 167e 168o",
                                      "Artificial Sidetone Enable [] 0: 169o 170e 171o 172e",
                                      "stretch 1",
                                  };
    // Row 175 is missing on purpose: its control is not among the widgets made here.
    // passengerBox_directAudioOnlyWithItsControl adds it and expects it after row 174.
    QTest::newRow("user settings") << vrx2001Maker<Vrx2001UserSettingsPanel>() << "UserSettingsPanel"
                                   << "User Settings" << "UserSettings" << ":icons/audiomute"
                                   << QStringList{"Passenger Settings [] 0: 173e 174o", "stretch 1"};
    QTest::newRow("audio muting") << vrx2001Maker<Vrx2001AudioMutePanel>() << "AudioMutePanel" << "Audio Muting"
                                  << "AudioMuting" << ":icons/audiomute"
                                  << QStringList{"Audio Muting During Transmit [] 0: 176e 177o 178e", "stretch 1"};
    const QString cvrNote = QStringLiteral("noteLabel stretch/0");
    // Both boxes carry the same object name, so only the title, the position and the rows tell
    // them apart.
    QTest::newRow("cvr") << vrx2001Maker<Vrx2001CvrPanel>() << "CvrPanel" << "CVR Level" << "CVR" << ":icons/cvr"
                         << QStringList{
                                "USER1 CVR Audio Output Levels [cvraudio] 0: ratedlevelLabel 179e 180o 181e " + cvrNote,
                                "USER2 CVR Audio Output Levels [cvraudio] 0: ratedlevelLabel 182e 183o 184e " + cvrNote,
                                "stretch 1",
                            };
    QTest::newRow("music") << vrx2001Maker<Vrx2001MusicPanel>() << "MusicPanel" << "Music Levels" << "Music"
                           << ":icons/music"
                           << QStringList{
                                  "USER1 Music Output Level [musicoutputlevel] 0: ratedlevelLabel 185e 186o",
                                  "USER2 Music Output Level [musicoutputlevel] 0: ratedlevelLabel 187e 188o",
                                  "Music Input Level [musicinputlevel] 0: 189e 190o",
                                  "stretch 1",
                              };
    QTest::newRow("ics") << vrx2001Maker<Vrx2001IcsPanel>() << "IcsPanel" << "ICS Tie Line" << "ICS" << ":icons/ics"
                         << QStringList{"ICS TIE HI/LO Settings [] 0: ratedlevelLabel 191e 192o 193e noteLabel",
                                        "stretch 1"};
    QTest::newRow("vox") << vrx2001Maker<Vrx2001VoxPanel>() << "VoxPanel" << "VOX" << "Transmitters" << ":icons/vox"
                         << QStringList{"VOX Delay [] 0: 194e", "stretch 1"};
    // The factors 1, 1 and 4 give the two boxes equal shares of the height and the empty space
    // below them four times as much as either.
    QTest::newRow("pins") << vrx2001Maker<Vrx2001PinConfigurationPanel>() << "PinConfigurationPanel"
                          << "Control Head and Connector Pin Configuration" << "Connector" << ":icons/connectors"
                          << QStringList{
                                 "largeLabel 0",
                                 "Control Head Selection [] 1: 195e 196o",
                                 "J3 Contacts Selection [] 1: 197e 198o 199e",
                                 "stretch 4",
                             };
    // Row 222 belongs to the first box, after 218, although 219 to 221 are in the second. Its even
    // shade carries on the alternation from 218.
    QTest::newRow("message pins") << vrx2001Maker<Vrx2001MessagesPinConfigPanel>() << "MessagesPinConfigPanel"
                                  << "Aural Message Generator Pin Function Configuration" << "Connector"
                                  << ":icons/connectors"
                                  << QStringList{
                                         "J6 Message Trigger Activation Type [] 3: 213e 214o 215e 216o 217e 218o 222e",
                                         "Message Playback Type [] 1: 219e 220o 221e",
                                         "stretch 2",
                                     };
}

// Each page's names, then its boxes, rows, shades, labels and stretches in order. Every control
// starts in the even shade, so the rows whose shade is left alone read "e".
void tst_Vrx2001Panels::settingsPanels()
{
    QFETCH(Vrx2001PanelMaker, make);
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QString, group);
    QFETCH(QString, icon);
    QFETCH(QStringList, page);
    Vrx2001PanelControls product;
    // The shade the panel sets must show: every control starts in the other shade.
    for (CvnWidget *control : qAsConst(product.widgets->widgetList))
        control->setEvenrow(true);
    // Declared after the product, so the panel is destroyed first, while the CvnProductWidgets it
    // was built from still exists.
    std::unique_ptr<SectionPanel> panel(make(product.widgets.get()));
    QCOMPARE(panel->objectName(), name);
    QCOMPARE(panel->title, title);
    QCOMPARE(panel->group, group);
    QCOMPARE(panel->iconName, icon);
    // The icons are the VA39-001 plug-in's, reached through the VRX-001.
    QVERIFY2(!QImage(icon).isNull(), qPrintable(icon));
    QCOMPARE(vrx2001PageOf(panel.get()), page);
    // The page is compared before and after this call: the constructor alone must complete the
    // layout, and init must not add, repeat or move anything in it.
    panel->init();
    QCOMPARE(vrx2001PageOf(panel.get()), page);
    QVERIFY(panel->isPrintable());
    QVERIFY(!panel->isSharedPanel());
}

void tst_Vrx2001Panels::passengerBox_directAudioOnlyWithItsControl()
{
    Vrx2001PanelControls product;
    // As the second hardware version's product adds it.
    QVERIFY(product.widgets->createWidget(CvnProductWidgets::CheckBoxWidget, 175,
                                          QStringLiteral("directAudioEnabledCheckBox"), nullptr));
    // The control has to be created before the panel, because the page is compared straight after
    // construction, without a call to init.
    Vrx2001UserSettingsPanel panel(product.widgets.get());
    QCOMPARE(vrx2001PageOf(&panel), (QStringList{"Passenger Settings [] 0: 173e 174o 175e", "stretch 1"}));
    QVERIFY(panel.passengerBox->isAncestorOf(product.widgets->widget(175)));
}

void tst_Vrx2001Panels::musicPanel_nameWidths()
{
    Vrx2001PanelControls product;
    Vrx2001MusicPanel panel(product.widgets.get());
    // Pairs of row and least name width: 200 for the four output level rows, 240 for the two input
    // level rows.
    const QList<QPair<int, int>> widths{{185, 200}, {186, 200}, {187, 200}, {188, 200}, {189, 240}, {190, 240}};
    for (const auto &width : widths) {
        CvnWidget *control = product.widgets->widget(width.first);
        QVERIFY(control);
        auto *name = control->findChild<QLabel *>(QStringLiteral("namelabel"), Qt::FindDirectChildrenOnly);
        QVERIFY2(name, qPrintable(QString::number(width.first)));
        QCOMPARE(name->minimumWidth(), width.second);
    }
}

void tst_Vrx2001Panels::cvrPanel_noMargin()
{
    Vrx2001PanelControls product;
    Vrx2001CvrPanel panel(product.widgets.get());
    QCOMPARE(panel.mainLayout->contentsMargins(), QMargins(0, 0, 0, 0));
    // Rows 181 and 182 are the last of the first box and the first of the second, so they show
    // where the split falls.
    QVERIFY(panel.user1Box->isAncestorOf(product.widgets->widget(181)));
    QVERIFY(panel.user2Box->isAncestorOf(product.widgets->widget(182)));
}

void tst_Vrx2001Panels::pinPanel_warningAboveTheBoxes()
{
    Vrx2001PanelControls product;
    Vrx2001PinConfigurationPanel panel(product.widgets.get());
    QCOMPARE(panel.warningLabel->objectName(), QStringLiteral("largeLabel"));
    QCOMPARE(panel.warningLabel->text(),
             QStringLiteral("<b>To ensure pin configuration is set correctly, ground the User 1 Norm Mode Select pin "
                            "3 on Connector J3.</b>"));
    // Neighbouring indexes mean that nothing, not even a stretch, stands between the warning and
    // the boxes.
    QCOMPARE(panel.mainLayout->indexOf(panel.warningLabel) + 1, panel.mainLayout->indexOf(panel.controlHeadBox));
    QCOMPARE(panel.mainLayout->indexOf(panel.controlHeadBox) + 1, panel.mainLayout->indexOf(panel.j3Box));
}

void tst_Vrx2001Panels::rtsPanel_rowLists()
{
    Vrx2001PanelControls product;
    Vrx2001RtsPanel panel(product.widgets.get());
    QCOMPARE(panel.objectName(), QStringLiteral("RtsPanel"));
    // The lists follow on without a gap, from 108 through 127, and the loop below checks that the
    // panel holds a control for each of those rows.
    QCOMPARE(panel.transceiverRows(), CvnModel::rowRange(108, 117));
    QCOMPARE(panel.receiverRows(), CvnModel::rowRange(118, 125));
    QCOMPARE(panel.cvrRows(), QList<int>({126, 127}));
    QCOMPARE(panel.paRows(), QList<int>());
    panel.init();
    for (int row = 108; row <= 127; ++row)
        QVERIFY2(panel.isAncestorOf(product.widgets->widget(row)), qPrintable(QString::number(row)));
}

void tst_Vrx2001Panels::messagesPanel_groupsRetitledAndNoteLinks()
{
    Vrx2001PanelControls product;
    Vrx2001MessagesPinConfigPanel pins(product.widgets.get());
    Vrx2001MessagesPanel panel(product.widgets.get());
    QCOMPARE(panel.objectName(), QStringLiteral("MessagesPanel"));
    QCOMPARE(panel.title, QStringLiteral("Messages"));
    QCOMPARE(panel.group, QStringLiteral("Messages"));
    QCOMPARE(panel.iconName, QStringLiteral(":icons/music"));
    QVERIFY(!QImage(panel.iconName).isNull());
    // The base's icon, drawn for this plug-in: it does not link the VA17-001.
    QVERIFY(!QImage(QStringLiteral(":icons/messages")).isNull());
    QCOMPARE(panel.audioFileRows(), QList<int>({229, 230, 231}));
    QCOMPARE(panel.phones1MessageLevelRows(), QList<int>({223, 224, 225}));
    QCOMPARE(panel.phones2MessageLevelRows(), QList<int>({226, 227, 228}));
    QCOMPARE(panel.waveObjects(), product.model.messageWavs());
    QCOMPARE(panel.waveObjects().size(), 3);
    panel.init();

    QCOMPARE(vrx2001BoxTitle(panel.audioFilesGroup), QStringLiteral("Audio Files"));
    QCOMPARE(vrx2001BoxTitle(panel.phones1Group), QStringLiteral("USER1 Message Levels"));
    QCOMPARE(vrx2001BoxTitle(panel.phones2Group), QStringLiteral("USER2 Message Levels"));
    for (int row : {229, 230, 231})
        QVERIFY(panel.audioFilesGroup->isAncestorOf(product.widgets->widget(row)));
    for (int row : {223, 224, 225})
        QVERIFY(panel.phones1Group->isAncestorOf(product.widgets->widget(row)));
    for (int row : {226, 227, 228})
        QVERIFY(panel.phones2Group->isAncestorOf(product.widgets->widget(row)));

    // The link is built from the object name of the real pin page, so renaming that page without
    // changing the note makes this test fail.
    const QString link = QStringLiteral("gotoPanel?") + pins.objectName();
    QCOMPARE(link, QStringLiteral("gotoPanel?MessagesPinConfigPanel"));
    QVERIFY2(panel.noteLabel->text().contains(
                 QStringLiteral("<a href='%1'>Aural Message Generator Pin Function Configuration</a>").arg(link)),
             qPrintable(panel.noteLabel->text()));
    // The spy must be connected before the label's signal is emitted, as it records only later
    // signals. One entry shows that the panel passes the link on exactly once.
    QSignalSpy spy(&panel, &SectionPanel::linkActivated);
    emit panel.noteLabel->linkActivated(link);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("gotoPanel?MessagesPinConfigPanel"));
}

void tst_Vrx2001Panels::messagesPanel_uploadAndDownloadChangeNothing()
{
    Vrx2001PanelControls product;
    Vrx2001MessagesPanel panel(product.widgets.get());
    panel.init();
    CorvaneTest::pressUploadAndDownloadExpectingNoChange(product.model, *product.widgets, {229, 230, 231});
}

// The first message chosen in the file dialog and played through a stand-in for the audio device;
// a second click stops it.
void tst_Vrx2001Panels::messagesPanel_userChoosesAndPlaysAMessage()
{
    PanelTest::installFakeOutput();
    const auto restore = qScopeGuard([] { AudioPlayer::setOutputFactory({}); });
    const QString file = VCore::programPath(QStringLiteral("wavs/first.wav"));
    {
        // The inner block closes the file, which writes out its buffered data before the chooser
        // reads it.
        QFile wav(file);
        QVERIFY(wav.open(QIODevice::WriteOnly));
        wav.write(PanelTest::pcmWav(800));
    }
    Vrx2001PanelControls product;
    Vrx2001MessagesPanel panel(product.widgets.get());
    panel.init();
    panel.resize(1000, 820);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    auto *chooser = qobject_cast<CvnAudioFileChooser *>(product.widgets->widget(229));
    QVERIFY(chooser);
    // Must exist before the click, since a modal dialog can hold up the click until it is closed.
    // The lambda keeps a reference to the file name, which is declared earlier and so outlives it.
    CorvaneTest::ModalAnswerer answer([&file](QWidget *modal) {
        CorvaneTest::chooseInFileDialog(qobject_cast<QFileDialog *>(modal), file);
    });
    QPushButton *open = PanelTest::buttonWithTip(chooser, QStringLiteral("Click to select a message."));
    QVERIFY(open);
    QTest::mouseClick(open, Qt::LeftButton);
    QVERIFY(answer.answered());
    QTRY_COMPARE(chooser->fileName(), file);
    // 1600 is twice the 800 passed to pcmWav.
    QCOMPARE(product.model.messageWavs().at(0)->dataSize(), 1600u);

    QTest::mouseClick(chooser->playButton, Qt::LeftButton);
    QTRY_VERIFY(panel.player->isPlaying());
    // Index 0 is the message of row 229, the first of the audio file rows.
    QCOMPARE(panel.currentMessage, 0);
    QCOMPARE(PanelTest::outputs().last()->loaded.size(), 1);
    QTest::mouseClick(chooser->playButton, Qt::LeftButton);
    QTRY_VERIFY(!panel.player->isPlaying());
}

CORVANE_TEST_MAIN(tst_Vrx2001Panels)
#include "tst_vrx2001panels.moc"
