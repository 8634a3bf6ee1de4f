/*
 * Builds the row-bound controls for the model and refreshes the music input sliders from it. The
 * constructor walks two static tables and the model's row lists, sending each row through one
 * lambda that creates the control and then applies options given as bit flags. Later value changes
 * arrive in onModelDataChanged, which splits the changed range so that the base refreshes the
 * ordinary rows and showFractionOnSlider the two music input rows.
 */
#include "va12001widgets.h"

#include "cvnbuttonlegend.h"
#include "cvncombobox.h"
#include "cvnmodel.h"
#include "cvnrtcombobox.h"
#include "cvnslider.h"
#include "rt.h"
#include "va12001model.h"

#include <QLabel>

namespace {

// The music input sliders run 0 to 100 over a model value of 0.0 to 1.0.
const int Va12001MusicSliderMaximum = 100;

// Bit flags, so that one entry can combine them: Va12001SecondName | Va12001DefaultButton is 0x02
// | 0x04 = 0x06, and va12001SetUp tests each bit on its own. A further flag needs a free bit, the
// next being 0x20.
enum Va12001Extra {
    Va12001NoExtra = 0,
    Va12001Choices = 0x01,       // the row's lookup list offered by the control
    Va12001SecondName = 0x02,    // the second caption (the assigned radio) shown
    Va12001DefaultButton = 0x04, // the slider's "Default Level" button offered
    Va12001Percent = 0x08,       // slider of 0 to 100
    Va12001NoValueLabel = 0x10
};

// A run of consecutive rows that share the kind of control, object name and options. Both ends are
// included: 119 to 119 makes one control, 124 to 127 makes four.
struct Va12001ControlRow {
    int first;
    int last;
    CvnProductWidgets::Widgets kind;
    const char *name;
    int extra;
};

using W = CvnProductWidgets;

// After the radio selectors and the receive and transmit level rows, in the order of creation.
const Va12001ControlRow va12001DetectorRows[] = {
    {119, 119, W::SliderWidget, "rxAudioDetectorSlider", Va12001NoExtra},
    {120, 121, W::SliderWidget, "rxCompositeOutputSlider", Va12001NoExtra},
    {122, 123, W::SliderWidget, "dirRxVolumeSlider", Va12001NoExtra},
};

// The entries stand in order of creation, not of row number: 154 to 156 come before 148, and 158
// before 157. Names repeat between rows, so a control is told apart by its row and not by its
// object name. The rows flagged Va12001Percent must be the ones va12001IsMusicInputRow accepts,
// because the slider range set here and the fraction refresh belong together.
const Va12001ControlRow va12001SettingRows[] = {
    {124, 127, W::CheckBoxWidget, "duplexCheckBox", Va12001NoExtra},
    {128, 129, W::SliderWidget, "sideToneSlider", Va12001NoExtra},
    {130, 131, W::SliderWidget, "sideToneSlider", Va12001NoExtra},
    {132, 135, W::CheckBoxWidget, "sidetoneEnabledCheckBox", Va12001NoExtra},
    {136, 136, W::RadioButtonWidget, "passengerAssignmentButton", Va12001NoExtra},
    {137, 137, W::RadioButtonWidget, "headsetImpedanceButton", Va12001NoExtra},
    {138, 138, W::CheckBoxWidget, "directAudioEnabledCheckBox", Va12001NoExtra},
    {139, 139, W::CheckBoxWidget, "muteAudioRxCheckBox", Va12001NoExtra},
    {140, 140, W::CheckBoxWidget, "muteAudioIcsCheckBox", Va12001NoExtra},
    {141, 141, W::CheckBoxWidget, "muteAudioMusicCheckBox", Va12001NoExtra},
    {142, 142, W::SliderWidget, "cvrOutputLevelSlider", Va12001SecondName | Va12001DefaultButton},
    {143, 144, W::SliderWidget, "cvrOutputLevelSlider", Va12001SecondName},
    {145, 145, W::SliderWidget, "cvrOutputLevelSlider", Va12001SecondName | Va12001DefaultButton},
    {146, 147, W::SliderWidget, "cvrOutputLevelSlider", Va12001SecondName},
    {154, 154, W::RadioButtonWidget, "icsTypeButton", Va12001NoExtra},
    {155, 155, W::RadioButtonWidget, "icsType1LoadsButton", Va12001NoExtra},
    {156, 156, W::RadioButtonWidget, "icsType2LoadsButton", Va12001NoExtra},
    {148, 148, W::SliderWidget, "musicOutputLevelSlider", Va12001NoExtra},
    {150, 150, W::SliderWidget, "musicOutputLevelSlider", Va12001NoExtra},
    {149, 149, W::SliderWidget, "musicAttenuationLevelSlider", Va12001NoExtra},
    {151, 151, W::SliderWidget, "musicAttenuationLevelSlider", Va12001NoExtra},
    {152, 152, W::SliderWidget, "musicLeftInputLevelSlider", Va12001Percent},
    {153, 153, W::SliderWidget, "musicRightInputLevelSlider", Va12001Percent},
    {158, 158, W::SliderWidget, "voxOffDelayTimeSlider", Va12001NoExtra},
    {157, 157, W::RadioButtonWidget, "lightingvoltageButton", Va12001NoExtra},
    {159, 159, W::ComboBoxWidget, "controlHeadTypeComboBox", Va12001Choices | Va12001NoValueLabel},
    {161, 161, W::RadioButtonWidget, "j3Pin18Button", Va12001NoExtra},
    {162, 162, W::RadioButtonWidget, "j3Pin23Button", Va12001NoExtra},
};

// Looks at direct children only, so a label of the same name deeper inside the control is not
// picked up. The result is null when there is no such label, and callers have to check for that.
QLabel *va12001Label(CvnWidget *control, const char *name)
{
    return control->findChild<QLabel *>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

bool va12001IsMusicInputRow(int row)
{
    return row == Va12001Model::MusicLeftInputLevelRow || row == Va12001Model::MusicRightInputLevelRow;
}

// A null model or an unset role gives an empty list.
QStringList va12001Choices(const CvnModel *model, int row)
{
    if (!model)
        return {};
    return model->data(model->index(row, CvnModel::CurrentValueColumn), CvnModel::LookupValuesRole)
        .toStringList();
}

// Each option is guarded by a cast or a label lookup, so a flag that does not fit the kind of
// control, such as Va12001Percent on a check box, has no effect.
void va12001SetUp(CvnWidget *control, const CvnModel *model, int row, int extra)
{
    if (!control)
        return;
    if (extra & Va12001Choices) {
        if (auto *legend = qobject_cast<CvnButtonLegend *>(control))
            legend->setItems(va12001Choices(model, row));
        else if (auto *box = qobject_cast<CvnComboBox *>(control))
            box->addItems(va12001Choices(model, row));
    }
    QLabel *name2 = va12001Label(control, "name2label");
    if ((extra & Va12001SecondName) && name2)
        name2->setVisible(true);
    auto *slider = qobject_cast<CvnSlider *>(control);
    if (slider && (extra & Va12001DefaultButton))
        slider->showDefaultButton = true;
    // One slider step is 0.01 of the model value, so 0.35 belongs at 35. Only the upper end is set
    // here; the lower end stays as the slider was created.
    if (slider && (extra & Va12001Percent))
        slider->setMaximum(Va12001MusicSliderMaximum);
    QLabel *value = va12001Label(control, "valuelabel");
    if ((extra & Va12001NoValueLabel) && value)
        value->hide();
}

} // namespace

Va12001Widgets::Va12001Widgets(CvnModel *model, QObject *parent) : CvnProductWidgets(model, parent)
{
    const auto *va12Model = qobject_cast<const Va12001Model *>(model);
    // The options act on labels and sliders inside the control, so it has to be created first. It
    // is returned for callers with more to set, as the radio selectors do with their filter.
    const auto make = [this, model](Widgets kind, int row, const QString &name, int extra) {
        CvnWidget *control = createWidget(kind, row, name, nullptr);
        va12001SetUp(control, model, row, extra);
        return control;
    };
    const auto makeRows = [&make](const Va12001ControlRow &entry) {
        for (int row = entry.first; row <= entry.last; ++row)
            make(entry.kind, row, QString::fromLatin1(entry.name), entry.extra);
    };

    // Made before the model check because CommentsRow is a constant and needs no Va12001Model
    // object; everything after the check asks the model for rows.
    make(TextEditWidget, Va12001Model::CommentsRow, QStringLiteral("commentsTextEdit"), Va12001NoExtra);
    if (!va12Model)
        return;

    // The radio selectors are numbered on across the three groups.
    int number = 1;
    // Pairs the rows to ask the model for with the radio type their selectors are filtered to. The
    // order decides the names: with three transceivers and two receivers, the first CVR selector
    // is Rt6.
    const QList<QPair<Va12001Model::RadioType, Rt::RtType>> groups{
        {Va12001Model::Transceivers, Rt::Transceiver},
        {Va12001Model::Receivers, Rt::Receiver},
        {Va12001Model::Cvrs, Rt::Cvr}};
    for (const auto &group : groups) {
        for (const int row : va12Model->radioRows(group.first)) {
            auto *box = qobject_cast<CvnRtComboBox *>(
                make(RtComboBoxWidget, row, QStringLiteral("Rt%1").arg(number++), Va12001NoExtra));
            if (box)
                box->setFilter(Rt::RtTypes(group.second));
        }
    }

    // Wider than the selector groups above: navigation receivers and direct inputs can have a
    // receive level without a selector made here. Transmit levels are asked for transceivers
    // alone.
    const Va12001Model::RadioTypes allRadios(Va12001Model::Transceivers | Va12001Model::Receivers
                                             | Va12001Model::Cvrs | Va12001Model::NavReceivers
                                             | Va12001Model::DirectInputs);
    for (const int row : va12Model->radioRxLevelRows(allRadios))
        make(SliderWidget, row, QStringLiteral("rxInputLevelSlider"), Va12001SecondName | Va12001DefaultButton);
    for (const Va12001ControlRow &entry : va12001DetectorRows)
        makeRows(entry);
    for (const int row : va12Model->radioTxLevelRows(Va12001Model::Transceivers))
        make(SliderWidget, row, QStringLiteral("txOutputLevelSlider"), Va12001SecondName | Va12001DefaultButton);
    for (const Va12001ControlRow &entry : va12001SettingRows)
        makeRows(entry);

    // A row present in both lists would be made twice, so the joined lists must not overlap; the
    // same holds for the switch and knob lists below.
    for (const int row : va12Model->buttonLegendRows() + va12Model->vpButtonLegendRows())
        make(ButtonLegendWidget, row, QStringLiteral("buttonLegend"), Va12001Choices);
    for (const int row : va12Model->vpTxEnableSwitchRows() + va12Model->vpRxEnableSwitchRows())
        make(ToggleSwitchWidget, row, QStringLiteral("toggleSwitch"), Va12001NoExtra);
    for (const int row : va12Model->vpTxVolumeKnobRows() + va12Model->vpRxVolumeKnobRows())
        make(KnobWidget, row, QStringLiteral("rtvolumeKnob"), Va12001NoExtra);
    make(ToggleSwitchWidget, va12Model->vpEmerNormSwitch_Row(), QStringLiteral("toggleSwitch"), Va12001NoExtra);
    // Shares its object name with the other switches but is of another widget kind, so the name
    // alone does not tell them apart.
    make(MomentaryToggleSwitchWidget, va12Model->vpXmitIcsSwitch_Row(), QStringLiteral("toggleSwitch"),
         Va12001NoExtra);
    make(KnobWidget, va12Model->vpMasterRxVolumeKnob_Row(), QStringLiteral("volumeKnob"), Va12001NoExtra);
    make(KnobWidget, va12Model->vpVoxVolumeKnob_Row(), QStringLiteral("volumeKnob"), Va12001NoExtra);
    make(KnobWidget, va12Model->vpIcsVolumeKnob_Row(), QStringLiteral("volumeKnob"), Va12001NoExtra);
    make(RotaryKnobWidget, va12Model->vpTxRotatryKnob_Row(), QStringLiteral("txRotaryKnob"), Va12001NoExtra);
    make(CheckBoxWidget, Va12001Model::VpLockButtonLegendsRow, QStringLiteral("lockButtonLegends"),
         Va12001NoExtra);
}

Va12001Widgets::~Va12001Widgets() = default;

// Each row of a value change is refreshed once, in row order: the music inputs here, runs of
// other rows by the base.
void Va12001Widgets::onModelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    if (!topLeft.isValid() || !bottomRight.isValid() || !model)
        return;
    // Only the value column is split. A range that starts or ends in another column goes to the
    // base whole, with any music input rows in it.
    if (topLeft.column() != CvnModel::CurrentValueColumn
        || bottomRight.column() != CvnModel::CurrentValueColumn) {
        CvnProductWidgets::onModelDataChanged(topLeft, bottomRight);
        return;
    }
    // The first row not yet refreshed.
    int runStart = topLeft.row();
    // Goes one row past the end so that the last run is flushed by the same code. With music
    // inputs at 152 and 153, a change of rows 150 to 154 gives the base 150 to 151, shows 152 and
    // 153 as fractions, and gives the base 154 on the extra pass for 155.
    for (int row = topLeft.row(); row <= bottomRight.row() + 1; ++row) {
        const bool end = row > bottomRight.row();
        if (!end && !va12001IsMusicInputRow(row))
            continue;
        // The run is empty when a music input opens the range or follows another one. Calling the
        // base then would pass a last row that lies before the first.
        if (runStart < row)
            CvnProductWidgets::onModelDataChanged(model->index(runStart, CvnModel::CurrentValueColumn),
                                                  model->index(row - 1, CvnModel::CurrentValueColumn));
        // The extra row lies outside the change, so it is not refreshed even if it is a music
        // input.
        if (!end)
            showFractionOnSlider(row);
        runStart = row + 1;
    }
}

void Va12001Widgets::onWidgetValueChanged(const int &row)
{
    CvnProductWidgets::onWidgetValueChanged(row);
}
