/*
 * Creates the VA20-001's controls, each tied to one model row: the comment editor, the audio
 * system box and the two level sliders. Va20001IntercomPanel later picks up the last three by row.
 */
#include "va20001widgets.h"

#include "cvncsvmodelcombobox.h"
#include "va20001model.h"

#include <QComboBox>

Va20001Widgets::Va20001Widgets(CvnModel *model, QObject *parent)
    : CvnProductWidgets(model, parent)
{
    createWidget(TextEditWidget, Va20001Model::CommentsRow, QStringLiteral("commentsTextEdit"), nullptr);
    if (auto *box = qobject_cast<CvnCsvModelComboBox *>(
            createWidget(AudioSystemsComboBoxWidget, Va20001Model::EquipmentRow, QStringLiteral("Intercom"), nullptr))) {
        // Showing another column is no user's choice of another intercom.
        disconnect(box, &CvnWidget::valueChanged, this, &CvnProductWidgets::onWidgetValueChanged);
        // Columns count from 0, so 13 is the table's fourteenth. The slot is connected again only
        // after this change, so later choices still reach it.
        box->comboBox->setModelColumn(IntercomTextColumn);
        connect(box, &CvnWidget::valueChanged, this, &CvnProductWidgets::onWidgetValueChanged);
    }
    createWidget(SliderWidget, Va20001Model::MicLevelRow, QStringLiteral("micLevelSlider"), nullptr);
    createWidget(SliderWidget, Va20001Model::PhonesLevelRow, QStringLiteral("phonesLevelSlider"), nullptr);
}

Va20001Widgets::~Va20001Widgets() = default;
