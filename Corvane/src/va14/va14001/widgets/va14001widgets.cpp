/*
 * Builds the adapter's editing controls and read-outs, each tied to one model row and given an
 * object name. The work happens in the constructors: the base one creates the common set through
 * createWidget and createSliderWithDefault, and the one for the second hardware runs after it and
 * adds a single slider. The model must therefore exist before this object, because it is handed to
 * the base class and read while the controls are made.
 */
#include "va14001widgets.h"

#include "cvncombobox.h"
#include "cvnmodel.h"
#include "cvnradiobutton.h"
#include "cvnslider.h"
#include "va14001model.h"
#include "va14001modelv2.h"

#include <QLabel>

Va14001Widgets::Va14001Widgets(CvnModel *model, QObject *parent)
    : CvnProductWidgets(model, parent)
{
    createWidget(TextEditWidget, Va14001Model::CommentsRow, QStringLiteral("commentsTextEdit"), nullptr);
    createSliderWithDefault(Va14001Model::MusicLeftAttenuateRow, QStringLiteral("va14001musicLeftAttenuateLevelSlider"));
    createSliderWithDefault(Va14001Model::MusicRightAttenuateRow, QStringLiteral("va14001musicRightAttenuateLevelSlider"));
    createWidget(AudioSystemsComboBoxWidget, Va14001Model::AudioSystemRow, QStringLiteral("va14aircraftAudioSystemWidget"), nullptr);
    createWidget(MusicSystemsComboBoxWidget, Va14001Model::MusicSystemRow, QStringLiteral("va14aircraftMusicSystemWidget"), nullptr);
    createWidget(BluetoothDevicesComboBoxWidget, Va14001Model::BluetoothSourceRow, QStringLiteral("va14bluetoothSourceWidget"), nullptr);
    // The cast gives null if the factory returns no combo box, and the set-up below is then
    // skipped. The port list is copied from the model once, here, so this code does not follow a
    // list that changes later.
    if (auto *serial = qobject_cast<CvnComboBox *>(createWidget(ComboBoxWidget, Va14001Model::SerialPortRow,
                                                                QStringLiteral("va14serialDataDeviceSourceWidget"), nullptr))) {
        serial->addItems(model->data(model->index(Va14001Model::SerialPortRow, 0), CvnModel::LookupValuesRole).toStringList());
        // Only a direct child is searched for, so a label of the same name deeper inside the combo
        // box stays visible.
        if (auto *value = serial->findChild<QLabel *>(QStringLiteral("valuelabel"), Qt::FindDirectChildrenOnly))
            value->hide();
    }
    createWidget(RadioButtonWidget, Va14001Model::MicBiasRow, QStringLiteral("va14001micBiasButton"), nullptr);
    createWidget(RadioButtonWidget, Va14001Model::SideToneRow, QStringLiteral("va14001sideToneEnableButton"), nullptr);
    createWidget(RadioButtonWidget, Va14001Model::ProfileRow, QStringLiteral("va14001bluetoothProfileButton"), nullptr);
    if (auto *security = qobject_cast<CvnRadioButton *>(createWidget(RadioButtonWidget, Va14001Model::SecurityRow,
                                                                     QStringLiteral("va14001bluetoothSecurityButton"), nullptr)))
        security->setButtonsDirection(QBoxLayout::TopToBottom);
    createSliderWithDefault(Va14001Model::VolumeRow, QStringLiteral("va14001bluetoothVolumeSlider"));
    createWidget(CheckBoxWidget, Va14001Model::ShowConsoleRow, QStringLiteral("Va14001showConsoleButton"), nullptr);
    createWidget(LabelWidget, Va14001Model::RxInputLeftRow, QStringLiteral("va14001musicLeftInputLevelWidget"), nullptr);
    createWidget(LabelWidget, Va14001Model::RxInputRightRow, QStringLiteral("va14001musicRightInputLevelWidget"), nullptr);
    createWidget(LabelWidget, Va14001Model::MicBiasRequiredRow, QStringLiteral("va14001aircraftAudioSystemMicBiasRequiredWidget"), nullptr);
    createWidget(LabelWidget, Va14001Model::MicOutputRow, QStringLiteral("va14001micOutputLevelWidget"), nullptr);
}

Va14001Widgets::~Va14001Widgets() = default;

void Va14001Widgets::createSliderWithDefault(int row, const QString &name)
{
    // The default button is a property of the slider type, hence the cast from the factory's
    // result. The flag is already set when setControlVisibility runs.
    if (auto *slider = qobject_cast<CvnSlider *>(createWidget(TwoRowSliderWidget, row, name, nullptr))) {
        slider->showDefaultButton = true;
        slider->setControlVisibility(true);
    }
}

Va14001Widgetsv2::Va14001Widgetsv2(CvnModel *model, QObject *parent)
    : Va14001Widgets(model, parent)
{
    // The row constant comes from the second hardware's model, so the model passed in must have
    // that row.
    createSliderWithDefault(Va14001Modelv2::MicInputLevelRow, QStringLiteral("va14001micInputLevelSlider"));
}

Va14001Widgetsv2::~Va14001Widgetsv2() = default;
