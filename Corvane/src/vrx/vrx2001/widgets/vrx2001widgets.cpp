/*
 * Creates the controls for the product's model rows and keeps them in step with the model. The
 * constructor goes through the rows by kind, choosing the type of control and an object name for
 * each, then adjusts some of them with filters, choices, default buttons or second names.
 * Afterwards model changes arrive in onModelDataChanged and user changes in onWidgetValueChanged,
 * where an optional gate may refuse them. The music inputs are the special case: their value is a
 * fraction, so they are shown by their own path and not by the base class.
 */
#include "vrx2001widgets.h"

#include "cvnbuttonlegend.h"
#include "cvncombobox.h"
#include "cvnrtcombobox.h"
#include "cvnslider.h"
#include "rt.h"
#include "vrx2001model.h"

#include <QLabel>
#include <QPair>

namespace {

// The music input sliders run 0 to 100 over a model value of 0.0 to 1.0.
const int Vrx2001MusicSliderMaximum = 100;
// Radio controls are named by their distance from this row, counted from one: row 108 is Rt1 and
// row 117 is Rt10.
const int Vrx2001FirstRtRow = 108;
// Two trigger rows and one playback row belong to each message, so three messages fill 213 to 218
// and then 219 to 221. The aural pin page counts from the same numbers.
const int Vrx2001TriggerRow = 213;
const int Vrx2001PlaybackRow = 219;
const int Vrx2001LastCvrOutputRow = 184;

bool vrx2001IsMusicInputRow(int row)
{
    return row == Vrx2001Model::MusicLeftInputLevelRow || row == Vrx2001Model::MusicRightInputLevelRow;
}

// The control must not be null. Only direct children are searched, so a label of the same name
// deeper inside is not touched, and a control without one stays as it is.
void vrx2001ShowSecondName(CvnWidget *control)
{
    if (auto *name2 = control->findChild<QLabel *>(QStringLiteral("name2label"), Qt::FindDirectChildrenOnly))
        name2->setVisible(true);
}

// Accepts null and controls that are not sliders, because the cast then gives null and nothing
// happens.
void vrx2001OfferDefault(CvnWidget *control)
{
    if (auto *slider = qobject_cast<CvnSlider *>(control))
        slider->showDefaultButton = true;
}

// The choices are read from the model, so the control offers what the model knows for that row.
// The list is empty if the model returns nothing that converts to strings.
QStringList vrx2001Choices(const CvnModel *model, int row)
{
    return model->data(model->index(row, CvnModel::CurrentValueColumn), CvnModel::LookupValuesRole).toStringList();
}

} // namespace

Vrx2001Widgets::Vrx2001Widgets(CvnModel *model, QObject *parent) : CvnProductWidgets(model, parent)
{
    const auto *rows = qobject_cast<const Vrx2001Model *>(model);
    // With another kind of model no controls are created here, as the row lists below can only
    // come from a Vrx2001Model.
    if (!rows)
        return;
    const auto make = [this](Widgets kind, int row, const QString &name) {
        return createWidget(kind, row, name, nullptr);
    };
    const auto makeAll = [&make](Widgets kind, const QList<int> &list, const QString &name) {
        QList<CvnWidget *> made;
        for (const int row : list) {
            // Rows for which no control could be made are left out, so callers can use the
            // returned list without testing for null.
            if (CvnWidget *control = make(kind, row, name))
                made << control;
        }
        return made;
    };

    make(TextEditWidget, Vrx2001Model::CommentsRow, QStringLiteral("commentsTextEdit"));
    // Numbered by row across the three kinds; DIRECT receivers take the receiver filter.
    const QList<QPair<Vrx2001Model::RadioType, Rt::RtType>> radioKinds = {
        {Vrx2001Model::Transceiver, Rt::Transceiver},
        {Vrx2001Model::Receiver, Rt::Receiver},
        {Vrx2001Model::Cvr, Rt::Cvr},
    };
    for (const auto &kind : radioKinds) {
        for (const int row : rows->radioRows(kind.first)) {
            // The cast gives null both for a failed creation and for another type of control, and
            // the filter is then skipped.
            if (auto *box = qobject_cast<CvnRtComboBox *>(
                    make(RtComboBoxWidget, row, QStringLiteral("Rt%1").arg(row - Vrx2001FirstRtRow + 1))))
                box->setFilter(Rt::RtTypes(kind.second));
        }
    }
    // Has to name the same types as the receive levels page, which looks these sliders up by row.
    const Vrx2001Model::RadioTypes allRadios(Vrx2001Model::Transceiver | Vrx2001Model::Receiver | Vrx2001Model::Cvr |
                                             Vrx2001Model::NavReceiver | Vrx2001Model::DirectReceiver);
    for (CvnWidget *control :
         makeAll(SliderWidget, rows->radioRxLevelRows(allRadios), QStringLiteral("rxInputLevelSlider"))) {
        vrx2001OfferDefault(control);
        vrx2001ShowSecondName(control);
    }
    make(SliderWidget, 156, QStringLiteral("rxAudioDetectorSlider"));
    makeAll(SliderWidget, {157, 158}, QStringLiteral("rxCompositeOutputSlider"));
    makeAll(SliderWidget, {159, 160}, QStringLiteral("dirRxVolumeSlider"));
    for (CvnWidget *control : makeAll(SliderWidget, rows->radioTxLevelRows(Vrx2001Model::Transceiver),
                                      QStringLiteral("txOutputLevelSlider"))) {
        vrx2001OfferDefault(control);
        vrx2001ShowSecondName(control);
    }
    makeAll(CheckBoxWidget, CvnModel::rowRange(161, 164), QStringLiteral("duplexCheckBox"));
    makeAll(SliderWidget, CvnModel::rowRange(165, 168), QStringLiteral("sideToneSlider"));
    makeAll(CheckBoxWidget, CvnModel::rowRange(169, 172), QStringLiteral("sidetoneEnabledCheckBox"));
    make(RadioButtonWidget, 173, QStringLiteral("passengerAssignmentButton"));
    make(RadioButtonWidget, 174, QStringLiteral("headsetImpedanceButton"));
    make(CheckBoxWidget, 176, QStringLiteral("muteAudioRxCheckBox"));
    make(CheckBoxWidget, 177, QStringLiteral("muteAudioIcsCheckBox"));
    make(CheckBoxWidget, 178, QStringLiteral("muteAudioMusicCheckBox"));
    // Both users' CVR outputs name their recorder; only the plain levels offer a default.
    for (const int row : CvnModel::rowRange(Vrx2001Model::User1CvrOutputLevelRow, Vrx2001LastCvrOutputRow)) {
        CvnWidget *control = make(SliderWidget, row, QStringLiteral("cvrOutputLevelSlider"));
        // Needed because the second name is looked up through the control itself.
        if (!control)
            continue;
        vrx2001ShowSecondName(control);
        if (row == Vrx2001Model::User1CvrOutputLevelRow || row == Vrx2001Model::User2CvrOutputLevelRow)
            vrx2001OfferDefault(control);
    }
    make(RadioButtonWidget, Vrx2001Model::IcsTypeRow, QStringLiteral("icsTypeButton"));
    make(RadioButtonWidget, Vrx2001Model::IcsType1LoadsRow, QStringLiteral("icsType1LoadsButton"));
    make(RadioButtonWidget, Vrx2001Model::IcsType2LoadsRow, QStringLiteral("icsType2LoadsButton"));
    // Levels and attenuations alternate by row: 185 and 187 are the levels of the two users, 186
    // and 188 their attenuations.
    makeAll(SliderWidget, {185, 187}, QStringLiteral("musicOutputLevelSlider"));
    makeAll(SliderWidget, {186, 188}, QStringLiteral("musicAttenuationLevelSlider"));
    const QList<QPair<int, QString>> musicInputs = {
        {Vrx2001Model::MusicLeftInputLevelRow, QStringLiteral("musicLeftInputLevelSlider")},
        {Vrx2001Model::MusicRightInputLevelRow, QStringLiteral("musicRightInputLevelSlider")},
    };
    for (const auto &music : musicInputs) {
        // Set here because the range does not come from a level list; a model value of 0.25 stands
        // at 25 on the slider.
        if (auto *slider = qobject_cast<CvnSlider *>(make(SliderWidget, music.first, music.second)))
            slider->setMaximum(Vrx2001MusicSliderMaximum);
    }
    make(SliderWidget, Vrx2001Model::VoxDelayRow, QStringLiteral("voxOffDelayTimeSlider"));
    for (const int row : {Vrx2001Model::User1ControlHeadRow, Vrx2001Model::User2ControlHeadRow}) {
        if (auto *box =
                qobject_cast<CvnComboBox *>(make(ComboBoxWidget, row, QStringLiteral("controlHeadTypeComboBox")))) {
            box->addItems(vrx2001Choices(model, row));
            // The box itself shows the selected choice, so the separate value label would only
            // repeat it.
            if (auto *value = box->findChild<QLabel *>(QStringLiteral("valuelabel"), Qt::FindDirectChildrenOnly))
                value->hide();
        }
    }
    make(RadioButtonWidget, Vrx2001Model::J3Pin5Row, QStringLiteral("j3Pin5Button"));
    make(RadioButtonWidget, Vrx2001Model::J3Pin18Row, QStringLiteral("j3Pin18Button"));
    make(RadioButtonWidget, Vrx2001Model::J3Pin23Row, QStringLiteral("j3Pin23Button"));
    for (int row = Vrx2001TriggerRow; row < Vrx2001TriggerRow + 2 * rows->messageCount(); ++row) {
        if (CvnWidget *control = make(RadioButtonWidget, row, QStringLiteral("messageTriggerButton")))
            vrx2001ShowSecondName(control);
    }
    for (int row = Vrx2001PlaybackRow; row < Vrx2001PlaybackRow + rows->messageCount(); ++row)
        make(RadioButtonWidget, row, QStringLiteral("messagePlayBackButton"));
    make(CheckBoxWidget, Vrx2001Model::MessageTriggerPriorityRow, QStringLiteral("messageTriggerPriorityCheckBox"));
    for (const Vrx2001Model::Users user : {Vrx2001Model::User1, Vrx2001Model::User2}) {
        for (CvnWidget *control :
             makeAll(SliderWidget, rows->userMessageLevelRows(user), QStringLiteral("phonesLevelSlider")))
            vrx2001OfferDefault(control);
    }
    makeAll(AudioFileChooserWidget, rows->audioFileRows(), QStringLiteral("messageFileChooser"));

    // From here on only the first user's front panel controls are made. Many share an object name,
    // such as toggleSwitch, and are told apart by row.
    const Vrx2001Model::Users first = Vrx2001Model::User1;
    for (const int row : rows->buttonLegendRows(first)) {
        if (auto *legend =
                qobject_cast<CvnButtonLegend *>(make(ButtonLegendWidget, row, QStringLiteral("buttonLegend"))))
            legend->setItems(vrx2001Choices(model, row));
    }
    makeAll(ToggleSwitchWidget, rows->txEnableSwitchRows(first), QStringLiteral("toggleSwitch"));
    makeAll(ToggleSwitchWidget, rows->rxEnableSwitchRows(first), QStringLiteral("toggleSwitch"));
    make(ToggleSwitchWidget, rows->emerNormSwitchRow(first), QStringLiteral("toggleSwitch"));
    // This switch gets the momentary kind, unlike the other switches of the face.
    make(MomentaryToggleSwitchWidget, rows->xmitIcsSwitchRow(first), QStringLiteral("toggleSwitch"));
    makeAll(KnobWidget, rows->txVolumeKnobRows(first), QStringLiteral("rtvolumeKnob"));
    makeAll(KnobWidget, rows->rxVolumeKnobRows(first), QStringLiteral("rtvolumeKnob"));
    make(KnobWidget, rows->masterRxVolumeKnobRow(first), QStringLiteral("volumeKnob"));
    make(KnobWidget, rows->voxVolumeKnobRow(first), QStringLiteral("volumeKnob"));
    make(KnobWidget, rows->icsVolumeKnobRow(first), QStringLiteral("volumeKnob"));
    make(RotaryKnobWidget, rows->txRotatryKnobRow(first), QStringLiteral("txRotaryKnob"));
    make(CheckBoxWidget, Vrx2001Model::LockButtonLegendsRow, QStringLiteral("lockButtonLegends"));
}

Vrx2001Widgets::~Vrx2001Widgets() = default;

void Vrx2001Widgets::onModelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    if (!topLeft.isValid() || !bottomRight.isValid())
        return;
    // Changes that touch other columns go to the base class as a whole; only a change confined to
    // the current value column is split up by row.
    if (topLeft.column() != CvnModel::CurrentValueColumn || bottomRight.column() != CvnModel::CurrentValueColumn) {
        CvnProductWidgets::onModelDataChanged(topLeft, bottomRight);
        return;
    }
    // The base would look a slider's value up in its level list; the music inputs have none,
    // their value is a fraction.
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        if (vrx2001IsMusicInputRow(row)) {
            showFractionOnSlider(row);
            continue;
        }
        // Each row is passed on alone, because a range could include a music input. If the middle
        // one of three rows is a music input, the base class gets two calls and the slider one.
        const QModelIndex index = topLeft.sibling(row, CvnModel::CurrentValueColumn);
        CvnProductWidgets::onModelDataChanged(index, index);
    }
}

// Replaces any earlier gate. The gate is called with the row and returns true to let the change
// through; an empty one lets all changes through.
void Vrx2001Widgets::setChangeGate(ChangeGate gate)
{
    m_changeGate = std::move(gate);
}

// The gate is asked before the base class hears of the change. On a refusal the row is shown again
// from the model, which puts the control back to the stored value. Going through
// onModelDataChanged makes this work for the music inputs too.
void Vrx2001Widgets::onWidgetValueChanged(const int &row)
{
    if (model && m_changeGate && !m_changeGate(row)) {
        const QModelIndex index = model->index(row, CvnModel::CurrentValueColumn);
        onModelDataChanged(index, index);
        return;
    }
    CvnProductWidgets::onWidgetValueChanged(row);
}
