/*
 * Arranges the mixer controls, which are looked up by row, into three pages. The radios page keeps
 * the base panel's layout and feeds it through the three row overrides, one per mixer; since a
 * base constructor cannot reach overrides, that work belongs in init(), after construction. The
 * two level pages add their sliders directly in their constructors, so the controls must exist
 * before the pages are made.
 */
#include "va38r62amixerspanels.h"

#include "cvnwidget.h"
#include "scrollablegroupbox.h"
#include "va38001panelrows.h"
#include "va38r62amodel.h"

#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace
{

const QString Va38R62AMixersTitle = QStringLiteral("Mixer Assignments");

// Gives null when the panel's model is of another class or absent, so callers must check the
// result.
const Va38R62AModel *va38r62aPanelModel(const SectionPanel *panel)
{
    return qobject_cast<const Va38R62AModel *>(panel->model());
}

} // namespace

Va38R62AMixersPanel::Va38R62AMixersPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : RtsPanel(productWidgets, parent)
{
    // A new title also names the group: the page stays in the radios' group.
    const QString rtsGroup = group;
    setTitle(Va38R62AMixersTitle);
    group = rtsGroup;
    setObjectName(QStringLiteral("Va38R62AMixersPanel"));
    // Tabs 0, 1 and 2 become Mixer 1, Mixer 2 and Mixer 3.
    for (int tab = 0; tab < 3; ++tab)
        radiosTabWidget->setTabText(tab, QStringLiteral("Mixer %1").arg(tab + 1));
    // The group box is found by its object name; if none matches, its title is left as it was.
    if (auto *box = findChild<ScrollableGroupBox *>(QStringLiteral("radioassignmentsGroupBox")))
        box->setTitle(Va38R62AMixersTitle);
}

Va38R62AMixersPanel::~Va38R62AMixersPanel() = default;

void Va38R62AMixersPanel::init()
{
    // The base init runs first, so hiding the notes has the last word over whatever it sets up.
    RtsPanel::init();
    // Mixer 3 stands where the public address radios stand; its radios also receive.
    for (const int row : paRows()) {
        // A row without a control or without a note is passed over. The search stops at direct
        // children, so a label of the same name deeper in the control is left alone.
        CvnWidget *control = widget(row);
        if (auto *note = control ? control->findChild<QLabel *>(QStringLiteral("valuelabel"), Qt::FindDirectChildrenOnly) : nullptr)
            note->hide();
    }
}

// A panel over another model has no mixers: it lists nothing rather than crash.
QList<int> Va38R62AMixersPanel::transceiverRows() const
{
    const Va38R62AModel *model = va38r62aPanelModel(this);
    return model ? model->mixer1RadioRows() : QList<int>();
}

QList<int> Va38R62AMixersPanel::receiverRows() const
{
    const Va38R62AModel *model = va38r62aPanelModel(this);
    return model ? model->mixer2RadioRows() : QList<int>();
}

QList<int> Va38R62AMixersPanel::paRows() const
{
    const Va38R62AModel *model = va38r62aPanelModel(this);
    return model ? model->mixer3RadioRows() : QList<int>();
}

Va38R62AMixerInputLevelsPanel::Va38R62AMixerInputLevelsPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SectionPanel(productWidgets, QStringLiteral("RxvrsPanel"), parent)
{
    const QString title = QStringLiteral("Input Levels");
    Va38001PanelRows::setUp(this, title, QStringLiteral("Receivers"), QStringLiteral(":icons/receivers"));
    levelsLayout = vboxFactory();
    // Over another model the group is still made, but with no rows in it.
    if (const Va38R62AModel *model = va38r62aPanelModel(this))
        Va38001PanelRows::addShadedRows(this, levelsLayout, model->mixerInputLevelRows());
    levelsBox = Va38001PanelRows::addGroup(this, title, levelsLayout, QStringLiteral("gbreceiveinputs"), 1);
}

Va38R62AMixerInputLevelsPanel::~Va38R62AMixerInputLevelsPanel() = default;

Va38R62AMixerOutputLevelsPanel::Va38R62AMixerOutputLevelsPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SectionPanel(productWidgets, QStringLiteral("TxvrsPanel"), parent)
{
    Va38001PanelRows::setUp(this, QStringLiteral("Output Levels"), QStringLiteral("Transmitters"),
                            QStringLiteral(":icons/transmitters"));
    levelsLayout = vboxFactory();
    levelsLayout->addWidget(Va38001PanelRows::ratedLevelLabel(QStringLiteral("Rated Load Impedance = 600 Ohms")));
    // The first output is shaded even, whatever its row number.
    for (const int row : {Va38R62AModel::FirstMixer3OutputLevelRow, Va38R62AModel::LastMixer3OutputLevelRow}) {
        if (CvnWidget *control = widget(row)) {
            // Row 27 gets true and row 28 false, the reverse of what the row numbers' own parity
            // would give.
            control->setEvenrow(row == Va38R62AModel::FirstMixer3OutputLevelRow);
            levelsLayout->addWidget(control);
        }
    }
    levelsBox = Va38001PanelRows::addGroup(this, QStringLiteral("Mixer 3 Output Levels"), levelsLayout,
                                           QStringLiteral("gbreceivecomposite"));
    // The stretch takes the spare height, so the group stays at the top of the page.
    mainLayout->addStretch(1);
}

Va38R62AMixerOutputLevelsPanel::~Va38R62AMixerOutputLevelsPanel() = default;
