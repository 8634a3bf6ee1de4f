/*
 * Links the rows of a product's model with the controls that show and edit them, and keeps the
 * undo history. A control is registered through addWidget() and found again by its row. Model
 * changes reach it through onModelDataChanged(); a user's change returns through
 * onWidgetValueChanged() and setModelData(), which writes only a differing value and then pushes
 * an undo command. A slider writes every drag position at once and gets one command when the drag
 * ends. The old value waits in a single shared member between start and finish, so these two calls
 * must enclose one change at a time.
 */
#include "cvnproductwidgets.h"

#include "audiosystemsmodel.h"
#include "bluetoothdevices.h"
#include "cvnaudiofilechooser.h"
#include "cvnbuttonlegend.h"
#include "cvncheckbox.h"
#include "cvncombobox.h"
#include "cvncsvmodelcombobox.h"
#include "cvnfilechooser.h"
#include "cvngraphicspixmapwidget.h"
#include "cvnheadsetcombobox.h"
#include "cvnknob.h"
#include "cvnlabel.h"
#include "cvnlineedit.h"
#include "cvnmodel.h"
#include "cvnmomentarytoggleswitch.h"
#include "cvnradiobutton.h"
#include "cvnrotaryknob.h"
#include "cvnrtcombobox.h"
#include "cvnslider.h"
#include "cvntextedit.h"
#include "cvntoggleswitch.h"
#include "cvnundocommand.h"
#include "headsetsmodel.h"
#include "logger.h"
#include "lookuptable.h"
#include "lowimpedanceintercomsmodel.h"
#include "musicsystemsmodel.h"
#include "nonaircraftradios.h"
#include "rtstablemodel.h"
#include "serialdatadevices.h"

#include <QLineEdit>
#include <QPointer>
#include <QSequentialIterable>
#include <QUndoStack>
#include <QWidget>

namespace {

// The table column the reference-table boxes show.
const int CsvShownColumn = 1;

// Every wanted flag must be present: a row that is enabled but not editable fails the test in
// applyEnabledRule().
bool hasAll(const Qt::ItemFlags &flags, Qt::ItemFlags wanted)
{
    return (flags & wanted) == wanted;
}

// Enabled only when the row may be edited.
void applyEnabledRule(QWidget *control, const Qt::ItemFlags &flags)
{
    control->setEnabled(hasAll(flags, Qt::ItemIsEnabled | Qt::ItemIsEditable));
}

// No flags at all hide the control; true when it stays shown.
bool applyVisibleRule(QWidget *control, const Qt::ItemFlags &flags)
{
    const bool shown = flags != Qt::NoItemFlags;
    control->setVisible(shown);
    return shown;
}

// Sets visibility from the selectable flag alone. After applyVisibleRule() it can hide a control
// that was just shown: a row with only the enabled flag passes there and is hidden here.
void applySelectableRule(QWidget *control, const Qt::ItemFlags &flags)
{
    control->setVisible(flags.testFlag(Qt::ItemIsSelectable));
}

// Takes a list of bools as it is and converts other lists item by item. Anything else gives an
// empty list, which the radio button branch reads as leaving the buttons alone.
QList<bool> toBoolList(const QVariant &value)
{
    QList<bool> list;
    if (value.userType() == qMetaTypeId<QList<bool>>())
        return value.value<QList<bool>>();
    if (value.canConvert<QVariantList>()) {
        const QSequentialIterable items = value.value<QSequentialIterable>();
        for (const QVariant &item : items)
            list << item.toBool();
    }
    return list;
}

// Shared by the kinds of createWidget() that choose from a reference table; only the table differs
// between them.
CvnCsvModelComboBox *csvComboBox(const QString &name, const int &row, QWidget *parent, CvnCsvModel *table)
{
    auto *box = new CvnCsvModelComboBox(name, row, parent);
    // The application creates the global tables at start-up; without one the box stays empty.
    if (table)
        box->setModel(table, CsvShownColumn);
    return box;
}

// The slider position of the row's value: its place in the row's level texts (as text, then as
// a number), or the value itself for a row without texts; -1, with two warnings, when none fits.
int sliderPosition(const CvnModel *model, const int &row)
{
    const QModelIndex index = model->index(row, CvnModel::CurrentValueColumn);
    const QVariant value = model->data(index, Qt::EditRole);
    const QStringList texts = model->data(index, CvnModel::LookupValuesRole).toStringList();

    int position = -1;
    // Without texts the value is the position, so 7 means position 7. A value of -1 cannot be told
    // from a failed lookup and ends in the warnings.
    if (texts.isEmpty()) {
        position = value.toInt();
    } else {
        position = texts.indexOf(value.toString());
        if (position == -1) {
            // Catches the same number written differently: with the texts 0.5, 1.0 and 1.5, the
            // value 1 matches no text but equals 1.0 and gives position 1. A text that is no
            // number reads as 0, so a value of 0 can land on a text such as Off.
            const double number = value.toDouble();
            for (int i = 0; i < texts.size(); ++i) {
                if (texts.at(i).toDouble() == number) {
                    position = i;
                    break;
                }
            }
        }
    }
    if (position != -1)
        return position;

    LOG_WARNING() << "*** Lookup Failed:" << row
                  << model->headerData(row, Qt::Vertical, Qt::DisplayRole).toString() << value.toString()
                  << texts;
    if (const LookUpTable *table = model->lookupTable(row))
        LOG_WARNING() << "*** Table Data:" << table->groupName() << table->rows();
    else
        LOG_WARNING() << "*** Table Not Found for Row.";
    return -1;
}

} // namespace

// The undo stack exists even without a model, so the other methods test only the model before they
// work.
CvnProductWidgets::CvnProductWidgets(CvnModel *model, QObject *parent)
    : QObject(parent),
      model(model),
      undoStack(new QUndoStack(this))
{
    if (model) {
        connect(model, &CvnModel::dataChanged, this, &CvnProductWidgets::onModelDataChanged);
        // Undo commands hold rows and values of the content before the reset, so they are dropped
        // with it.
        connect(model, &CvnModel::modelReset, this, &CvnProductWidgets::clearUndoStack);
        // A file or a client gives a row only what its control could: the control is asked.
        const QPointer<CvnProductWidgets> controls(this);
        model->setValueGuard([controls](int row, const QString &text) {
            // The pointer turns null if this object ends before the model does. Then, as for a row
            // without a control, every value is accepted.
            const CvnWidget *control = controls ? controls->widget(row) : nullptr;
            return !control || control->offersValue(text);
        });
        // A read shows a one-byte row's value as its control can.
        model->setChoiceSource([controls](int row) {
            const CvnWidget *control = controls ? controls->widget(row) : nullptr;
            // An empty list stands for no fixed choices, which is also the answer for a row
            // without a control.
            return control ? control->fixedChoices() : QStringList();
        });
        // A refusal says what the control takes.
        model->setValueDescription([controls](int row, int keptCharacters) {
            const CvnWidget *control = controls ? controls->widget(row) : nullptr;
            return control ? control->offeredValuesText(keptCharacters) : QString();
        });
    }
    connect(undoStack, &QUndoStack::canUndoChanged, this, &CvnProductWidgets::onCanUndoChanged);
}

CvnProductWidgets::~CvnProductWidgets()
{
    // The controls no panel adopted: without a parent and on no graphics scene. Each one's end
    // takes it off the list.
    const QList<CvnWidget *> controls = widgetList;
    // Walks a copy, because each delete runs the handler from addWidget() that shortens the real
    // list.
    for (CvnWidget *control : controls) {
        // The list is asked first: a control that went away with an earlier one is no longer in
        // it, and its pointer must not be followed.
        if (widgetList.contains(control) && !control->parent() && !control->graphicsProxyWidget())
            delete control;
    }
}

// Searches in order of registration, so the first of two controls with the same row wins. Null
// means the row has no control, which is normal and which callers have to test.
CvnWidget *CvnProductWidgets::widget(const int &row) const
{
    for (CvnWidget *control : widgetList) {
        if (control && control->section() == row)
            return control;
    }
    return nullptr;
}

// The name is compared exactly, including case; the first match wins here too.
CvnWidget *CvnProductWidgets::widget(const QString &name) const
{
    for (CvnWidget *control : widgetList) {
        if (control && control->objectName() == name)
            return control;
    }
    return nullptr;
}

// Makes and registers the control but does not give it the row's value, which arrives through
// onModelDataChanged(). An unknown kind gives null and registers nothing. A control made without a
// parent is deleted by the destructor unless something adopts it first.
CvnWidget *CvnProductWidgets::createWidget(const Widgets &kind, const int &row, const QString &name, QWidget *parent)
{
    CvnWidget *control = nullptr;
    CvnSlider *slider = nullptr;
    switch (kind) {
    case TextEditWidget:
        control = new CvnTextEdit(name, row, parent);
        break;
    case ButtonLegendWidget: {
        auto *legend = new CvnButtonLegend(name, row, parent);
        // One length for what the control makes and what the model takes from a file.
        if (model && model->legendLength(row) > 0)
            legend->setMaxLegendSize(model->legendLength(row));
        control = legend;
        break;
    }
    case CheckBoxWidget:
        control = new CvnCheckBox(name, row, parent);
        break;
    case ComboBoxWidget:
        control = new CvnComboBox(name, row, parent);
        break;
    case FileChooserWidget:
        control = new CvnFileChooser(name, row, parent);
        break;
    case RadioButtonWidget:
        control = new CvnRadioButton(name, row, parent);
        break;
    case RtComboBoxWidget: {
        auto *box = new CvnRtComboBox(name, row, parent);
        box->setModel(RtsTableModel::instance());
        control = box;
        break;
    }
    // Both kinds are the same class and are handled alike from here on; only the constructor flag
    // tells them apart.
    case SliderWidget:
    case TwoRowSliderWidget:
        slider = new CvnSlider(name, row, kind == TwoRowSliderWidget, parent);
        control = slider;
        break;
    case HeadSetComboBoxWidget: {
        auto *box = new CvnHeadSetComboBox(name, row, parent);
        // The table is a global that may not exist yet; the box is then created without a model.
        if (g_headSetsModel)
            box->setModel(g_headSetsModel);
        control = box;
        break;
    }
    case ToggleSwitchWidget:
        control = new CvnToggleSwitch(name, row, parent);
        break;
    case MomentaryToggleSwitchWidget:
        control = new CvnMomentaryToggleSwitch(name, row, parent);
        break;
    case KnobWidget:
        control = new CvnKnob(name, row, parent);
        break;
    case RotaryKnobWidget:
        control = new CvnRotaryKnob(name, row, parent);
        break;
    case LineEditWidget:
        control = new CvnLineEdit(name, row, parent);
        break;
    case LabelWidget:
        control = new CvnLabel(name, row, parent);
        break;
    case AudioSystemsComboBoxWidget:
        control = csvComboBox(name, row, parent, AudioSystemsModel::instance());
        break;
    case MusicSystemsComboBoxWidget:
        control = csvComboBox(name, row, parent, MusicSystemsModel::instance());
        break;
    case NonAircraftRadiosComboBoxWidget:
        control = csvComboBox(name, row, parent, g_nonAircraftRadios);
        break;
    case BluetoothDevicesComboBoxWidget:
        control = csvComboBox(name, row, parent, g_bluetoothDevices);
        break;
    case SerialDataDevicesComboBoxWidget:
        control = csvComboBox(name, row, parent, g_serialDataDevices);
        break;
    case LowImpedanceIntercomsComboBoxWidget:
        control = csvComboBox(name, row, parent, LowImpedanceIntercomsModel::instance());
        break;
    case AudioFileChooserWidget:
        control = new CvnAudioFileChooser(name, row, parent);
        break;
    }
    if (!control)
        return nullptr;

    if (slider) {
        if (model) {
            const QModelIndex index = model->index(row, CvnModel::CurrentValueColumn);
            slider->setMinimumValueLabelText(model->data(index, CvnModel::MinimumValueDisplayRole).toString());
            slider->setMaximumValueLabelText(model->data(index, CvnModel::MaximumValueDisplayRole).toString());
            // Positions count from 0, so a row with 11 level texts gets 10 as its maximum.
            slider->setMaximum(model->data(index, CvnModel::LookupValuesRole).toStringList().size() - 1);
        }
        // Only sliders report the start and end of a change themselves. For the other controls
        // setModelData() makes both calls around its write.
        connect(slider, &CvnSlider::positionChangeStarted, this, &CvnProductWidgets::onWidgetValueChangeStarted);
        connect(slider, &CvnSlider::positionChangeFinished, this, &CvnProductWidgets::onWidgetValueChangeFinished);
        connect(slider, &CvnSlider::defaultClicked, this, &CvnProductWidgets::setDefaultValue);
    }
    // Comes last because addWidget() connects valueChanged: nothing the set-up above does to the
    // control is written to the model.
    addWidget(control);
    return control;
}

// Also takes controls made elsewhere, such as the graphics kind that the handlers know but
// createWidget() does not make. A second call for the same control does nothing; otherwise its
// signals would be connected twice and each change handled twice. The destroyed handler only
// compares the pointer, as the control is already mostly gone by then.
void CvnProductWidgets::addWidget(CvnWidget *control)
{
    if (!control || widgetList.contains(control))
        return;
    widgetList.append(control);
    // A panel may delete a control it took; the list never keeps a deleted one.
    connect(control, &QObject::destroyed, this, [this, control] { widgetList.removeAll(control); });
    connect(control, &CvnWidget::valueChanged, this, &CvnProductWidgets::onWidgetValueChanged);
}

// Deletes the control even when a panel is its parent; Qt then takes it out of the panel. Pointers
// to it kept elsewhere become invalid.
void CvnProductWidgets::destroyWidget(const int &row)
{
    CvnWidget *control = widget(row);
    if (!control)
        return;
    widgetList.removeAll(control);
    delete control;
}

void CvnProductWidgets::setModelData(const int &row, const QVariant &value)
{
    if (!model)
        return;
    const QModelIndex index = model->index(row, CvnModel::CurrentValueColumn);
    // An equal value ends here without an undo step. This also stops the echo: a model change sets
    // the control, the control may report a change, and that report finds the model already
    // holding the value.
    if (CvnModel::sameValue(model->data(index, Qt::EditRole), value))
        return;
    // Has to run before the write, since it reads the old value from the model.
    onWidgetValueChangeStarted(row);
    // A refused write leaves no undo step and sends no finished signal.
    if (model->setData(index, value, Qt::EditRole))
        onWidgetValueChangeFinished(row);
}

// The old value comes from the caller and the new one from the model, so this must run after the
// write. The command thus keeps what the model really holds, even if it stored the value in
// another form than it was given.
void CvnProductWidgets::createUndoCommand(const int &row, const QVariant &oldValue)
{
    if (!model)
        return;
    // While this is set, undo() returns at once, so the push neither writes the row nor emits a
    // second finished signal.
    pushingUndoCommand = true;
    const QVariant newValue = model->data(model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole);
    // The stack runs the command's redo at once; the flag keeps it from writing the row again.
    undoStack->push(new CvnUndoCommand(this, row, newValue, oldValue));
    pushingUndoCommand = false;
}

// Writes straight into the model instead of through setModelData(), so stepping through the
// history does not push new commands onto it. The given value decides the direction: the old one
// undoes, the new one redoes.
void CvnProductWidgets::undo(const int &row, const QVariant &value)
{
    if (pushingUndoCommand || !model)
        return;
    model->setData(model->index(row, CvnModel::CurrentValueColumn), value, Qt::EditRole);
    emit widgetValueChangeFinished(row);
}

// An alternative to the slider branch of onModelDataChanged() for a value that is a fraction: the
// position is computed from the number instead of being looked up in level texts. Does nothing
// when the row has no control or its control is not a slider. Visibility is left as it is.
void CvnProductWidgets::showFractionOnSlider(const int &row)
{
    auto *slider = qobject_cast<CvnSlider *>(widget(row));
    if (!slider || !model)
        return;
    const QModelIndex index = model->index(row, CvnModel::CurrentValueColumn);
    slider->setPosition(CvnSlider::percentPosition(model->data(index, Qt::EditRole).toDouble()));
    slider->setValueLabelText(QStringLiteral("<b>[%1]</b>").arg(model->data(index, Qt::DisplayRole).toString()));
    const Qt::ItemFlags flags = model->flags(index);
    const bool editable = flags.testFlag(Qt::ItemIsEditable) && flags.testFlag(Qt::ItemIsEnabled);
    // The enabled state is only touched when needed: a slider that is already enabled is not
    // enabled again.
    if (!editable)
        slider->setEnabled(false);
    else if (!slider->isEnabled())
        slider->setEnabled(true);
}

// Switching off ignores the flags of the rows. Switching on runs the whole value column through
// onModelDataChanged(); with an empty model the last index is invalid and that call returns at
// once.
void CvnProductWidgets::setEnable(const bool &enable)
{
    for (CvnWidget *control : qAsConst(widgetList))
        control->setEnabled(enable);
    // Switching back on re-applies the rows' flags, which may keep some controls disabled.
    if (enable && model)
        onModelDataChanged(model->index(0, CvnModel::CurrentValueColumn),
                           model->index(model->rowCount() - 1, CvnModel::CurrentValueColumn));
}

// Brings the controls of the changed rows up to date. Only changes within one column are handled:
// the two name columns set labels, the current value column sets value, visibility and enabled
// state, and other columns do not show in a control.
void CvnProductWidgets::onModelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight)
{
    if (!model || !topLeft.isValid() || !bottomRight.isValid())
        return;
    const int column = topLeft.column();
    if (bottomRight.column() != column)
        return;

    if (column == CvnModel::NameColumn || column == CvnModel::Name2Column) {
        for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
            CvnWidget *control = widget(row);
            if (!control)
                continue;
            const QString text = model->data(model->index(row, column), Qt::DisplayRole).toString();
            if (column == CvnModel::NameColumn)
                control->setNameLabelText(text);
            else
                control->setName2LabelText(text);
        }
        return;
    }
    if (column != CvnModel::CurrentValueColumn)
        return;

    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        CvnWidget *control = widget(row);
        if (!control)
            continue;
        const QModelIndex index = model->index(row, CvnModel::CurrentValueColumn);
        // The selectable flag given to a locked row below passes both visibility rules but fails
        // applyEnabledRule(), so the control is shown greyed.
        Qt::ItemFlags flags = model->flags(index);
        // A locked row without flags is shown as one the user sees and cannot change.
        if (flags == Qt::NoItemFlags && model->showsRowWithoutFlags(row))
            flags = Qt::ItemIsSelectable;
        const QVariant value = model->data(index, Qt::EditRole);
        const QString display = model->data(index, Qt::DisplayRole).toString();

        // A qobject_cast also succeeds for a class derived from the one asked for. In this chain
        // and in onWidgetValueChanged() a derived class must therefore be tested before its base,
        // or the base branch takes it.
        if (auto *textEdit = qobject_cast<CvnTextEdit *>(control)) {
            textEdit->setText(value.toString());
        } else if (auto *slider = qobject_cast<CvnSlider *>(control)) {
            const int position = sliderPosition(model, row);
            // When the value fits no position, the slider keeps its last position and label, while
            // the flags are still applied.
            if (position != -1) {
                slider->setPosition(position);
                slider->setValueLabelText(QStringLiteral("<b>[%1]</b>").arg(display));
            }
            if (applyVisibleRule(slider, flags)) {
                applyEnabledRule(slider, flags);
                // The inner control is only shown again when it was hidden.
                if (!flags.testFlag(Qt::ItemIsSelectable))
                    slider->setControlVisibility(false);
                else if (slider->slider->isHidden())
                    slider->setControlVisibility(true);
            }
        } else if (auto *radio = qobject_cast<CvnRadioButton *>(control)) {
            // The items come before the checked id, so that the id is applied to the buttons of
            // this row's current texts.
            radio->setItems(model->data(index, CvnModel::LookupValuesRole).toStringList());
            radio->setCheckedId(value.toInt());
            if (applyVisibleRule(radio, flags)) {
                applyEnabledRule(radio, flags);
                const QList<bool> buttons = toBoolList(model->data(index, CvnModel::ButtonsEnableRole));
                // An empty list means the model says nothing about single buttons, so their state
                // is kept.
                if (!buttons.isEmpty())
                    radio->setButtonsEnable(buttons);
            }
        } else if (auto *checkBox = qobject_cast<CvnCheckBox *>(control)) {
            // Only 1 checks the box; every other number, 2 included, clears it.
            checkBox->setCheckState(value.toInt() == 1 ? Qt::Checked : Qt::Unchecked);
            applyEnabledRule(checkBox, flags);
        } else if (auto *fileChooser = qobject_cast<CvnFileChooser *>(control)) {
            fileChooser->setFileName(value.toString());
            applyEnabledRule(fileChooser, flags);
        } else if (auto *legend = qobject_cast<CvnButtonLegend *>(control)) {
            legend->setText(value.toString());
        } else if (auto *rtBox = qobject_cast<CvnRtComboBox *>(control)) {
            rtBox->setRtId(value.toInt());
            rtBox->setValueLabelText(display);
        } else if (auto *headSetBox = qobject_cast<CvnHeadSetComboBox *>(control)) {
            headSetBox->setId(value.toInt());
        } else if (auto *graphic = qobject_cast<CvnGraphicsPixMapWidget *>(control)) {
            graphic->setValue(value.toInt());
        } else if (auto *lineEdit = qobject_cast<CvnLineEdit *>(control)) {
            lineEdit->setText(value.toString());
            // The labels beside the field stay enabled.
            applyEnabledRule(lineEdit->lineEdit, flags);
        } else if (auto *label = qobject_cast<CvnLabel *>(control)) {
            // The text has to be set before showsNothing() is asked. A label hidden for lack of
            // text returns with the next value, because applyVisibleRule() shows it again first.
            label->setValueLabelText(display);
            // A row without a value (none known for the chosen equipment) draws no empty box.
            if (applyVisibleRule(label, flags) && label->showsNothing())
                label->hide();
        } else if (auto *csvBox = qobject_cast<CvnCsvModelComboBox *>(control)) {
            // The value is an id in the reference table, not a place in the list as for the plain
            // combo box below. Visibility follows the selectable flag alone.
            csvBox->setId(value.toInt());
            applyEnabledRule(csvBox, flags);
            applySelectableRule(csvBox, flags);
        } else if (auto *comboBox = qobject_cast<CvnComboBox *>(control)) {
            // Here the value is the index itself: 2 selects the third entry.
            comboBox->setCurrentIndex(value.toInt());
            if (applyVisibleRule(comboBox, flags)) {
                applyEnabledRule(comboBox, flags);
                applySelectableRule(comboBox, flags);
            }
        }
    }
}

// The way back from control to model: reads the value in the form its kind uses and hands it to
// setModelData(). Each kind must return what its branch in onModelDataChanged() takes, or a value
// would change on its way through the control.
void CvnProductWidgets::onWidgetValueChanged(const int &row)
{
    CvnWidget *control = widget(row);
    if (!control || !model)
        return;

    QVariant value;
    if (auto *textEdit = qobject_cast<CvnTextEdit *>(control)) {
        value = textEdit->text();
    } else if (auto *slider = qobject_cast<CvnSlider *>(control)) {
        // Every position of a drag goes straight into the model; the drag's end makes the step.
        const int position = slider->position();
        const QStringList texts =
            model->data(model->index(row, CvnModel::CurrentValueColumn), CvnModel::LookupValuesRole).toStringList();
        // Turns the position back into its level text: with 0, 5 and 10, position 2 writes 10. A
        // position outside the texts is written as the number itself, which matches how
        // sliderPosition() reads a row without texts.
        const QVariant sliderValue =
            position >= 0 && position < texts.size() ? QVariant(texts.at(position)) : QVariant(position);
        // Goes around setModelData(), which would make an undo step for every position passed.
        model->setData(model->index(row, CvnModel::CurrentValueColumn), sliderValue, Qt::EditRole);
        return;
    } else if (auto *radio = qobject_cast<CvnRadioButton *>(control)) {
        value = radio->checkedId();
    } else if (auto *checkBox = qobject_cast<CvnCheckBox *>(control)) {
        value = checkBox->checkState() == Qt::Checked ? 1 : 0;
    } else if (auto *fileChooser = qobject_cast<CvnFileChooser *>(control)) {
        value = fileChooser->fileName();
    } else if (auto *legend = qobject_cast<CvnButtonLegend *>(control)) {
        value = legend->text();
    } else if (auto *rtBox = qobject_cast<CvnRtComboBox *>(control)) {
        value = static_cast<unsigned int>(rtBox->rtId());
    } else if (auto *headSetBox = qobject_cast<CvnHeadSetComboBox *>(control)) {
        value = static_cast<unsigned int>(headSetBox->id());
    } else if (auto *graphic = qobject_cast<CvnGraphicsPixMapWidget *>(control)) {
        value = graphic->value();
    } else if (auto *lineEdit = qobject_cast<CvnLineEdit *>(control)) {
        value = lineEdit->text();
    } else if (auto *csvBox = qobject_cast<CvnCsvModelComboBox *>(control)) {
        value = static_cast<unsigned int>(csvBox->id());
    } else if (auto *comboBox = qobject_cast<CvnComboBox *>(control)) {
        value = comboBox->currentIndex();
    } else {
        // A label, or a control of a kind this object does not write.
        return;
    }
    setModelData(row, value);
}

// Remembers the value before the change. There is one place for it, so a second start before the
// finish would overwrite the first.
void CvnProductWidgets::onWidgetValueChangeStarted(const int &row)
{
    if (model)
        startValue = model->data(model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole);
}

// Ends a change begun with the start call. A drag from 3 to 7 may have written 4, 5 and 6 as well,
// but it becomes one command from 3 to 7. Listeners are told after the command is on the stack.
void CvnProductWidgets::onWidgetValueChangeFinished(const int &row)
{
    createUndoCommand(row, startValue);
    emit widgetValueChangeFinished(row);
}

// With nothing left to undo the model counts as unmodified. That holds after the last step is
// undone and also when clearUndoStack() empties a stack that had steps.
void CvnProductWidgets::onCanUndoChanged(bool canUndo)
{
    if (!canUndo && model)
        model->setModified(false);
}

// Goes through setModelData(), so a return to the default can be undone, and a row already at its
// default gets no step.
void CvnProductWidgets::setDefaultValue(const int &row)
{
    if (model)
        setModelData(row, model->data(model->index(row, CvnModel::DefaultValueColumn), Qt::EditRole));
}

// Runs on each model reset. If there was something to undo, the stack reports the change and
// onCanUndoChanged() clears the modified mark.
void CvnProductWidgets::clearUndoStack()
{
    undoStack->clear();
}
