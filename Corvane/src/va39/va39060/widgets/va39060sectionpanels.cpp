/*
 * Arranges ready-made controls into the level and option pages. The constructors set a page's
 * title, group and icon, fetch controls by model row through widget(), put them into a layout and
 * wrap that in a titled group box. The controls are not created here, so they must exist before a
 * page is built; a row without one is passed over. Pages that take their row lists from the model
 * also cope with a missing or different model.
 */
#include "va39060sectionpanels.h"

#include "cvnwidget.h"
#include "scrollablegroupbox.h"
#include "va39060model.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

void va39060SetUpPanel(SectionPanel *panel, const QString &title, const QString &group, const QString &icon)
{
    panel->setTitle(title);
    panel->group = group;
    panel->setIconName(icon);
}

QLabel *va39060RatedLevelLabel(const QString &text)
{
    auto *label = new QLabel(text);
    // The object name gives style sheets and lookups a handle on the label.
    label->setObjectName(QStringLiteral("ratedlevelLabel"));
    return label;
}

// The controls of the rows, shaded by row number (even rows one way, odd rows the other).
void va39060AddLevelRows(const SectionPanel *panel, QVBoxLayout *layout, const QList<int> &rows)
{
    for (const int row : rows) {
        CvnWidget *control = panel->widget(row);
        // A row without a control is skipped, which leaves no gap in the layout.
        if (!control)
            continue;
        // Shading follows the model row, not the place on the page: row 14 counts as even even
        // when it stands first, so a skipped row can put two like shades together.
        control->setEvenrow(row % 2 == 0);
        layout->addWidget(control);
    }
}

const Va39060Model *va39060Model(const SectionPanel *panel)
{
    // Null when the model is absent or of another type; callers test it before asking for rows.
    return qobject_cast<const Va39060Model *>(panel->model());
}

// The receive-level rows of every radio kind; the model lists the transceivers' for any of them.
const Va39060Model::RadioType Va39060AllRadios = 31;

} // namespace

Va39060RxvrsPanel::Va39060RxvrsPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SectionPanel(productWidgets, QStringLiteral("RxvrsPanel"), parent)
{
    va39060SetUpPanel(this, QStringLiteral("Receive Levels"), QStringLiteral("Receivers"),
                      QStringLiteral(":icons/receivers"));
    const Va39060Model *model = va39060Model(this);

    QVBoxLayout *inputs = vboxFactory();
    if (model)
        va39060AddLevelRows(this, inputs, model->radioRxLevelRows(Va39060AllRadios));
    // The stretch takes up the spare height, so the rows stay together at the top.
    inputs->addStretch(1);

    QVBoxLayout *detector = vboxFactory();
    detector->addWidget(va39060RatedLevelLabel(QStringLiteral("0dB = Rated Input Level")));
    // The detector's row is a fixed one, so this works without the model pointer.
    va39060AddLevelRows(this, detector, {Va39060Model::RxAudioDetectorLevelRow});
    detector->addStretch(1);

    inputLevelsBox = new ScrollableGroupBox(this, QStringLiteral("Input Levels"), inputs,
                                            QStringLiteral("gbreceiveinputs"));
    audioDetectorBox = new ScrollableGroupBox(this, QStringLiteral("Receive Audio Detector"), detector,
                                              QStringLiteral("gbreceiveactivity"));
    // Hidden explicitly and kept out of mainLayout: a child widget that is not hidden would appear
    // together with its parent, at no proper place.
    audioDetectorBox->hide();

    // Stretch factor 1 gives this box the page's free height; the closing stretch of 0 claims
    // none.
    mainLayout->addWidget(inputLevelsBox, 1);
    mainLayout->addStretch(0);
}

Va39060TxvrsPanel::Va39060TxvrsPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SectionPanel(productWidgets, QStringLiteral("TxvrsPanel"), parent)
{
    va39060SetUpPanel(this, QStringLiteral("Transmit Levels"), QStringLiteral("Transmitters"),
                      QStringLiteral(":icons/transmitters"));
    const Va39060Model *model = va39060Model(this);

    QVBoxLayout *levels = vboxFactory();
    levels->addWidget(va39060RatedLevelLabel(QStringLiteral("Rated Load Impedance = 150 Ohms")));
    // Without a Va39060Model the group still appears, with its impedance label and no sliders.
    if (model)
        va39060AddLevelRows(this, levels, model->radioTxLevelRows(Va39060Model::TransceiverRadios));
    levels->addStretch(1);

    QVBoxLayout *settings = vboxFactory();
    // The two settings are fetched one at a time, so either can be missing without losing the
    // other.
    if (CvnWidget *timeout = widget(Va39060Model::TxTimeoutRow))
        settings->addWidget(timeout);
    if (CvnWidget *duplex = widget(Va39060Model::TxDuplexRow)) {
        // Sets the shade outright instead of deriving it from the row number as the level rows do.
        duplex->setEvenrow(false);
        settings->addWidget(duplex);
    }

    levelsBox = new ScrollableGroupBox(this, QStringLiteral("Transmit Levels"), levels,
                                       QStringLiteral("gbtransmitlevels"));
    settingsBox = new ScrollableGroupBox(this, QStringLiteral("Transmit Settings"), settings,
                                         QStringLiteral("gbtransmitsettings"));
    // Levels get the spare height and settings keep their natural size, because the factors are 1
    // and 0.
    mainLayout->addWidget(levelsBox, 1);
    mainLayout->addWidget(settingsBox, 0);
    mainLayout->addStretch(0);
}

Va39060SideTonesPanel::Va39060SideTonesPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SectionPanel(productWidgets, QStringLiteral("sidetonespanel"), parent)
{
    va39060SetUpPanel(this, QStringLiteral("Sidetone Levels"), QStringLiteral("Sidetones"),
                      QStringLiteral(":icons/sidetones"));
    QVBoxLayout *receive = vboxFactory();
    // If the control is missing, the group box is still made, just empty.
    if (CvnWidget *control = widget(Va39060Model::RxSideToneLevelRow))
        receive->addWidget(control);
    receiveBox = new ScrollableGroupBox(this, QStringLiteral("Receive Sidetone Level"), receive, QString());
    mainLayout->addWidget(receiveBox);
    // Pushes the single group to the top of the page.
    mainLayout->addStretch(1);
}

Va39060AudioMutePanel::Va39060AudioMutePanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SectionPanel(productWidgets, QStringLiteral("AudioMutePanel"), parent)
{
    va39060SetUpPanel(this, QStringLiteral("Audio Muting"), QStringLiteral("AudioMuting"),
                      QStringLiteral(":icons/audiomute"));
    QVBoxLayout *mute = vboxFactory();
    // As on the sidetone page, a missing control leaves an empty group.
    if (CvnWidget *control = widget(Va39060Model::MuteAudioRxRow))
        mute->addWidget(control);
    muteBox = new ScrollableGroupBox(this, QStringLiteral("Audio Muting During Transmit"), mute, QString());
    mainLayout->addWidget(muteBox);
    mainLayout->addStretch(1);
}
