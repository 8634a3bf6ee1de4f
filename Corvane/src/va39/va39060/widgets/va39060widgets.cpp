/*
 * Creates the editing controls for the product's model rows, which the panels later fetch by row.
 * The constructor does all the work: it asks the model which rows hold radios, levels and legends,
 * makes a control of the fitting kind for them, and adjusts it where the default is not enough.
 * The single options use fixed row numbers.
 */
#include "va39060widgets.h"

#include "cvnbuttonlegend.h"
#include "cvnrtcombobox.h"
#include "cvnslider.h"
#include "rt.h"
#include "va39060model.h"

#include <QLabel>

namespace {

// The receive-level rows of every radio kind; the model lists the transceivers' for any of them.
const Va39060Model::RadioType Va39060AnyRadio = 31;

// A level slider that offers the default level of its radio and names that radio.
void va39060ShowRadioLevel(CvnWidget *control)
{
    // Accepts null, so the result of createWidget() can be passed straight in.
    if (!control)
        return;
    // Only direct children are searched, so a label of the same name deeper inside is not touched.
    if (auto *name2 = control->findChild<QLabel *>(QStringLiteral("name2label"), Qt::FindDirectChildrenOnly))
        name2->setVisible(true);
    if (auto *slider = qobject_cast<CvnSlider *>(control))
        slider->showDefaultButton = true;
}

} // namespace

Va39060Widgets::Va39060Widgets(CvnModel *model, QObject *parent)
    : CvnProductWidgets(model, parent)
{
    // With any other model the constructor stops here and this class makes no controls.
    auto *va39Model = qobject_cast<Va39060Model *>(model);
    if (!va39Model)
        return;

    createWidget(TextEditWidget, Va39060Model::CommentsRow, QStringLiteral("commentsTextEdit"), nullptr);

    // Numbers the object names by position, not by row: the first radio row becomes "Rt1", the
    // next "Rt2".
    int rt = 1;
    for (const int row : va39Model->radioRows(Va39060Model::TransceiverRadios)) {
        auto *box = qobject_cast<CvnRtComboBox *>(
            createWidget(RtComboBoxWidget, row, QStringLiteral("Rt%1").arg(rt++), nullptr));
        // Limits the choice to transceivers; the cast result is tested because createWidget()
        // returns a more general type.
        if (box)
            box->setFilter(Rt::RtTypes(Rt::Transceiver));
    }

    // The sliders share one object name, so the row is what tells them apart.
    for (const int row : va39Model->radioRxLevelRows(Va39060AnyRadio))
        va39060ShowRadioLevel(createWidget(SliderWidget, row, QStringLiteral("rxInputLevelSlider"), nullptr));

    // The selectable texts come from the model's lookup values for that very row, so legends may
    // offer different lists.
    for (const int row : va39Model->buttonLegendRows()) {
        auto *legend = qobject_cast<CvnButtonLegend *>(
            createWidget(ButtonLegendWidget, row, QStringLiteral("buttonLegend"), nullptr));
        if (legend)
            legend->setItems(
                model->data(model->index(row, CvnModel::CurrentValueColumn), CvnModel::LookupValuesRole).toStringList());
    }

    createWidget(SliderWidget, Va39060Model::RxAudioDetectorLevelRow, QStringLiteral("rxAudioDetectorSlider"), nullptr);

    // Transmit sliders get the same default button and radio name as the receive sliders above.
    for (const int row : va39Model->radioTxLevelRows(Va39060Model::TransceiverRadios))
        va39060ShowRadioLevel(createWidget(SliderWidget, row, QStringLiteral("txOutputLevelSlider"), nullptr));

    createWidget(CheckBoxWidget, Va39060Model::TxTimeoutRow, QStringLiteral("txTimeOutCheckBox"), nullptr);
    createWidget(CheckBoxWidget, Va39060Model::TxDuplexRow, QStringLiteral("txFM2DuplexCheckBox"), nullptr);
    createWidget(SliderWidget, Va39060Model::RxSideToneLevelRow, QStringLiteral("va39001rxSideToneSlider"), nullptr);
    createWidget(CheckBoxWidget, Va39060Model::MuteAudioRxRow, QStringLiteral("muteAudioRxCheckBox"), nullptr);
    createWidget(RadioButtonWidget, Va39060Model::LightingVoltageRow, QStringLiteral("lightingvoltageButton"), nullptr);
}

Va39060Widgets::~Va39060Widgets() = default;
