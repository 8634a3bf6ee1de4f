/*
 * Builds the settings pages from controls that exist already: a page looks its controls up by
 * model row, shades them, stacks them in a vertical layout and puts the layout into a titled box
 * on the page's main layout. Most of this runs in the constructors, so a row's control has to be
 * available before its page is created; one that is missing is passed over without an error. The
 * small helpers at the top do the shared work and keep no state. The radios and messages pages
 * work differently: they hand row lists to their base classes, which they take from the model on
 * request.
 */
#include "vrx2001panels.h"

#include "cvnwidget.h"
#include "scrollablegroupbox.h"
#include "vrx2001model.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// How a row's control is shaded before it goes into its box.
enum Vrx2001Shade { Vrx2001Untouched, Vrx2001Even, Vrx2001Odd, Vrx2001ByRow };

const QString Vrx2001RatedPhoneLevel = QStringLiteral("0dB = Rated Phone Level");
// Shared by the composite output and DIR RX volume boxes of the receive page.
const QString Vrx2001Rated600 = QStringLiteral("Rated Load Impedance = 600 Ohms");
// The title and name of the aural pin page are used twice: by that page's own constructor and by
// the messages page, which returns them to its base class. Sharing the constants keeps the two in
// step.
const QString Vrx2001AuralPinsTitle = QStringLiteral("Aural Message Generator Pin Function Configuration");
const QString Vrx2001AuralPinsName = QStringLiteral("MessagesPinConfigPanel");

// Music captions are long: wider name labels than a control's own.
const int Vrx2001MusicOutputNameWidth = 200;
const int Vrx2001MusicInputNameWidth = 240;

// Trigger rows come two to a message and playback rows one to a message. With three messages the
// triggers take 213 to 218 and the playback types 219 to 221. A fourth message would need triggers
// up to 220 and so run into the playback rows. Vrx2001Widgets keeps the same two start rows in
// constants of its own, which have to change together with these.
const int Vrx2001FirstTriggerRow = 213;
const int Vrx2001FirstPlaybackRow = 219;
// The Vrx2001Widgets constructor creates no control for this row, so the page shows it only when
// the product in use supplies one.
const int Vrx2001PaxDirectAudioRow = 175;

// Null when the panel has no model or a model of another class. Callers test for that and carry on
// with no rows, so the page still comes up, with its model-driven lists empty.
const Vrx2001Model *vrx2001PanelModel(const SectionPanel *panel)
{
    return qobject_cast<const Vrx2001Model *>(panel->model());
}

// Sets what a page shows of itself outside its boxes. A group string may be shared: the transmit
// levels and VOX pages both pass Transmitters, and the two pin pages both pass Connector.
void vrx2001SetUp(SectionPanel *panel, const QString &title, const QString &group, const QString &icon)
{
    panel->setTitle(title);
    panel->group = group;
    panel->setIconName(icon);
}

// The row's control into the box, shaded; a row without one is left out.
CvnWidget *vrx2001AddRow(const SectionPanel *panel, QVBoxLayout *layout, int row, Vrx2001Shade shade)
{
    // The control is looked up by row, not created here. A null result is normal for a row that
    // this product does not offer.
    CvnWidget *control = panel->widget(row);
    if (!control)
        return nullptr;
    switch (shade) {
    case Vrx2001Even:
        control->setEvenrow(true);
        break;
    case Vrx2001Odd:
        control->setEvenrow(false);
        break;
    case Vrx2001ByRow:
        // The shade follows the model row and not the position in the box: row 161 becomes odd and
        // row 162 even, wherever they stand.
        control->setEvenrow(row % 2 == 0);
        break;
    // Leaves whatever shade the control had before, which suits single rows and the first row of
    // an alternating list.
    case Vrx2001Untouched:
        break;
    }
    // Adding to the layout is what fixes the order in the box, so rows appear in the order of
    // these calls.
    layout->addWidget(control, 0);
    return control;
}

// Keeps the order of the list. An empty list adds nothing, which is what the pages rely on when
// the model is not a Vrx2001Model.
void vrx2001AddRows(const SectionPanel *panel, QVBoxLayout *layout, const QList<int> &rows, Vrx2001Shade shade)
{
    for (const int row : rows)
        vrx2001AddRow(panel, layout, row, shade);
}

// Untouched, odd, untouched, ...: the first row keeps its own shade.
void vrx2001AddAlternating(const SectionPanel *panel, QVBoxLayout *layout, const QList<int> &rows)
{
    // The shade goes by position in the list: for 176, 177, 178 only 177 is set to odd. A row
    // without a control still uses up its position, so the rows after it keep the shade they would
    // have had.
    for (int i = 0; i < rows.size(); ++i)
        vrx2001AddRow(panel, layout, rows.at(i), i % 2 ? Vrx2001Odd : Vrx2001Untouched);
}

// The label is created without a parent; Qt gives it one once its layout belongs to a widget. The
// object name is not unique: several boxes on a page can hold a label called ratedlevelLabel.
void vrx2001AddLabel(QVBoxLayout *layout, const QString &text, const QString &name)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    layout->addWidget(label, 0);
}

// Call this after the layout has been filled, as the pages here do. Boxes appear on the page in
// the order of the calls. The stretch factor shares out spare height: a box with 0 gets none of it
// while another item in the main layout has a factor above 0.
ScrollableGroupBox *vrx2001Box(SectionPanel *panel, const QString &title, QVBoxLayout *layout,
                               const QString &name = QString(), int stretch = 0)
{
    auto *box = new ScrollableGroupBox(panel, title, layout, name);
    panel->mainLayout->addWidget(box, stretch);
    return box;
}

// Does nothing for a row without a control, so it can follow the adding of rows without a test of
// its own.
void vrx2001SetNameWidth(const SectionPanel *panel, int row, int width)
{
    if (CvnWidget *control = panel->widget(row))
        control->setNameLabelWidth(width);
}

} // namespace

Vrx2001RtsPanel::Vrx2001RtsPanel(CvnProductWidgets *productWidgets, QWidget *parent) : RtsPanel(productWidgets, parent)
{
}

// The row numbers come from the model on each call and nothing is cached. Without a Vrx2001Model
// the list is empty, and the same holds for the receiver and CVR rows below.
QList<int> Vrx2001RtsPanel::transceiverRows() const
{
    const Vrx2001Model *rows = vrx2001PanelModel(this);
    return rows ? rows->radioRows(Vrx2001Model::Transceiver) : QList<int>();
}

QList<int> Vrx2001RtsPanel::receiverRows() const
{
    const Vrx2001Model *rows = vrx2001PanelModel(this);
    return rows ? rows->radioRows(Vrx2001Model::Receiver) : QList<int>();
}

QList<int> Vrx2001RtsPanel::cvrRows() const
{
    const Vrx2001Model *rows = vrx2001PanelModel(this);
    return rows ? rows->radioRows(Vrx2001Model::Cvr) : QList<int>();
}

Vrx2001RxvrsPanel::Vrx2001RxvrsPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SectionPanel(productWidgets, QStringLiteral("RxvrsPanel"), parent)
{
    vrx2001SetUp(this, QStringLiteral("Receive Levels"), QStringLiteral("Receivers"), QStringLiteral(":icons/receivers"));

    inputLevelsLayout = vboxFactory();
    if (const Vrx2001Model *rows = vrx2001PanelModel(this)) {
        // The same five radio types are joined in Vrx2001Widgets when it creates the receive
        // sliders. A type added only there would have sliders but no place on this page; a type
        // added only here would find no controls.
        const Vrx2001Model::RadioTypes all(Vrx2001Model::Transceiver | Vrx2001Model::Receiver | Vrx2001Model::Cvr |
                                           Vrx2001Model::NavReceiver | Vrx2001Model::DirectReceiver);
        vrx2001AddRows(this, inputLevelsLayout, rows->radioRxLevelRows(all), Vrx2001ByRow);
    }
    // Takes up the height left under the sliders, so that a short list stays together at the top
    // of the box instead of spreading out.
    inputLevelsLayout->addStretch(1);
    // This is the only box on the page with a stretch factor, so the spare height goes to the long
    // list of inputs and the three boxes below it keep to the height they need.
    inputLevelsBox = vrx2001Box(this, QStringLiteral("Input Levels"), inputLevelsLayout,
                                QStringLiteral("gbreceiveinputs"), 1);

    audioDetectorLayout = vboxFactory();
    vrx2001AddLabel(audioDetectorLayout, QStringLiteral("0dB = Rated Input Level"), QStringLiteral("ratedlevelLabel"));
    // A single row has no neighbour to alternate with, so its shade is fixed. The pairs in the
    // next two boxes start with the even shade as well.
    vrx2001AddRow(this, audioDetectorLayout, 156, Vrx2001Even);
    audioDetectorBox = vrx2001Box(this, QStringLiteral("Receive Audio Detector"), audioDetectorLayout,
                                  QStringLiteral("gbreceiveactivity"));

    compositeOutputLayout = vboxFactory();
    vrx2001AddLabel(compositeOutputLayout, Vrx2001Rated600, QStringLiteral("ratedlevelLabel"));
    vrx2001AddRow(this, compositeOutputLayout, 157, Vrx2001Even);
    vrx2001AddRow(this, compositeOutputLayout, 158, Vrx2001Odd);
    compositeOutputBox = vrx2001Box(this, QStringLiteral("USER1 & USER2 Receive Composite Output"),
                                    compositeOutputLayout, QStringLiteral("gbreceivecomposite"));

    dirRxVolumeLayout = vboxFactory();
    vrx2001AddLabel(dirRxVolumeLayout, Vrx2001Rated600, QStringLiteral("ratedlevelLabel"));
    vrx2001AddRow(this, dirRxVolumeLayout, 159, Vrx2001Even);
    vrx2001AddRow(this, dirRxVolumeLayout, 160, Vrx2001Odd);
    dirRxVolumeBox = vrx2001Box(this, QStringLiteral("USER1 & USER2 DIR RX Volume"), dirRxVolumeLayout,
                                QStringLiteral("gbdirrxvolume"));
}

Vrx2001TxvrsPanel::Vrx2001TxvrsPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SectionPanel(productWidgets, QStringLiteral("TxvrsPanel"), parent)
{
    vrx2001SetUp(this, QStringLiteral("Transmit Levels"), QStringLiteral("Transmitters"),
                 QStringLiteral(":icons/transmitters"));

    levelsLayout = vboxFactory();
    vrx2001AddLabel(levelsLayout, QStringLiteral("Rated Load Impedance = 150 Ohms"), QStringLiteral("ratedlevelLabel"));
    // Only transceivers have a transmit level here, while the receive page asks for all five radio
    // types. Without a suitable model the box holds just its impedance label.
    if (const Vrx2001Model *rows = vrx2001PanelModel(this))
        vrx2001AddRows(this, levelsLayout, rows->radioTxLevelRows(Vrx2001Model::Transceiver), Vrx2001ByRow);
    levelsBox = vrx2001Box(this, QStringLiteral("Transmit Levels"), levelsLayout, QStringLiteral("gbtransmitlevels"), 1);

    settingsLayout = vboxFactory();
    // These rows are fixed numbers and do not depend on the model's radio lists, so they are added
    // even when the cast to Vrx2001Model fails. Starting from 161, the shading begins with odd.
    vrx2001AddRows(this, settingsLayout, CvnModel::rowRange(161, 164), Vrx2001ByRow);
    settingsLayout->addStretch(0);
    settingsBox = vrx2001Box(this, QStringLiteral("Transmit Settings"), settingsLayout,
                             QStringLiteral("gbtransmitsettings"));
    // A factor of 0 claims no share of the spare height, which therefore goes to the levels box
    // with its factor of 1.
    mainLayout->addStretch(0);
}

Vrx2001SideTonesPanel::Vrx2001SideTonesPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SectionPanel(productWidgets, QStringLiteral("SideTonesPanel"), parent)
{
    vrx2001SetUp(this, QStringLiteral("Sidetone Levels"), QStringLiteral("Sidetones"), QStringLiteral(":icons/sidetones"));

    receiveLayout = vboxFactory();
    // Row 165 keeps its own shade and 166 is set to odd; 167 and 168 in the next box follow the
    // same pattern.
    vrx2001AddAlternating(this, receiveLayout, {165, 166});
    receiveBox = vrx2001Box(this, QStringLiteral("Receive Sidetone Level"), receiveLayout);

    artificialLayout = vboxFactory();
    vrx2001AddLabel(artificialLayout, Vrx2001RatedPhoneLevel, QStringLiteral("ratedlevelLabel"));
    vrx2001AddAlternating(this, artificialLayout, {167, 168});
    artificialBox = vrx2001Box(this, QStringLiteral("Artificial Sidetone Level"), artificialLayout);

    enableLayout = vboxFactory();
    vrx2001AddRows(this, enableLayout, CvnModel::rowRange(169, 172), Vrx2001ByRow);
    enableBox = vrx2001Box(this, QStringLiteral("Artificial Sidetone Enable"), enableLayout);
    // None of the boxes above has a stretch factor, so this spacer takes the spare height and
    // holds them at the top of the page. Most of the short pages below end in the same way.
    mainLayout->addStretch(1);
}

Vrx2001UserSettingsPanel::Vrx2001UserSettingsPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SectionPanel(productWidgets, QStringLiteral("UserSettingsPanel"), parent)
{
    vrx2001SetUp(this, QStringLiteral("User Settings"), QStringLiteral("UserSettings"), QStringLiteral(":icons/audiomute"));

    passengerLayout = vboxFactory();
    vrx2001AddRow(this, passengerLayout, 173, Vrx2001Untouched);
    vrx2001AddRow(this, passengerLayout, 174, Vrx2001Odd);
    // Only the second hardware version has a control for the direct audio switch.
    vrx2001AddRow(this, passengerLayout, Vrx2001PaxDirectAudioRow, Vrx2001Untouched);
    passengerBox = vrx2001Box(this, QStringLiteral("Passenger Settings"), passengerLayout);
    mainLayout->addStretch(1);
}

Vrx2001AudioMutePanel::Vrx2001AudioMutePanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SectionPanel(productWidgets, QStringLiteral("AudioMutePanel"), parent)
{
    vrx2001SetUp(this, QStringLiteral("Audio Muting"), QStringLiteral("AudioMuting"), QStringLiteral(":icons/audiomute"));

    muteLayout = vboxFactory();
    // Gives the pattern untouched, odd, untouched, so the first and last switch look alike.
    vrx2001AddAlternating(this, muteLayout, {176, 177, 178});
    muteBox = vrx2001Box(this, QStringLiteral("Audio Muting During Transmit"), muteLayout);
    mainLayout->addStretch(1);
}

Vrx2001CvrPanel::Vrx2001CvrPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SectionPanel(productWidgets, QStringLiteral("CvrPanel"), parent)
{
    vrx2001SetUp(this, QStringLiteral("CVR Level"), QStringLiteral("CVR"), QStringLiteral(":icons/cvr"));

    // Each user: the output level, at double and at half level.
    const auto user = [this](QVBoxLayout *&layout, int number, int first) {
        // The layout pointer comes in by reference, so this assignment sets the page's own
        // user1Layout or user2Layout and not a local copy.
        layout = vboxFactory();
        vrx2001AddLabel(layout, QStringLiteral("Rated Load Impedance = 5 kOhms"), QStringLiteral("ratedlevelLabel"));
        // The three rows of a user have to follow one another directly in the model, because only
        // the first is passed in and the other two are counted on from it.
        vrx2001AddAlternating(this, layout, {first, first + 1, first + 2});
        vrx2001AddLabel(layout,
                        QStringLiteral("<b>Note:</b><ol><li>All Inputs at rated level.</li><li>Where applicable, "
                                       "rated level on phones output.</li></ol>"),
                        QStringLiteral("noteLabel"));
        layout->addStretch(0);
        return vrx2001Box(this, QStringLiteral("USER%1 CVR Audio Output Levels").arg(number), layout,
                          QStringLiteral("cvraudio"));
    };
    // The number only fills in the title, giving "USER1 CVR Audio Output Levels"; the row decides
    // which controls are shown. Both boxes get the object name cvraudio, so tell them apart
    // through user1Box and user2Box.
    user1Box = user(user1Layout, 1, Vrx2001Model::User1CvrOutputLevelRow);
    user2Box = user(user2Layout, 2, Vrx2001Model::User2CvrOutputLevelRow);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->addStretch(1);
}

Vrx2001MusicPanel::Vrx2001MusicPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SectionPanel(productWidgets, QStringLiteral("MusicPanel"), parent)
{
    vrx2001SetUp(this, QStringLiteral("Music Levels"), QStringLiteral("Music"), QStringLiteral(":icons/music"));

    const auto output = [this](QVBoxLayout *&layout, int number, int level) {
        layout = vboxFactory();
        vrx2001AddLabel(layout, Vrx2001RatedPhoneLevel, QStringLiteral("ratedlevelLabel"));
        // A user's output level and attenuation sit on neighbouring rows, 185 and 186 for the
        // first user, so one row number is enough to find both.
        vrx2001AddAlternating(this, layout, {level, level + 1});
        vrx2001SetNameWidth(this, level, Vrx2001MusicOutputNameWidth);
        vrx2001SetNameWidth(this, level + 1, Vrx2001MusicOutputNameWidth);
        return vrx2001Box(this, QStringLiteral("USER%1 Music Output Level").arg(number), layout,
                          QStringLiteral("musicoutputlevel"));
    };
    // The second user starts two rows further on, at 187, because each user takes up two rows.
    // Passing 186 would pair the first user's attenuation with the second user's level.
    user1Box = output(user1Layout, 1, 185);
    user2Box = output(user2Layout, 2, 187);

    inputLayout = vboxFactory();
    vrx2001AddAlternating(this, inputLayout, {Vrx2001Model::MusicLeftInputLevelRow, Vrx2001Model::MusicRightInputLevelRow});
    // Both captions get the same width so that the two sliders start at the same place.
    vrx2001SetNameWidth(this, Vrx2001Model::MusicLeftInputLevelRow, Vrx2001MusicInputNameWidth);
    vrx2001SetNameWidth(this, Vrx2001Model::MusicRightInputLevelRow, Vrx2001MusicInputNameWidth);
    inputBox = vrx2001Box(this, QStringLiteral("Music Input Level"), inputLayout, QStringLiteral("musicinputlevel"));
    mainLayout->addStretch(1);
}

Vrx2001IcsPanel::Vrx2001IcsPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SectionPanel(productWidgets, QStringLiteral("IcsPanel"), parent)
{
    vrx2001SetUp(this, QStringLiteral("ICS Tie Line"), QStringLiteral("ICS"), QStringLiteral(":icons/ics"));

    icsLayout = vboxFactory();
    vrx2001AddLabel(icsLayout, QStringLiteral("Rated Load Impedance = 2 kOhms"), QStringLiteral("ratedlevelLabel"));
    // The type choice comes first and the load settings for the two types follow. All three are
    // added whichever type is selected; nothing here hides the one that does not apply.
    vrx2001AddAlternating(this, icsLayout,
                          {Vrx2001Model::IcsTypeRow, Vrx2001Model::IcsType1LoadsRow, Vrx2001Model::IcsType2LoadsRow});
    vrx2001AddLabel(icsLayout,
                    QStringLiteral("<b>Note:</b> External loads are the number of additional audio controllers "
                                   "connected to the tie line."),
                    QStringLiteral("noteLabel"));
    icsBox = vrx2001Box(this, QStringLiteral("ICS TIE HI/LO Settings"), icsLayout);
    mainLayout->addStretch(1);
}

Vrx2001VoxPanel::Vrx2001VoxPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SectionPanel(productWidgets, QStringLiteral("VoxPanel"), parent)
{
    vrx2001SetUp(this, QStringLiteral("VOX"), QStringLiteral("Transmitters"), QStringLiteral(":icons/vox"));

    voxLayout = vboxFactory();
    vrx2001AddRow(this, voxLayout, Vrx2001Model::VoxDelayRow, Vrx2001Untouched);
    voxBox = vrx2001Box(this, QStringLiteral("VOX Delay"), voxLayout);
    mainLayout->addStretch(1);
}

Vrx2001PinConfigurationPanel::Vrx2001PinConfigurationPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SectionPanel(productWidgets, QStringLiteral("PinConfigurationPanel"), parent)
{
    vrx2001SetUp(this, QStringLiteral("Control Head and Connector Pin Configuration"), QStringLiteral("Connector"),
                 QStringLiteral(":icons/connectors"));

    warningLabel = new QLabel(QStringLiteral("<b>To ensure pin configuration is set correctly, ground the User 1 "
                                             "Norm Mode Select pin 3 on Connector J3.</b>"),
                              this);
    warningLabel->setObjectName(QStringLiteral("largeLabel"));
    // Added before the boxes so that the grounding instruction stands above the selections it
    // applies to.
    mainLayout->addWidget(warningLabel, 0);

    controlHeadLayout = vboxFactory();
    vrx2001AddAlternating(this, controlHeadLayout, {Vrx2001Model::User1ControlHeadRow, Vrx2001Model::User2ControlHeadRow});
    controlHeadBox = vrx2001Box(this, QStringLiteral("Control Head Selection"), controlHeadLayout, QString(), 1);

    j3Layout = vboxFactory();
    vrx2001AddAlternating(this, j3Layout, {Vrx2001Model::J3Pin5Row, Vrx2001Model::J3Pin18Row, Vrx2001Model::J3Pin23Row});
    j3Box = vrx2001Box(this, QStringLiteral("J3 Contacts Selection"), j3Layout, QString(), 1);
    // With factors of 1 for each box and 4 here, about four sixths of the height to be shared
    // stays empty at the bottom and each box gets one sixth, as far as their minimum sizes allow.
    mainLayout->addStretch(4);
}

Vrx2001MessagesPinConfigPanel::Vrx2001MessagesPinConfigPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SectionPanel(productWidgets, Vrx2001AuralPinsName, parent)
{
    vrx2001SetUp(this, Vrx2001AuralPinsTitle, QStringLiteral("Connector"), QStringLiteral(":icons/connectors"));

    const Vrx2001Model *rows = vrx2001PanelModel(this);
    QList<int> triggers;
    QList<int> playbacks;
    // The test of the model is part of the loop condition, so without a Vrx2001Model neither loop
    // runs and both lists stay empty. With three messages i goes from 0 to 5 and gives rows 213 to
    // 218.
    for (int i = 0; rows && i < 2 * rows->messageCount(); ++i)
        triggers << Vrx2001FirstTriggerRow + i;
    for (int i = 0; rows && i < rows->messageCount(); ++i)
        playbacks << Vrx2001FirstPlaybackRow + i;

    triggerLayout = vboxFactory();
    vrx2001AddAlternating(this, triggerLayout, triggers);
    // The priority switch is a single setting that follows the triggers. Their number is even, so
    // the last trigger is odd and an untouched row continues the alternation.
    vrx2001AddRow(this, triggerLayout, Vrx2001Model::MessageTriggerPriorityRow, Vrx2001Untouched);
    triggerBox = vrx2001Box(this, QStringLiteral("J6 Message Trigger Activation Type"), triggerLayout, QString(), 3);

    playbackLayout = vboxFactory();
    vrx2001AddAlternating(this, playbackLayout, playbacks);
    playbackBox = vrx2001Box(this, QStringLiteral("Message Playback Type"), playbackLayout, QString(), 1);
    // The factors 3, 1 and 2 give the trigger box, which has twice as many message rows, half of
    // the height to be shared, the playback box a sixth and the empty space a third.
    mainLayout->addStretch(2);
}

Vrx2001MessagesPanel::Vrx2001MessagesPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : MessagesPanel(productWidgets, parent)
{
    setTitle(QStringLiteral("Messages"));
    setIconName(QStringLiteral(":icons/music"));
}

// The titles are set after the base class has finished, so that they replace any it has given the
// groups. A group that is null is skipped.
void Vrx2001MessagesPanel::init()
{
    MessagesPanel::init();
    if (phones1Group)
        phones1Group->setTitle(QStringLiteral("USER1 Message Levels"));
    if (phones2Group)
        phones2Group->setTitle(QStringLiteral("USER2 Message Levels"));
}

// The messages page adds no rows of its own; it answers with the rows the model names, or with
// none for another model. The two level lists below differ only in the user they ask for.
QList<int> Vrx2001MessagesPanel::audioFileRows() const
{
    const Vrx2001Model *rows = vrx2001PanelModel(this);
    return rows ? rows->audioFileRows() : QList<int>();
}

QList<int> Vrx2001MessagesPanel::phones1MessageLevelRows() const
{
    const Vrx2001Model *rows = vrx2001PanelModel(this);
    return rows ? rows->userMessageLevelRows(Vrx2001Model::User1) : QList<int>();
}

QList<int> Vrx2001MessagesPanel::phones2MessageLevelRows() const
{
    const Vrx2001Model *rows = vrx2001PanelModel(this);
    return rows ? rows->userMessageLevelRows(Vrx2001Model::User2) : QList<int>();
}

// Passes on the pointers the model hands out. This page creates and deletes none of these objects.
QList<CvnWav *> Vrx2001MessagesPanel::waveObjects() const
{
    const Vrx2001Model *rows = vrx2001PanelModel(this);
    return rows ? rows->messageWavs() : QList<CvnWav *>();
}

QString Vrx2001MessagesPanel::pinConfigPanelDescription() const
{
    return Vrx2001AuralPinsTitle;
}

// Has to equal the name that Vrx2001MessagesPinConfigPanel gives to SectionPanel, which the shared
// constant ensures.
QString Vrx2001MessagesPanel::pinConfigPanelName() const
{
    return Vrx2001AuralPinsName;
}
