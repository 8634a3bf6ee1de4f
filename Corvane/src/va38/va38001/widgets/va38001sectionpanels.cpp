/*
 * Builds the level and option pages, entirely in their constructors. Each page sets its title,
 * group and icon, collects the controls of its rows in a layout, and wraps that layout in a titled
 * group in the main layout. Controls are looked up by model row just once, during construction,
 * and a row without a control is left out. Layouts fill from the top down, so the order of the
 * calls is the order on the page.
 */
#include "va38001sectionpanels.h"

#include "cvnmodel.h"
#include "cvnwidget.h"
#include "scrollablegroupbox.h"
#include "va38001model.h"
#include "va38001panelrows.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace
{

// Shared by the sidetone and music pages, so a change of wording shows on both.
const QString Va38001RatedPhoneLevel = QStringLiteral("0dB = Rated Phone Level");

// Music captions are long: wider name labels than a control's own.
const int Va38001MusicOutputNameWidth = 200;
// Input names get more room than output names; each width is applied to both rows of a group, so
// that the two name labels match.
const int Va38001MusicInputNameWidth = 240;

// Simulcast grid: the left user's COM1 to COM6 rows follow row 88, the right user's row 94.
const int Va38001SimulcastLines = 6;
const int Va38001LeftSimulcastBase = 88;
const int Va38001RightSimulcastBase = 94;

// Null when the panel has no model or one of another class. The receive and transmit pages then
// fall back on the fixed row ranges.
const Va38001Model *va38001PanelModel(const SectionPanel *panel)
{
    return qobject_cast<const Va38001Model *>(panel->model());
}

// A row without a control is passed over, as it is when the rows are laid out.
void va38001SetNameWidth(const SectionPanel *panel, int row, int width)
{
    if (CvnWidget *control = panel->widget(row))
        control->setNameLabelWidth(width);
}

} // namespace

Va38001RxvrsPanel::Va38001RxvrsPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SectionPanel(productWidgets, QStringLiteral("RxvrsPanel"), parent)
{
    Va38001PanelRows::setUp(this, QStringLiteral("Receive Levels"), QStringLiteral("Receivers"), QStringLiteral(":icons/receivers"));

    inputLevelsLayout = vboxFactory();
    const Va38001Model *va38Model = va38001PanelModel(this);
    // The rows come from the model where possible, so a variant model's own list decides what
    // appears. These rows are shaded by number, so a gap in the list can put two rows of the same
    // shade together.
    Va38001PanelRows::addShadedRows(this, inputLevelsLayout,
                  va38Model ? va38Model->receiveLevelRows()
                            : CvnModel::rowRange(Va38001Model::FirstRxInputLevelRow, Va38001Model::LastRxInputLevelRow));

    audioDetectorLayout = vboxFactory();
    // The caption goes in before the rows so that it heads them.
    audioDetectorLayout->addWidget(Va38001PanelRows::ratedLevelLabel(QStringLiteral("0dB = Rated Input Level")));
    Va38001PanelRows::addRows(this, audioDetectorLayout, {52, 53}, {53});

    compositeOutputLayout = vboxFactory();
    compositeOutputLayout->addWidget(Va38001PanelRows::ratedLevelLabel(QStringLiteral("Rated Load Impedance = 600 Ohms")));
    Va38001PanelRows::addRows(this, compositeOutputLayout, {54, 55}, {55});
    // The link carries the name that the pin configuration panel passes to its base constructor,
    // so the two must stay spelled alike. A click is forwarded through this panel's own signal.
    compositeOutputLayout->addWidget(Va38001PanelRows::noteLabel(
        this, QStringLiteral("<b>Note:</b> The Receive Composite pin is configured on the <a "
                             "href='gotoPanel?Va38001PinConfigurationPanel'>Connector Pin Configuration</a> page.")));

    // Stretch 1 gives the spare height to the input levels; the two groups below have stretch 0.
    inputLevelsBox =
        Va38001PanelRows::addGroup(this, QStringLiteral("Input Levels"), inputLevelsLayout, QStringLiteral("gbreceiveinputs"), 1);
    audioDetectorBox = Va38001PanelRows::addGroup(this, QStringLiteral("Receive Audio Detector"), audioDetectorLayout,
                                QStringLiteral("gbreceiveactivity"));
    compositeOutputBox = Va38001PanelRows::addGroup(this, QStringLiteral("Receive Composite Output"), compositeOutputLayout,
                                  QStringLiteral("gbreceivecomposite"));
}

Va38001TxvrsPanel::Va38001TxvrsPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SectionPanel(productWidgets, QStringLiteral("TxvrsPanel"), parent)
{
    Va38001PanelRows::setUp(this, QStringLiteral("Transmit Levels"), QStringLiteral("Transmitters"),
          QStringLiteral(":icons/transmitters"));

    levelsLayout = vboxFactory();
    levelsLayout->addWidget(Va38001PanelRows::ratedLevelLabel(QStringLiteral("Rated Load Impedance = 150 Ohms")));
    const Va38001Model *va38Model = va38001PanelModel(this);
    // As on the receive page, the model's list comes first and the fixed range is only the
    // fallback.
    Va38001PanelRows::addShadedRows(this, levelsLayout,
                  va38Model ? va38Model->transmitLevelRows()
                            : CvnModel::rowRange(Va38001Model::FirstTxLevelRow, Va38001Model::LastTxLevelRow));

    settingsLayout = vboxFactory();
    Va38001PanelRows::addRows(this, settingsLayout, {Va38001Model::TxTimeoutRow, Va38001Model::Com5DuplexRow},
            {Va38001Model::Com5DuplexRow});

    // This group takes the spare height, since the settings group and the closing spacer both have
    // stretch 0.
    levelsBox = Va38001PanelRows::addGroup(this, QStringLiteral("Transmit Levels"), levelsLayout, QStringLiteral("gbtransmitlevels"), 1);
    settingsBox =
        Va38001PanelRows::addGroup(this, QStringLiteral("Transmit Settings"), settingsLayout, QStringLiteral("gbtransmitsettings"));
    mainLayout->addStretch(0);
}

Va38001SimulcastPanel::Va38001SimulcastPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SectionPanel(productWidgets, QStringLiteral("Va38001SimulcastPanel"), parent)
{
    Va38001PanelRows::setUp(this, QStringLiteral("Simulcast Selection"), QStringLiteral("Transmitters"),
          QStringLiteral(":icons/transmitters"));

    // Without margins and spacing the shaded rows meet, so each line reads as one band across both
    // columns.
    simulcastLayout = new QGridLayout;
    simulcastLayout->setContentsMargins(0, 0, 0, 0);
    simulcastLayout->setSpacing(0);
    simulcastLayout->addWidget(
        Va38001PanelRows::label(QStringLiteral("<b>LEFT User's Simulcast radio selections</b>"), QStringLiteral("noteLabel")), 0, 0);
    simulcastLayout->addWidget(
        Va38001PanelRows::label(QStringLiteral("<b>RIGHT User's Simulcast radio selections</b>"), QStringLiteral("noteLabel")), 0, 1);
    // The line number serves both as the offset from each base and as the grid row.
    for (int line = 1; line <= Va38001SimulcastLines; ++line) {
        const int left = Va38001LeftSimulcastBase + line;
        const bool even = left % 2 == 0;
        for (const int row : {left, Va38001RightSimulcastBase + line}) {
            // A missing control leaves its cell empty; the other controls keep their places,
            // because the grid position comes from the line and not from a running count.
            CvnWidget *control = widget(row);
            if (!control)
                continue;
            control->setEvenrow(even);
            simulcastLayout->addWidget(control, line, row == left ? 0 : 1);
        }
    }
    // The note goes on grid row 7, below the six lines, and spans both columns.
    if (CvnWidget *note = widget(Va38001Model::SimulcastLabelRow))
        simulcastLayout->addWidget(note, Va38001SimulcastLines + 1, 0, 1, 2);

    simulcastBox = Va38001PanelRows::addGroup(this, QStringLiteral("Simulcast Selection"), simulcastLayout,
                            QStringLiteral("simulcastselections"));
    mainLayout->addStretch(0);
}

Va38001SideTonesPanel::Va38001SideTonesPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SectionPanel(productWidgets, QStringLiteral("SideTonesPanel"), parent)
{
    Va38001PanelRows::setUp(this, QStringLiteral("Sidetone Levels"), QStringLiteral("Sidetones"), QStringLiteral(":icons/sidetones"));

    // The rated level names the artificial sidetone's scale only.
    QLabel *rated = Va38001PanelRows::ratedLevelLabel(Va38001RatedPhoneLevel, this);
    receiveLayout = vboxFactory();
    // With no odd rows named, 66 and 67 both keep the even shade.
    Va38001PanelRows::addRows(this, receiveLayout, {66, 67});
    artificialLayout = vboxFactory();
    artificialLayout->addWidget(rated);
    Va38001PanelRows::addRows(this, artificialLayout, {Va38001Model::Com6SideToneRow});

    receiveBox = Va38001PanelRows::addGroup(this, QStringLiteral("Receive Sidetone Level"), receiveLayout);
    artificialBox = Va38001PanelRows::addGroup(this, QStringLiteral("Artificial Sidetone Level"), artificialLayout);
    // The spacer takes the spare height, which keeps the groups together at the top.
    mainLayout->addStretch(1);
}

Va38001PaxSettingsPanel::Va38001PaxSettingsPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SectionPanel(productWidgets, QStringLiteral("Va38001PaxSettingsPanel"), parent)
{
    Va38001PanelRows::setUp(this, QStringLiteral("Passenger Settings"), QStringLiteral("PaxSettings"), QStringLiteral(":icons/audiomute"));

    paxLayout = vboxFactory();
    // Row 103 gets the other shade because it stands second, between the assignment row and row
    // 104.
    Va38001PanelRows::addRows(this, paxLayout, {Va38001Model::PaxAssignmentRow, 103, 104}, {103});
    paxBox = Va38001PanelRows::addGroup(this, QStringLiteral("Passenger Settings"), paxLayout);
    mainLayout->addStretch(1);
}

Va38001AudioMutePanel::Va38001AudioMutePanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SectionPanel(productWidgets, QStringLiteral("AudioMutePanel"), parent)
{
    Va38001PanelRows::setUp(this, QStringLiteral("Audio Muting"), QStringLiteral("AudioMuting"), QStringLiteral(":icons/audiomute"));

    muteLayout = vboxFactory();
    // Row 88 belongs here, while the simulcast page uses 88 only as a base and starts at row 89.
    Va38001PanelRows::addRows(this, muteLayout, {86, 87, 88}, {87});
    muteBox = Va38001PanelRows::addGroup(this, QStringLiteral("Audio Muting During Transmit"), muteLayout);
    mainLayout->addStretch(1);
}

Va38001CvrPanel::Va38001CvrPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SectionPanel(productWidgets, QStringLiteral("CvrPanel"), parent)
{
    Va38001PanelRows::setUp(this, QStringLiteral("CVR Level"), QStringLiteral("CVR"), QStringLiteral(":icons/cvr"));

    // Each side: its output level, at double and at half level.
    const auto side = [this](QVBoxLayout *&layout, const QString &name, int first) {
        // The layout is a reference to the pointer, so this assignment sets the page's own member,
        // leftLayout or rightLayout.
        layout = vboxFactory();
        layout->addWidget(Va38001PanelRows::ratedLevelLabel(QStringLiteral("Rated Load Impedance = 5 kOhms")));
        // The three rows of a side must follow one another in the model, since only the first is
        // passed in. The middle one gets the other shade.
        Va38001PanelRows::addRows(this, layout, {first, first + 1, first + 2}, {first + 1});
        layout->addWidget(Va38001PanelRows::noteLabel(this, QStringLiteral("<b>Note:</b><ol><li>All Inputs at rated level.</li><li>Where "
                                                         "applicable, rated level on phones output.</li></ol>")));
        layout->addStretch(0);
        // Both sides pass the same name text, so leftBox and rightBox are what tells the two
        // groups apart.
        return Va38001PanelRows::addGroup(this, QStringLiteral("%1 USER CVR Audio Output Levels").arg(name), layout,
                        QStringLiteral("cvraudio"));
    };
    // Each call also appends its group to the main layout, so calling left before right puts the
    // left user's group on top.
    leftBox = side(leftLayout, QStringLiteral("LEFT"), Va38001Model::LeftCvrOutputLevelRow);
    rightBox = side(rightLayout, QStringLiteral("RIGHT"), Va38001Model::RightCvrOutputLevelRow);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->addStretch(1);
}

Va38001MusicPanel::Va38001MusicPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SectionPanel(productWidgets, QStringLiteral("MusicPanel"), parent)
{
    Va38001PanelRows::setUp(this, QStringLiteral("Music Levels"), QStringLiteral("Music"), QStringLiteral(":icons/music"));

    // As on the CVR page, the layout reference fills in the page's member. Both rows are passed in
    // because they are not neighbours: the left user has 79 and 81, the right user 80 and 82.
    const auto output = [this](QVBoxLayout *&layout, const QString &name, int level, int attenuation) {
        layout = vboxFactory();
        layout->addWidget(Va38001PanelRows::ratedLevelLabel(Va38001RatedPhoneLevel));
        // The attenuation row has the other shade in both groups, so they look alike; shading by
        // number would make row 82 even and row 81 odd.
        Va38001PanelRows::addRows(this, layout, {level, attenuation}, {attenuation});
        va38001SetNameWidth(this, level, Va38001MusicOutputNameWidth);
        va38001SetNameWidth(this, attenuation, Va38001MusicOutputNameWidth);
        return Va38001PanelRows::addGroup(this, QStringLiteral("%1 Music Output Level").arg(name), layout,
                        QStringLiteral("musicoutputlevel"));
    };
    leftOutputBox = output(leftOutputLayout, QStringLiteral("LEFT USER"), 79, 81);
    rightOutputBox = output(rightOutputLayout, QStringLiteral("RIGHT USER"), 80, 82);

    inputLayout = vboxFactory();
    // The right input is named odd, so that the two rows differ in shade whatever their numbers
    // are.
    Va38001PanelRows::addRows(this, inputLayout, {Va38001Model::MusicLeftInputLevelRow, Va38001Model::MusicRightInputLevelRow},
            {Va38001Model::MusicRightInputLevelRow});
    va38001SetNameWidth(this, Va38001Model::MusicLeftInputLevelRow, Va38001MusicInputNameWidth);
    va38001SetNameWidth(this, Va38001Model::MusicRightInputLevelRow, Va38001MusicInputNameWidth);
    inputBox = Va38001PanelRows::addGroup(this, QStringLiteral("Music Input Level"), inputLayout, QStringLiteral("musicinputlevel"));
    mainLayout->addStretch(1);
}

Va38001IcsPanel::Va38001IcsPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SectionPanel(productWidgets, QStringLiteral("IcsPanel"), parent)
{
    Va38001PanelRows::setUp(this, QStringLiteral("ICS Tie Line"), QStringLiteral("ICS"), QStringLiteral(":icons/ics"));

    tieLineLayout = vboxFactory();
    tieLineLayout->addWidget(Va38001PanelRows::ratedLevelLabel(QStringLiteral("Rated Load Impedance = 2 kOhms")));
    // The type row stands first, with the loads of type 1 and type 2 below it; only the middle row
    // gets the other shade.
    Va38001PanelRows::addRows(this, tieLineLayout,
            {Va38001Model::IcsTypeRow, Va38001Model::IcsType1LoadsRow, Va38001Model::IcsType2LoadsRow},
            {Va38001Model::IcsType1LoadsRow});
    tieLineLayout->addWidget(Va38001PanelRows::noteLabel(this, QStringLiteral("<b>Note:</b> External loads are the number of additional "
                                                            "audio controllers connected to the tie line.")));
    tieLineBox = Va38001PanelRows::addGroup(this, QStringLiteral("ICS TIE HI/LO Settings"), tieLineLayout);
    mainLayout->addStretch(1);
}

Va38001VoxPanel::Va38001VoxPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SectionPanel(productWidgets, QStringLiteral("VoxPanel"), parent)
{
    Va38001PanelRows::setUp(this, QStringLiteral("VOX"), QStringLiteral("Transmitters"), QStringLiteral(":icons/vox"));

    delayLayout = vboxFactory();
    // A single row needs no alternation, so no odd rows are named.
    Va38001PanelRows::addRows(this, delayLayout, {Va38001Model::VoxDelayRow});
    delayBox = Va38001PanelRows::addGroup(this, QStringLiteral("VOX Delay"), delayLayout);
    mainLayout->addStretch(1);
}
