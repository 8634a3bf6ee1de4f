/*
 * Makes one control per listed configuration row and links their values to the model. The
 * constructor first walks the contiguous row ranges (legends, RT boxes, levels), then a table of
 * single rows, and finishes some controls with filters, second captions or slider limits. After
 * that, model changes arrive in onModelDataChanged() and control changes in
 * onWidgetValueChanged(). Both leave ordinary rows to the base class but treat the two music input
 * rows apart, because their model value is a fraction and their slider position is not.
 */
#include "va39001widgets.h"

#include "cvnbuttonlegend.h"
#include "cvnmodel.h"
#include "cvnrtcombobox.h"
#include "cvnslider.h"
#include "rt.h"
#include "va39001model.h"

#include <QLabel>

namespace
{

// The music input sliders run 0 to 100 over a model value of 0.0 to 1.0.
const int MusicInputSliderMaximum = 100;

// One table entry for the constructor: the model row, the kind of control and the Latin-1 object
// name it gets.
struct ControlRow {
    int row;
    CvnProductWidgets::Widgets kind;
    const char *name;
};

// The one test for fraction rows. The constructor, the model-to-control path and the
// control-to-model path all rely on it, so a row added here changes its range, its display and its
// write-back together.
bool isMusicInputRow(int row)
{
    return row == Va39001Model::MusicLeftInputLevelRow ||
           row == Va39001Model::MusicRightInputLevelRow;
}

// Level sliders that show their second caption; with the default-level button when asked.
void showSecondName(CvnWidget *control, bool offerDefault)
{
    // Callers pass the result of createWidget() straight in, so a missing control or one of
    // another type ends here without effect.
    if (!control)
        return;
    // The caption is found by object name among the direct children only, so a label of the same
    // name deeper inside is not touched.
    if (auto *name2 =
            control->findChild<QLabel *>(QStringLiteral("name2label"), Qt::FindDirectChildrenOnly))
        name2->setVisible(true);
    // The button flag belongs to CvnSlider, so other kinds of control get only the caption.
    if (auto *slider = qobject_cast<CvnSlider *>(control))
        slider->showDefaultButton = offerDefault;
}

} // namespace

// The model must already exist, because legends and filters are read from it here. With a null
// model the controls are still requested, but the legends get no items and the RT boxes keep the
// PA filter.
Va39001Widgets::Va39001Widgets(CvnModel *model, QObject *parent) : CvnProductWidgets(model, parent)
{
    // Null when the model is of another type, in which case the row lists below are skipped.
    auto *va39Model = qobject_cast<Va39001Model *>(model);

    createWidget(TextEditWidget, Va39001Model::CommentsRow, QStringLiteral("commentsTextEdit"),
                 nullptr);

    // Object names count from zero whatever the first row is: FirstButtonRow gives buttonLegend0,
    // the next row buttonLegend1.
    for (int row = Va39001Model::FirstButtonRow; row <= Va39001Model::LastButtonRow; ++row) {
        auto *legend = qobject_cast<CvnButtonLegend *>(createWidget(
            ButtonLegendWidget, row,
            QStringLiteral("buttonLegend%1").arg(row - Va39001Model::FirstButtonRow), nullptr));
        // The choices are copied once, here. A later change of the lookup list would not reach the
        // legends through this class.
        if (legend && model)
            legend->setItems(model
                                 ->data(model->index(row, CvnModel::CurrentValueColumn),
                                        CvnModel::LookupValuesRole)
                                 .toStringList());
    }

    // One loop covers the transceiver, receiver and PA rows, so they must stay contiguous. Names
    // again count from zero, from Rt0 at FirstRtRow.
    for (int row = Va39001Model::FirstRtRow; row <= Va39001Model::PaRtRow; ++row) {
        auto *box = qobject_cast<CvnRtComboBox *>(
            createWidget(RtComboBoxWidget, row,
                         QStringLiteral("Rt%1").arg(row - Va39001Model::FirstRtRow), nullptr));
        if (!box)
            continue;
        // PA is what remains when a row is in neither list. The lists come from the model, so a
        // variant that moves a row between them changes the filter without touching this loop.
        Rt::RtType type = Rt::PA;
        if (va39Model && va39Model->transceiverRows().contains(row))
            type = Rt::Transceiver;
        else if (va39Model && va39Model->receiverRows().contains(row))
            type = Rt::Receiver;
        box->setFilter(Rt::RtTypes(type));
    }

    // These sliders share one object name, so it is the row and not the name that tells them
    // apart.
    for (int row = Va39001Model::FirstRxInputLevelRow; row <= Va39001Model::LastRxInputLevelRow;
         ++row)
        showSecondName(
            createWidget(SliderWidget, row, QStringLiteral("rxInputLevelSlider"), nullptr), true);
    createWidget(SliderWidget, Va39001Model::RxAudioDetectorLevelRow,
                 QStringLiteral("rxAudioDetectorSlider"), nullptr);
    createWidget(SliderWidget, Va39001Model::RxCompositeOutputLevelRow,
                 QStringLiteral("rxCompositeOutputSlider"), nullptr);
    // The range runs through the PA level, so that slider gets the second caption and default
    // button too.
    for (int row = Va39001Model::FirstTxLevelRow; row <= Va39001Model::PaTxLevelRow; ++row)
        showSecondName(
            createWidget(SliderWidget, row, QStringLiteral("txOutputLevelSlider"), nullptr), true);

    // The rest in the order the product has always made them (the alert rows sit amid them).
    const ControlRow rows[] = {
        {Va39001Model::TxTimeoutRow, CheckBoxWidget, "txTimeOutCheckBox"},
        {Va39001Model::TxDuplexRow, CheckBoxWidget, "txFM2DuplexCheckBox"},
        {Va39001Model::SideToneRxLevelRow, SliderWidget, "va39001rxSideToneSlider"},
        {Va39001Model::SideTonePaLevelRow, SliderWidget, "va39001paSideToneSlider"},
        {Va39001Model::MultiFunctionSwitchRow, RadioButtonWidget, "multifunctionswitchButton"},
        {Va39001Model::J1Pin14Row, RadioButtonWidget, "j1Pin14Button"},
        {Va39001Model::J1Pin15Row, RadioButtonWidget, "j1Pin14Button"},
        {Va39001Model::J1Pin16Row, RadioButtonWidget, "j1Pin14Button"},
        {Va39001Model::J2Pin6Row, RadioButtonWidget, "j2Pin6Button"},
        {Va39001Model::J2Pin11Row, RadioButtonWidget, "j2Pin11Button"},
        {Va39001Model::J2Pin12Row, RadioButtonWidget, "j2Pin12Button"},
        {Va39001Model::J2Pin13Row, RadioButtonWidget, "j2Pin13Button"},
        {Va39001Model::FirstAlertAudioFileRow, AudioFileChooserWidget, "alertAudioFile0Chooser"},
        {Va39001Model::FirstAlertAudioFileRow + 1, AudioFileChooserWidget,
         "alertAudioFile1Chooser"},
        {Va39001Model::FirstAlertAudioFileRow + 2, AudioFileChooserWidget,
         "alertAudioFile2Chooser"},
        {Va39001Model::AlertsStoreInFileRow, CheckBoxWidget, "alertStoreInFileCheckBox"},
        {Va39001Model::FirstAlertLevelRow, SliderWidget, "alertLevel0Slider"},
        {Va39001Model::FirstAlertLevelRow + 1, SliderWidget, "alertLevel1Slider"},
        {Va39001Model::FirstAlertLevelRow + 2, SliderWidget, "alertLevel2Slider"},
        {Va39001Model::MuteAudioRxRow, CheckBoxWidget, "muteAudioRxCheckBox"},
        {Va39001Model::MuteAudioIcsRow, CheckBoxWidget, "muteAudioIcsCheckBox"},
        {Va39001Model::MuteAudioAlertRow, CheckBoxWidget, "muteAudioAlertCheckBox"},
        {Va39001Model::MuteAudioMusicRow, CheckBoxWidget, "muteAudioMusicCheckBox"},
        {Va39001Model::CvrRtRow, RtComboBoxWidget, "CvrRt"},
        {Va39001Model::CvrOutputLevelRow, SliderWidget, "cvrOutputLevelSlider"},
        {Va39001Model::CvrOutputLevelDoubleRow, SliderWidget, "cvrOutputLevelSlider"},
        {Va39001Model::CvrOutputLevelHalfRow, SliderWidget, "cvrOutputLevelSlider"},
        {Va39001Model::MusicOutputLevelRow, SliderWidget, "musicOutputLevelSlider"},
        {Va39001Model::MusicAttenuationLevelRow, SliderWidget, "musicAttenuationLevelSlider"},
        {Va39001Model::MusicRearSelectorRow, CheckBoxWidget, "musicDmeRearSelectorCheckBox"},
        {Va39001Model::MusicLeftInputLevelRow, SliderWidget, "musicLeftInputLevelSlider"},
        {Va39001Model::MusicRightInputLevelRow, SliderWidget, "musicRightInputLevelSlider"},
        {Va39001Model::IcsTypeRow, RadioButtonWidget, "icsTypeButton"},
        {Va39001Model::IcsType1LoadsRow, RadioButtonWidget, "icsType1LoadsButton"},
        {Va39001Model::IcsType2LoadsRow, RadioButtonWidget, "icsType2LoadsButton"},
        {Va39001Model::LightingInputLevelRow, RadioButtonWidget, "lightingvoltageButton"},
        {Va39001Model::VoxOffDelayTimeRow, SliderWidget, "voxOffDelayTimeSlider"},
        {Va39001Model::VoxPaxDropCordRow, CheckBoxWidget, "paxDropCordEnableCheckBox"},
    };
    // The special cases run after creation because they need the finished control. Each is chosen
    // by row, so the table order has no bearing on which one applies.
    for (const ControlRow &entry : rows) {
        CvnWidget *control =
            createWidget(entry.kind, entry.row, QString::fromLatin1(entry.name), nullptr);
        if (entry.row == Va39001Model::CvrRtRow) {
            if (auto *box = qobject_cast<CvnRtComboBox *>(control))
                box->setFilter(Rt::RtTypes(Rt::Cvr));
        } else if (entry.row >= Va39001Model::CvrOutputLevelRow &&
                   entry.row <= Va39001Model::CvrOutputLevelHalfRow) {
            // The three CVR output rows all show the second caption, but only the first offers the
            // default button.
            showSecondName(control, entry.row == Va39001Model::CvrOutputLevelRow);
        } else if (isMusicInputRow(entry.row)) {
            // With 100 steps over 0.0 to 1.0, one step stands for 0.01.
            if (auto *slider = qobject_cast<CvnSlider *>(control))
                slider->setMaximum(MusicInputSliderMaximum);
        }
    }
}

Va39001Widgets::~Va39001Widgets() = default;

// Splits a changed block into single rows, so a block that spans music and ordinary rows has each
// shown in the right way.
void Va39001Widgets::onModelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    // The loop needs real row numbers, and an invalid index has none.
    if (!topLeft.isValid() || !bottomRight.isValid())
        return;
    // A block that starts or ends in another column goes to the base whole, music rows included,
    // since only the current value is a fraction.
    if (topLeft.column() != CvnModel::CurrentValueColumn ||
        bottomRight.column() != CvnModel::CurrentValueColumn) {
        CvnProductWidgets::onModelDataChanged(topLeft, bottomRight);
        return;
    }
    // Both ends are included: a change over rows 5 to 7 becomes three calls, each with the same
    // index as top left and bottom right.
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        const QModelIndex index = topLeft.model()->index(row, CvnModel::CurrentValueColumn);
        if (isMusicInputRow(row))
            showFractionOnSlider(row);
        else
            CvnProductWidgets::onModelDataChanged(index, index);
    }
}

// Music rows stop here, so a slider position such as 50 never passes through the base's conversion
// into a row that holds a fraction.
void Va39001Widgets::onWidgetValueChanged(const int &row)
{
    if (isMusicInputRow(row))
        return;
    CvnProductWidgets::onWidgetValueChanged(row);
}
