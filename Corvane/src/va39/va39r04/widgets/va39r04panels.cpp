/*
 * Implements the pages whose content depends on the stored mode of operation. Their onDataChanged
 * slots first ask r04ModeChanged whether the mode's row was touched, then read the mode back from
 * the model through r04StoredMode, since the signal carries only a range. From that value they
 * enable boxes, swap rows for notices or disable the page. The ICS, receive and transmit pages
 * also refresh in showEvent, because their constructors build the widgets without applying a mode.
 * The controls belong to the shared widget collection and are looked up by model row.
 */
#include "va39r04panels.h"

#include "cvnmodel.h"
#include "cvnproductwidgets.h"
#include "cvnwidget.h"
#include "scrollablegroupbox.h"
#include "va39001panelrows.h"
#include "va39r04icstielineradiobutton.h"
#include "va39r04model.h"

#include <QEvent>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// No mode: the pages leave everything as it is.
const int R04NoMode = -1;
// Weighed against the stretch of 1 at the end of the page: the ICS box gets two parts of the spare
// height, the empty end one.
const int R04IcsBoxStretch = 2;
const QString R04ClockwiseWarning =
    QStringLiteral("Ensure external ICS VOL control is set to Fully Clockwise position: ON");
const QString R04CounterClockwiseWarning =
    QStringLiteral("Ensure external ICS VOL control is set to Fully Counter-Clockwise position: OFF");
const QString R04TypeANotice = QStringLiteral("No transeivers are supported in Headset Expansion Type A.");

// Whether a change of column 0 covers the mode of operation (row 98).
bool r04ModeChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    // Only the first column of the range is tested, so a range that starts in the value column
    // counts however wide it is, and one that starts further right does not. An invalid corner
    // counts as no change.
    if (!topLeft.isValid() || topLeft.column() != CvnModel::CurrentValueColumn || !bottomRight.isValid())
        return false;
    const int row = Va39R04Model::ModeOfOperationRow;
    // Both ends are included: rows 90 to 98 cover row 98, rows 99 to 120 do not.
    return row >= topLeft.row() && row <= bottomRight.row();
}

// Reads the mode through the panel's widget collection and gives R04NoMode when there is no
// collection or no model. A value that does not convert to a number reads as 0, not as R04NoMode.
int r04StoredMode(const SectionPanel *panel)
{
    const CvnModel *model = panel->productWidgets ? panel->productWidgets->model : nullptr;
    if (!model)
        return R04NoMode;
    return model->data(model->index(Va39R04Model::ModeOfOperationRow, CvnModel::CurrentValueColumn), Qt::EditRole)
        .toInt();
}

// The label is created without a parent, so the caller must put it into a layout, which hands it
// to the widget the layout is installed on.
QLabel *r04Label(const QString &text, const QString &name)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    return label;
}

// Accepts null, so callers can pass the result of widget() straight in.
void r04SetVisible(CvnWidget *control, bool visible)
{
    if (control)
        control->setVisible(visible);
}

} // namespace

Va39r04IcsPanel::Va39r04IcsPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SectionPanel(productWidgets, QStringLiteral("Va39r04IcsPanel"), parent)
{
    // The title goes first because setting it also sets the group, which the next line then
    // replaces with the short name.
    setTitle(QStringLiteral("ICS and Headset Expansion Settings"));
    group = QStringLiteral("ICS");
    setIconName(QStringLiteral(":icons/ics"));

    // The three labels stay empty until setWarningLabelsText fills them when the page is shown.
    icsWarningLabel = new QLabel(this);
    typeAWarningLabel = new QLabel(this);
    typeBWarningLabel = new QLabel(this);
    for (QLabel *label : {icsWarningLabel, typeAWarningLabel, typeBWarningLabel})
        label->setObjectName(QStringLiteral("largeLabel"));

    // The cast gives null when the row has no control or one of another class. Both sections are
    // then left out and the ICS box holds only its warning.
    auto *tieLine = qobject_cast<Va39R04IcsTieLineRadioButton *>(widget(Va39R04Model::IcsModeRow));
    if (tieLine) {
        if (CvnWidget *loads = widget(Va39001Model::IcsType1LoadsRow)) {
            // Only the first control of a section has its shade set here; the second keeps the one
            // it already has.
            loads->setEvenrow(false);
            tieLine->firstSection->addWidget(loads);
        }
        if (CvnWidget *loads = widget(Va39001Model::IcsType2LoadsRow))
            tieLine->firstSection->addWidget(loads);
        tieLine->firstSection->addWidget(
            r04Label(QStringLiteral("Rated Load Impedance = 2 kOhms"), QStringLiteral("ratedlevelLabel")));
        tieLine->firstSection->addWidget(r04Label(
            QStringLiteral("<b>Note:</b> External loads are the number of additional audio controllers "
                           "connected to the tie line."),
            QStringLiteral("noteLabel")));
        // The stretch comes last so that spare height collects below the notes and does not spread
        // the rows apart.
        tieLine->firstSection->addStretch(1);

        if (CvnWidget *level = widget(Va39R04Model::AndreaOutputLevelRow)) {
            level->setEvenrow(false);
            tieLine->secondSection->addWidget(level);
        }
        if (CvnWidget *level = widget(Va39R04Model::AndreaInputLevelRow))
            tieLine->secondSection->addWidget(level);
        tieLine->secondSection->addWidget(
            r04Label(QStringLiteral("Rated Load Impedance = 600 Ohms"), QStringLiteral("ratedlevelLabel")));
        tieLine->secondSection->addWidget(r04Label(
            QStringLiteral("<b>Note:</b> Andrea standard is 2.75 Vrms into fixed 600 Ohm system impedance."),
            QStringLiteral("noteLabel")));
        tieLine->secondSection->addStretch(1);
    }

    QVBoxLayout *ics = vboxFactory();
    ics->addWidget(icsWarningLabel);
    if (tieLine)
        ics->addWidget(tieLine);

    QVBoxLayout *typeA = vboxFactory();
    typeA->addWidget(typeAWarningLabel);
    // The first list gives the rows in display order, the second those drawn in the other shade,
    // so that the two rows of the box differ.
    Va39001PanelRows::addRows(this, typeA, {Va39R04Model::HeadsetMicOutputRow, Va39R04Model::HeadsetPhonesInputRow},
                              {Va39R04Model::HeadsetMicOutputRow});

    QVBoxLayout *typeB = vboxFactory();
    typeB->addWidget(typeBWarningLabel);
    Va39001PanelRows::addRows(this, typeB,
                              {Va39R04Model::HeadsetOutputLevelRow, Va39R04Model::HeadsetDirectInputRow},
                              {Va39R04Model::HeadsetOutputLevelRow});

    icsBox = new ScrollableGroupBox(this, QStringLiteral("ICS Expansion - Varnel/NAT/Andrea"), ics, QString());
    typeABox = new ScrollableGroupBox(this, QStringLiteral("Headset Expansion - Type A"), typeA, QString());
    typeBBox = new ScrollableGroupBox(this, QStringLiteral("Headset Expansion - Type B"), typeB, QString());
    mainLayout->addWidget(icsBox, R04IcsBoxStretch);
    mainLayout->addWidget(typeABox, 0);
    mainLayout->addWidget(typeBBox, 0);
    mainLayout->addStretch(1);
}

Va39r04IcsPanel::~Va39r04IcsPanel() = default;

void Va39r04IcsPanel::setWarningLabelsText()
{
    // All three texts are set afresh on each call. This removes the markup of the previous mode
    // and keeps the tags from piling up when the page is shown again.
    icsWarningLabel->setText(R04ClockwiseWarning);
    typeAWarningLabel->setText(R04CounterClockwiseWarning);
    typeBWarningLabel->setText(R04CounterClockwiseWarning);
    // The stored mode is the index into this list, so the order must match the mode numbers: mode
    // 1 marks the type A label.
    const QList<QLabel *> labels = {icsWarningLabel, typeAWarningLabel, typeBWarningLabel};
    const int mode = r04StoredMode(this);
    // R04NoMode is -1 and ends here, which leaves all three warnings plain.
    if (mode < 0 || mode >= labels.size())
        return;
    QLabel *current = labels.at(mode);
    current->setText(QStringLiteral("<b><span style='color:red'>") + current->text() +
                     QStringLiteral("</span></b>"));
}

void Va39r04IcsPanel::onDataChanged(const QModelIndex &topleft, const QModelIndex &bottomright,
                                    const QVector<int> &roles)
{
    Q_UNUSED(roles)
    if (!r04ModeChanged(topleft, bottomright))
        return;
    const int mode = r04StoredMode(this);
    // The check treats the modes as one run of numbers from IcsExpansion to HeadsetExpansionB; a
    // value outside it leaves the boxes as they were.
    if (mode < Va39R04Model::IcsExpansion || mode > Va39R04Model::HeadsetExpansionB)
        return;
    // The three comparisons exclude each other, so exactly one box is enabled afterwards.
    icsBox->setEnabled(mode == Va39R04Model::IcsExpansion);
    typeABox->setEnabled(mode == Va39R04Model::HeadsetExpansionA);
    typeBBox->setEnabled(mode == Va39R04Model::HeadsetExpansionB);
}

void Va39r04IcsPanel::showEvent(QShowEvent *event)
{
    // The texts are set before the base class handles the event, from the mode stored at that
    // moment.
    if (event->type() == QEvent::Show)
        setWarningLabelsText();
    SectionPanel::showEvent(event);
}

Va39r04RxvrsPanel::Va39r04RxvrsPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : RxvrsPanel(productWidgets, parent)
{
    setObjectName(QStringLiteral("va39r04rxvrspanel"));
    mainLayout->addStretch(1);
}

Va39r04RxvrsPanel::~Va39r04RxvrsPanel() = default;

// Hides at most one of the two levels: type A hides the first, type B the last, and ICS expansion
// shows both. A mode out of range keeps the current visibility.
void Va39r04RxvrsPanel::setWidgetsEnableState()
{
    const int mode = r04StoredMode(this);
    if (mode < Va39R04Model::IcsExpansion || mode > Va39R04Model::HeadsetExpansionB)
        return;
    // The headset expansion's phones come in on the COM1 input (type A) or the DIRECT input (type B).
    r04SetVisible(widget(Va39001Model::FirstRxInputLevelRow), mode != Va39R04Model::HeadsetExpansionA);
    r04SetVisible(widget(Va39001Model::LastRxInputLevelRow), mode != Va39R04Model::HeadsetExpansionB);
}

void Va39r04RxvrsPanel::onDataChanged(const QModelIndex &topleft, const QModelIndex &bottomright,
                                      const QVector<int> &roles)
{
    Q_UNUSED(roles)
    if (r04ModeChanged(topleft, bottomright))
        setWidgetsEnableState();
}

void Va39r04RxvrsPanel::showEvent(QShowEvent *event)
{
    // The constructor does not apply the mode, so this brings the rows up to date even if no
    // change has been signalled since.
    if (event->type() == QEvent::Show)
        setWidgetsEnableState();
    RxvrsPanel::showEvent(event);
}

Va39r04TxvrsPanel::Va39r04TxvrsPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : TxvrsPanel(productWidgets, parent)
{
    // A widget can sit in only one layout, so the same notice needs two labels, one for the levels
    // and one for the settings.
    levelsNoticeLabel = new QLabel(R04TypeANotice, this);
    settingsNoticeLabel = new QLabel(R04TypeANotice, this);
    setObjectName(QStringLiteral("va39r04txvrspanel"));
    levelsLayout->addWidget(levelsNoticeLabel);
    settingsLayout->addWidget(settingsNoticeLabel);
    // Hidden once for good: setWidgetsEnableState does not touch this row in any mode.
    r04SetVisible(widget(Va39001Model::TxDuplexRow), false);
    mainLayout->addStretch(1);
}

Va39r04TxvrsPanel::~Va39r04TxvrsPanel() = default;

void Va39r04TxvrsPanel::setWidgetsEnableState()
{
    const int mode = r04StoredMode(this);
    if (mode < Va39R04Model::IcsExpansion || mode > Va39R04Model::HeadsetExpansionB)
        return;
    // One flag drives both sides, so the rows with their load label and the two notices are never
    // shown together: type A shows the notices, the other two modes the rows.
    const bool transceiver = mode != Va39R04Model::HeadsetExpansionA;
    r04SetVisible(widget(Va39001Model::FirstTxLevelRow), transceiver);
    r04SetVisible(widget(Va39001Model::TxTimeoutRow), transceiver);
    ratedLoadLabel->setVisible(transceiver);
    levelsNoticeLabel->setVisible(!transceiver);
    settingsNoticeLabel->setVisible(!transceiver);
}

void Va39r04TxvrsPanel::onDataChanged(const QModelIndex &topleft, const QModelIndex &bottomright,
                                      const QVector<int> &roles)
{
    Q_UNUSED(roles)
    if (r04ModeChanged(topleft, bottomright))
        setWidgetsEnableState();
}

void Va39r04TxvrsPanel::showEvent(QShowEvent *event)
{
    // Until this first runs, the notices and the transmit rows have not been matched to a mode.
    if (event->type() == QEvent::Show)
        setWidgetsEnableState();
    TxvrsPanel::showEvent(event);
}

Va39r04VoxPanel::Va39r04VoxPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : VoxPanel(productWidgets, parent)
{
    // Row 83 is always open here: the note on what makes it selectable does not apply.
    if (auto *note = dropCordBox->findChild<QLabel *>(QStringLiteral("noteLabel")))
        note->setVisible(false);
    QVBoxLayout *voxControl = vboxFactory();
    Va39001PanelRows::addRows(this, voxControl, {Va39R04Model::VoxControlRow});
    voxControlBox = new ScrollableGroupBox(this, QStringLiteral("VOX Control"), voxControl, QString());
    // Index 1 places the box directly after the first item that the base class put into the
    // layout.
    mainLayout->insertWidget(1, voxControlBox);
}

Va39r04VoxPanel::~Va39r04VoxPanel() = default;

// Switches the whole page at once. There is no range check here: every value other than type A,
// R04NoMode included, enables the page.
void Va39r04VoxPanel::onDataChanged(const QModelIndex &topleft, const QModelIndex &bottomright,
                                    const QVector<int> &roles)
{
    Q_UNUSED(roles)
    if (r04ModeChanged(topleft, bottomright))
        setEnabled(r04StoredMode(this) != Va39R04Model::HeadsetExpansionA);
}
