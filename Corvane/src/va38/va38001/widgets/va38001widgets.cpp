/*
 * Builds the controls of the product from one table of row ranges and keeps the music input
 * sliders in step with the model. The constructor walks va38001Controls from top to bottom, asks
 * the base's createWidget for one control per row and passes what it gets to va38001Finish, which
 * applies the extra named in the table. After that, model changes reach onModelDataChanged, which
 * lets the base act first and then places the sliders whose value is a fraction. A new control
 * therefore needs a table entry, and a new kind of extra also needs a case in va38001Finish.
 */
#include "va38001widgets.h"

#include "cvnbuttonlegend.h"
#include "cvnmodel.h"
#include "cvnrtcombobox.h"
#include "cvnslider.h"
#include "rt.h"
#include "va38001model.h"

#include <QLabel>

namespace
{

// The music input sliders run 0 to 100 over a model value of 0.0 to 1.0.
const int Va38001MusicSliderMaximum = 100;

// What a control gets beyond its kind and name.
enum Va38001Extra {
    Va38001Plain,
    Va38001Choices,         // legend: the row's legend list
    Va38001Transceivers,    // radio selector filters
    Va38001Receivers,
    Va38001Cvrs,
    Va38001RadioLevel,      // second name shown, Default Level button offered
    Va38001SecondName,      // second name shown only
    Va38001Percent          // music input: 0 to 100
};

// Rows first to last get the kind; a name with "%1" is numbered from the first row on.
struct Va38001ControlRows {
    // Both ends are inclusive, so {24, 29} makes six controls and a range with equal ends makes
    // one.
    int first;
    int last;
    CvnProductWidgets::Widgets kind;
    // A name without "%1" goes unchanged to each row of its range: rows 39 to 51 make thirteen
    // sliders, all named rxInputLevelSlider.
    const char *name;
    Va38001Extra extra;
};

// In the order the product has always made them.
const Va38001ControlRows va38001Controls[] = {
    {0, 0, CvnProductWidgets::TextEditWidget, "commentsTextEdit", Va38001Plain},
    {1, 23, CvnProductWidgets::ButtonLegendWidget, "buttonLegend%1", Va38001Choices},
    {24, 29, CvnProductWidgets::RtComboBoxWidget, "Rt%1", Va38001Transceivers},
    {30, 36, CvnProductWidgets::RtComboBoxWidget, "Rt%1", Va38001Receivers},
    {37, 38, CvnProductWidgets::RtComboBoxWidget, "Rt%1", Va38001Cvrs},
    {39, 51, CvnProductWidgets::SliderWidget, "rxInputLevelSlider", Va38001RadioLevel},
    {52, 53, CvnProductWidgets::SliderWidget, "rxAudioDetectorSlider", Va38001Plain},
    {54, 55, CvnProductWidgets::SliderWidget, "rxCompositeOutputSlider", Va38001Plain},
    {58, 63, CvnProductWidgets::SliderWidget, "txOutputLevelSlider", Va38001RadioLevel},
    {64, 64, CvnProductWidgets::CheckBoxWidget, "txTimeOutCheckBox", Va38001Plain},
    {65, 65, CvnProductWidgets::CheckBoxWidget, "duplexCheckBox", Va38001Plain},
    {66, 68, CvnProductWidgets::SliderWidget, "sideToneSlider", Va38001Plain},
    {105, 105, CvnProductWidgets::RadioButtonWidget, "j1Pin1Button", Va38001Plain},
    {106, 106, CvnProductWidgets::RadioButtonWidget, "j1Pin13Button", Va38001Plain},
    {107, 107, CvnProductWidgets::RadioButtonWidget, "j1Pin14Button", Va38001Plain},
    {108, 108, CvnProductWidgets::RadioButtonWidget, "j1Pin15Button", Va38001Plain},
    {109, 109, CvnProductWidgets::RadioButtonWidget, "j2Pin6Button", Va38001Plain},
    {110, 110, CvnProductWidgets::RadioButtonWidget, "j2Pin23Button", Va38001Plain},
    {111, 111, CvnProductWidgets::RadioButtonWidget, "j2Pin40Button", Va38001Plain},
    {112, 112, CvnProductWidgets::RadioButtonWidget, "j3Pin15Button", Va38001Plain},
    {113, 113, CvnProductWidgets::RadioButtonWidget, "directAudioRoutingButton", Va38001Plain},
    {56, 56, CvnProductWidgets::CheckBoxWidget, "direct3EnabledLeftCheckBox", Va38001Plain},
    {57, 57, CvnProductWidgets::CheckBoxWidget, "direct3EnabledRightCheckBox", Va38001Plain},
    {102, 102, CvnProductWidgets::RadioButtonWidget, "paxUserAssignmentButton", Va38001Plain},
    {103, 103, CvnProductWidgets::CheckBoxWidget, "paxRxAudioEnabledCheckBox", Va38001Plain},
    {104, 104, CvnProductWidgets::CheckBoxWidget, "paxLegacyIcsModeCheckBox", Va38001Plain},
    {86, 86, CvnProductWidgets::CheckBoxWidget, "muteAudioRxCheckBox", Va38001Plain},
    {87, 87, CvnProductWidgets::CheckBoxWidget, "muteAudioIcsCheckBox", Va38001Plain},
    {88, 88, CvnProductWidgets::CheckBoxWidget, "muteAudioMusicCheckBox", Va38001Plain},
    {89, 100, CvnProductWidgets::CheckBoxWidget, "simulcastCheckBox", Va38001Plain},
    {101, 101, CvnProductWidgets::LabelWidget, "noteLabel", Va38001Plain},
    {69, 69, CvnProductWidgets::SliderWidget, "cvrOutputLevelSlider", Va38001RadioLevel},
    {70, 71, CvnProductWidgets::SliderWidget, "cvrOutputLevelSlider", Va38001SecondName},
    {72, 72, CvnProductWidgets::SliderWidget, "cvrOutputLevelSlider", Va38001RadioLevel},
    {73, 74, CvnProductWidgets::SliderWidget, "cvrOutputLevelSlider", Va38001SecondName},
    {75, 75, CvnProductWidgets::RadioButtonWidget, "icsTypeButton", Va38001Plain},
    {76, 76, CvnProductWidgets::RadioButtonWidget, "icsType1LoadsButton", Va38001Plain},
    {77, 77, CvnProductWidgets::RadioButtonWidget, "icsType2LoadsButton", Va38001Plain},
    {79, 80, CvnProductWidgets::SliderWidget, "musicOutputLevelSlider", Va38001Plain},
    {81, 82, CvnProductWidgets::SliderWidget, "musicAttenuationLevelSlider", Va38001Plain},
    {83, 83, CvnProductWidgets::SliderWidget, "musicLeftInputLevelSlider", Va38001Percent},
    {84, 84, CvnProductWidgets::SliderWidget, "musicRightInputLevelSlider", Va38001Percent},
    {85, 85, CvnProductWidgets::SliderWidget, "voxOffDelayTimeSlider", Va38001Plain},
    {78, 78, CvnProductWidgets::RadioButtonWidget, "lightingvoltageButton", Va38001Plain},
};

// Has to agree with the rows marked Va38001Percent in the table: those sliders get the 0 to 100
// range that placing a fraction relies on.
bool va38001IsMusicInputRow(int row)
{
    return row == Va38001Model::MusicLeftInputLevelRow || row == Va38001Model::MusicRightInputLevelRow;
}

// Looks at direct children only, so a label of the same name deeper in the control is not touched.
// A control without the label is left as it is.
void va38001ShowSecondName(CvnWidget *control)
{
    if (auto *name2 = control->findChild<QLabel *>(QStringLiteral("name2label"), Qt::FindDirectChildrenOnly))
        name2->setVisible(true);
}

// Narrows a radio selector to a single radio type. The cast gives null for a control of another
// kind, which is then left alone.
void va38001Filter(CvnWidget *control, Rt::RtType type)
{
    if (auto *box = qobject_cast<CvnRtComboBox *>(control))
        box->setFilter(Rt::RtTypes(type));
}

// Runs once for each control made, right after its creation. The casts tie an extra to the kind of
// control it suits: on another kind the slider, selector and legend settings are skipped without a
// message.
void va38001Finish(CvnWidget *control, const CvnModel *model, int row, Va38001Extra extra)
{
    switch (extra) {
    case Va38001Choices:
        // This is the one case that reads the model, so the null test sits here; without a model
        // the legend gets no items.
        if (auto *legend = qobject_cast<CvnButtonLegend *>(control); legend && model)
            legend->setItems(
                model->data(model->index(row, CvnModel::CurrentValueColumn), CvnModel::LookupValuesRole).toStringList());
        break;
    case Va38001Transceivers:
        va38001Filter(control, Rt::Transceiver);
        break;
    case Va38001Receivers:
        va38001Filter(control, Rt::Receiver);
        break;
    case Va38001Cvrs:
        va38001Filter(control, Rt::Cvr);
        break;
    // Does what Va38001SecondName does and also offers the default button, which is why rows 69
    // and 72 differ from 70, 71, 73 and 74.
    case Va38001RadioLevel:
        va38001ShowSecondName(control);
        if (auto *slider = qobject_cast<CvnSlider *>(control))
            slider->showDefaultButton = true;
        break;
    case Va38001SecondName:
        va38001ShowSecondName(control);
        break;
    case Va38001Percent:
        if (auto *slider = qobject_cast<CvnSlider *>(control))
            slider->setMaximum(Va38001MusicSliderMaximum);
        break;
    case Va38001Plain:
        break;
    }
}

} // namespace

Va38001Widgets::Va38001Widgets(CvnModel *model, QObject *parent) : CvnProductWidgets(model, parent)
{
    // The table order is the creation order, and it is not the row order: rows 56 and 57 come
    // after row 113, for instance.
    for (const Va38001ControlRows &rows : va38001Controls) {
        const QString name = QString::fromLatin1(rows.name);
        // Checked once per range, because QString::arg on a text without a place marker logs a
        // warning.
        const bool numbered = name.contains(QLatin1String("%1"));
        for (int row = rows.first; row <= rows.last; ++row) {
            // Legends and radio selectors count from the first row of their kind.
            const int number = rows.kind == ButtonLegendWidget ? row - Va38001Model::FirstLegendRow
                                                               : row - Va38001Model::FirstRtRow;
            // The number is worked out for sliders and check boxes too, but it is used only where
            // the name has a place for it.
            CvnWidget *control = createWidget(rows.kind, row, numbered ? name.arg(number) : name, nullptr);
            if (control)
                va38001Finish(control, model, row, rows.extra);
        }
    }
}

Va38001Widgets::~Va38001Widgets() = default;

void Va38001Widgets::onModelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    // The base goes first so that, for the music input rows, the fraction placed below is the last
    // word on the slider.
    CvnProductWidgets::onModelDataChanged(topLeft, bottomRight);
    // Both corners must lie in the value column, so a change that spans further columns also ends
    // here, after the base has handled it.
    if (!topLeft.isValid() || !bottomRight.isValid() || topLeft.column() != CvnModel::CurrentValueColumn ||
        bottomRight.column() != CvnModel::CurrentValueColumn)
        return;
    // The base places a slider by its level list; these rows have none, their value is a fraction.
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        // A change may cover many rows at once; those that are not music inputs have been dealt
        // with by the base.
        if (va38001IsMusicInputRow(row))
            showFractionOnSlider(row);
    }
}
