/*
 * Builds the settings pages for levels, muting, CVR, music, ICS and VOX. Each constructor sets the
 * page's title, group and icon, fills layouts with the controls of its model rows, and wraps them
 * in group boxes that go onto the main layout in reading order. The controls are fetched through
 * the panel by row number, so the pages themselves create only captions, notes and boxes. A row
 * without a control leaves no gap and causes no error.
 */
#include "va39001sectionpanels.h"

#include "cvnwidget.h"
#include "scrollablegroupbox.h"
#include "va39001model.h"
#include "va39001panelrows.h"

#include <QLabel>
#include <QVBoxLayout>

using Va39001PanelRows::addRows;

namespace
{

const QString RatedPhoneLevel = QStringLiteral("0dB = Rated Phone Level");
// The part after the question mark must equal the name the pin configuration page passes to its
// base class. The receive and VOX notes both insert this link.
const QString PinConfigurationLink =
    QStringLiteral("<a href='gotoPanel?PinConfigurationPanel'>Connector Pin Configuration</a>");

// Music captions are long: wider name labels than a control's own.
const int MusicOutputNameWidth = 200;
const int MusicInputNameWidth = 240;

void setupPanel(SectionPanel *panel, const QString &title, const QString &group,
                const QString &icon)
{
    panel->setTitle(title);
    panel->group = group;
    panel->setIconName(icon);
}

QLabel *ratedLevelLabel(const QString &text)
{
    // The label has no parent yet; Qt gives it one when the layout it is added to belongs to a
    // widget.
    auto *label = new QLabel(text);
    label->setObjectName(QStringLiteral("ratedlevelLabel"));
    return label;
}

// A rich-text note; its links switch pages through the panel's own signal.
QLabel *noteLabel(SectionPanel *panel, const QString &text)
{
    auto *label = new QLabel(text);
    label->setObjectName(QStringLiteral("noteLabel"));
    // Set explicitly, so that the text is treated as markup without Qt having to guess.
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    // Signal to signal: the link's href, such as gotoPanel?PinConfigurationPanel, leaves through
    // the panel, and this code does not act on it.
    QObject::connect(label, &QLabel::linkActivated, panel, &SectionPanel::linkActivated);
    return label;
}

// Picks by the parity of the row number, not by position in the list: rows 5, 6, 7 give 5 and 7.
// Shades therefore alternate only while the rows are consecutive.
QList<int> oddOf(const QList<int> &rows)
{
    QList<int> odd;
    for (const int row : rows) {
        if (row % 2 != 0)
            odd << row;
    }
    return odd;
}

ScrollableGroupBox *addGroup(SectionPanel *panel, const QString &title, QVBoxLayout *layout,
                             const QString &name = QString(), int stretch = 0)
{
    auto *box = new ScrollableGroupBox(panel, title, layout, name);
    // The order of the addGroup() calls is the order of the boxes on the page. A stretch of 0
    // gives a box no claim on spare space.
    panel->mainLayout->addWidget(box, stretch);
    return box;
}

void setNameWidth(const SectionPanel *panel, int row, int width)
{
    // A row may have no control, as in addRows(), and is then passed over.
    if (CvnWidget *control = panel->widget(row))
        control->setNameLabelWidth(width);
}

} // namespace

RxvrsPanel::RxvrsPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SectionPanel(productWidgets, QStringLiteral("RxvrsPanel"), parent)
{
    setupPanel(this, QStringLiteral("Receive Levels"), QStringLiteral("Receivers"),
               QStringLiteral(":icons/receivers"));

    inputLevelsLayout = vboxFactory();
    QVBoxLayout *inputs = inputLevelsLayout;
    // The range follows the model's bounds, so rows added between them appear here without a
    // change to the page.
    const QList<int> inputRows =
        CvnModel::rowRange(Va39001Model::FirstRxInputLevelRow, Va39001Model::LastRxInputLevelRow);
    addRows(this, inputs, inputRows, oddOf(inputRows));

    QVBoxLayout *detector = vboxFactory();
    detector->addWidget(ratedLevelLabel(QStringLiteral("0dB = Rated Input Level")));
    addRows(this, detector, {Va39001Model::RxAudioDetectorLevelRow});

    QVBoxLayout *output = vboxFactory();
    output->addWidget(ratedLevelLabel(QStringLiteral("Rated Load Impedance = 600 Ohms")));
    addRows(this, output, {Va39001Model::RxCompositeOutputLevelRow});
    // The link replaces %1, which makes the page name in the sentence clickable.
    output->addWidget(noteLabel(
        this, QStringLiteral("<b>Note:</b> The Receive Composite pin is configured on the %1 page.")
                  .arg(PinConfigurationLink)));

    // The stretch of 1 gives the input levels the spare height. This page has no closing stretch
    // as the others do, since the two would share the space.
    inputLevelsBox = addGroup(this, QStringLiteral("Input Levels"), inputs,
                              QStringLiteral("gbreceiveinputs"), 1);
    audioDetectorBox = addGroup(this, QStringLiteral("Receive Audio Detector"), detector,
                                QStringLiteral("gbreceiveactivity"));
    outputLevelBox = addGroup(this, QStringLiteral("Output Level"), output,
                              QStringLiteral("gbreceivecomposite"));
}

TxvrsPanel::TxvrsPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SectionPanel(productWidgets, QStringLiteral("TxvrsPanel"), parent)
{
    setupPanel(this, QStringLiteral("Transmit Levels"), QStringLiteral("Transmitters"),
               QStringLiteral(":icons/transmitters"));

    levelsLayout = vboxFactory();
    QVBoxLayout *levels = levelsLayout;
    ratedLoadLabel = ratedLevelLabel(QStringLiteral("Rated Load Impedance = 150 Ohms"));
    levels->addWidget(ratedLoadLabel);
    // One range covers the transmit levels up to the PA level, so the PA row has to stay behind
    // the first level row in the model, and whatever lies between is shown too.
    const QList<int> levelRows =
        CvnModel::rowRange(Va39001Model::FirstTxLevelRow, Va39001Model::PaTxLevelRow);
    addRows(this, levels, levelRows, oddOf(levelRows));

    settingsLayout = vboxFactory();
    QVBoxLayout *settings = settingsLayout;
    // Duplex is named as the shaded row by its place in the box, whatever its row number is.
    addRows(this, settings, {Va39001Model::TxTimeoutRow, Va39001Model::TxDuplexRow},
            {Va39001Model::TxDuplexRow});

    levelsBox = addGroup(this, QStringLiteral("Transmit Levels"), levels,
                         QStringLiteral("gbtransmitlevels"));
    settingsBox = addGroup(this, QStringLiteral("Transmit Settings"), settings,
                           QStringLiteral("gbtransmitsettings"));
    // Takes up the height left over, so the boxes keep together at the top instead of spreading
    // over the page.
    mainLayout->addStretch(1);
}

Va39001SideTonesPanel::Va39001SideTonesPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SectionPanel(productWidgets, QStringLiteral("sidetonespanel"), parent)
{
    setupPanel(this, QStringLiteral("Sidetone Levels"), QStringLiteral("Sidetones"),
               QStringLiteral(":icons/sidetones"));

    QVBoxLayout *receive = vboxFactory();
    receive->addWidget(ratedLevelLabel(RatedPhoneLevel));
    addRows(this, receive, {Va39001Model::SideToneRxLevelRow});

    QVBoxLayout *pa = vboxFactory();
    // A second label with the same text is needed, because a widget can stand in only one layout.
    pa->addWidget(ratedLevelLabel(RatedPhoneLevel));
    addRows(this, pa, {Va39001Model::SideTonePaLevelRow});

    receiveBox = addGroup(this, QStringLiteral("Receive Sidetone Level"), receive);
    paBox = addGroup(this, QStringLiteral("PA Artificial Sidetone Level"), pa);
    mainLayout->addStretch(1);
}

AudioMutePanel::AudioMutePanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SectionPanel(productWidgets, QStringLiteral("AudioMutePanel"), parent)
{
    setupPanel(this, QStringLiteral("Audio Muting"), QStringLiteral("AudioMuting"),
               QStringLiteral(":icons/audiomute"));

    QVBoxLayout *mute = vboxFactory();
    // The second and fourth rows are shaded. Changing the order of the first list means changing
    // the second as well, or two equal shades meet.
    addRows(this, mute,
            {Va39001Model::MuteAudioRxRow, Va39001Model::MuteAudioIcsRow,
             Va39001Model::MuteAudioAlertRow, Va39001Model::MuteAudioMusicRow},
            {Va39001Model::MuteAudioIcsRow, Va39001Model::MuteAudioMusicRow});

    muteBox = addGroup(this, QStringLiteral("Audio Muting During Transmit"), mute);
    mainLayout->addStretch(1);
}

CvrPanel::CvrPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SectionPanel(productWidgets, QStringLiteral("CvrPanel"), parent)
{
    setupPanel(this, QStringLiteral("CVR Level"), QStringLiteral("CVR"),
               QStringLiteral(":icons/cvr"));
    // Only this page removes the margins of its main layout, so its box reaches the page's edges.
    mainLayout->setContentsMargins(0, 0, 0, 0);

    QVBoxLayout *levels = vboxFactory();
    levels->addWidget(ratedLevelLabel(QStringLiteral("Rated Load Impedance = 5 kOhms")));
    // Normal, double and half load levels are separate model rows, each with its own control;
    // nothing is calculated from one to another here.
    addRows(this, levels,
            {Va39001Model::CvrOutputLevelRow, Va39001Model::CvrOutputLevelDoubleRow,
             Va39001Model::CvrOutputLevelHalfRow},
            {Va39001Model::CvrOutputLevelDoubleRow});
    levels->addWidget(noteLabel(
        this, QStringLiteral("<b>Note:</b><ol><li>All Inputs at rated level.</li><li>Where "
                             "applicable, rated level on phones output.</li></ol>")));
    // A stretch of factor 0 gives way to items with a larger factor; the page's spare height goes
    // to the stretch after the box.
    levels->addStretch(0);

    outputLevelsBox = addGroup(this, QStringLiteral("CVR Audio Output Levels"), levels,
                               QStringLiteral("cvraudio"));
    mainLayout->addStretch(1);
}

MusicPanel::MusicPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SectionPanel(productWidgets, QStringLiteral("MusicPanel"), parent)
{
    setupPanel(this, QStringLiteral("Music Levels"), QStringLiteral("Music"),
               QStringLiteral(":icons/music"));

    QVBoxLayout *output = vboxFactory();
    output->addWidget(ratedLevelLabel(RatedPhoneLevel));
    addRows(this, output,
            {Va39001Model::MusicOutputLevelRow, Va39001Model::MusicAttenuationLevelRow},
            {Va39001Model::MusicAttenuationLevelRow});

    QVBoxLayout *settings = vboxFactory();
    addRows(this, settings, {Va39001Model::MusicRearSelectorRow});

    QVBoxLayout *input = vboxFactory();
    addRows(this, input,
            {Va39001Model::MusicLeftInputLevelRow, Va39001Model::MusicRightInputLevelRow},
            {Va39001Model::MusicRightInputLevelRow});

    // Rows in one box get the same name width, 200 for output and 240 for input, so their values
    // line up. The controls must exist by now, or the width is not set.
    setNameWidth(this, Va39001Model::MusicOutputLevelRow, MusicOutputNameWidth);
    setNameWidth(this, Va39001Model::MusicAttenuationLevelRow, MusicOutputNameWidth);
    setNameWidth(this, Va39001Model::MusicLeftInputLevelRow, MusicInputNameWidth);
    setNameWidth(this, Va39001Model::MusicRightInputLevelRow, MusicInputNameWidth);

    outputLevelBox = addGroup(this, QStringLiteral("Music Output Level"), output,
                              QStringLiteral("musicoutputlevel"));
    settingsBox =
        addGroup(this, QStringLiteral("Music Settings"), settings, QStringLiteral("musicsettings"));
    inputLevelBox = addGroup(this, QStringLiteral("Music Input Level"), input,
                             QStringLiteral("musicinputlevel"));
    mainLayout->addStretch(1);
}

IcsPanel::IcsPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SectionPanel(productWidgets, QStringLiteral("IcsPanel"), parent)
{
    setupPanel(this, QStringLiteral("ICS Tie Line"), QStringLiteral("ICS"),
               QStringLiteral(":icons/ics"));

    QVBoxLayout *tieLine = vboxFactory();
    tieLine->addWidget(ratedLevelLabel(QStringLiteral("Rated Load Impedance = 2 kOhms")));
    // The two load rows belong to the two tie line types; both are added whatever type is chosen,
    // as nothing here hides one.
    addRows(
        this, tieLine,
        {Va39001Model::IcsTypeRow, Va39001Model::IcsType1LoadsRow, Va39001Model::IcsType2LoadsRow},
        {Va39001Model::IcsType1LoadsRow});
    tieLine->addWidget(noteLabel(
        this, QStringLiteral("<b>Note:</b> External loads are the number of additional audio "
                             "controllers connected to the tie line.")));

    tieLineBox = addGroup(this, QStringLiteral("ICS TIE HI/LO Settings"), tieLine);
    mainLayout->addStretch(1);
}

VoxPanel::VoxPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SectionPanel(productWidgets, QStringLiteral("VoxPanel"), parent)
{
    // Shares the Transmitters group with the transmit levels page.
    setupPanel(this, QStringLiteral("VOX"), QStringLiteral("Transmitters"),
               QStringLiteral(":icons/vox"));

    QVBoxLayout *delay = vboxFactory();
    addRows(this, delay, {Va39001Model::VoxOffDelayTimeRow});

    QVBoxLayout *dropCord = vboxFactory();
    addRows(this, dropCord, {Va39001Model::VoxPaxDropCordRow});
    // The note is kept in a member, so it stays reachable after construction, unlike the notes on
    // the other pages. Its condition concerns inputs that are set on the linked page, not here.
    dropCordNote = noteLabel(
        this, QStringLiteral("<b>Note:</b> The Drop Cord Mode can be made selectable when "
                             "both PAX1 and PAX2 ICS PTT Inputs are <b>not</b> selected on "
                             "the %1 page.")
                  .arg(PinConfigurationLink));
    dropCord->addWidget(dropCordNote);

    delayBox = addGroup(this, QStringLiteral("VOX Delay"), delay);
    dropCordBox = addGroup(this, QStringLiteral("PAX Drop Cord Mode"), dropCord);
    mainLayout->addStretch(1);
}
