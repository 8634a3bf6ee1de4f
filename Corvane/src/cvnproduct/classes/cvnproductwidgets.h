#pragma once

#include "cvnproduct_export.h"

#ifndef Q_MOC_RUN
#include <QList>
#include <QModelIndex>
#include <QObject>
#include <QString>
#include <QVariant>
#endif

class CvnModel;
class CvnWidget;
class QUndoStack;
class QWidget;

// A product's widgets object: builds the row-bound controls of the product's panels, carries
// values between the model rows and the controls, and turns every user change into one step on
// the product's undo stack, which it owns. Each product plug-in derives its own class whose
// constructor builds the product's controls; panels and plug-ins read `model` directly.
class CVNPRODUCT_EXPORT CvnProductWidgets : public QObject
{
    Q_OBJECT

public:
    // The control kinds of createWidget. Plug-ins pass them as numbers from their row tables: a
    // fixed underlying type makes every int a value, so an unknown one is defined and refused.
    enum Widgets : int {
        TextEditWidget = 0,
        ButtonLegendWidget = 1,
        CheckBoxWidget = 2,
        ComboBoxWidget = 3,
        FileChooserWidget = 4,
        RadioButtonWidget = 5,
        RtComboBoxWidget = 6,
        SliderWidget = 7,
        TwoRowSliderWidget = 8,
        HeadSetComboBoxWidget = 9,
        ToggleSwitchWidget = 10,
        MomentaryToggleSwitchWidget = 11,
        KnobWidget = 12,
        RotaryKnobWidget = 13,
        LineEditWidget = 14,
        LabelWidget = 15,
        AudioSystemsComboBoxWidget = 16,
        MusicSystemsComboBoxWidget = 17,
        NonAircraftRadiosComboBoxWidget = 18,
        BluetoothDevicesComboBoxWidget = 19,
        SerialDataDevicesComboBoxWidget = 20,
        LowImpedanceIntercomsComboBoxWidget = 21,
        AudioFileChooserWidget = 22
    };
    Q_ENUM(Widgets)

    // Keeps the model (not owned), creates the undo stack and follows the model's changes.
    explicit CvnProductWidgets(CvnModel *model, QObject *parent = nullptr);
    ~CvnProductWidgets() override;

    // Builds one control of a kind for a row; null for a kind outside 0 to 22. A control made
    // without a parent is this object's until a panel adopts it.
    CvnWidget *createWidget(const Widgets &kind, const int &row, const QString &name, QWidget *parent);
    // Takes a control built elsewhere into this object's controls, connected as createWidget
    // connects its own; nothing for null or a control already kept.
    void addWidget(CvnWidget *control);
    // Destroys the first control of the row and takes it out of the controls; nothing when the
    // row has none.
    void destroyWidget(const int &row);
    // The first control made for the row, or null.
    virtual CvnWidget *widget(const int &row) const;
    // The first control with that object name, or null.
    CvnWidget *widget(const QString &name) const;
    // Writes a value into a row as one undo step; nothing when the row already holds it.
    void setModelData(const int &row, const QVariant &value);
    // Pushes one undo step from oldValue to the row's current value.
    void createUndoCommand(const int &row, const QVariant &oldValue);
    // Applies one value of an undo or redo step.
    void undo(const int &row, const QVariant &value);
    // Shows a row the model keeps as a fraction 0.0 to 1.0 on its 0 to 100 slider: the percent
    // position, the value label and the enabling by the row's flags. The refresh of a level row
    // would look the value up in the row's level list, where a fraction has no place.
    void showFractionOnSlider(const int &row);

    // True only while createUndoCommand pushes a step.
    bool pushingUndoCommand = false;
    // The product model whose rows the controls edit; not owned.
    CvnModel *model = nullptr;
    // The row's value when its change started: the old value of the next step.
    QVariant startValue;
    // The product's undo stack; a child of this object.
    QUndoStack *undoStack = nullptr;
    // Every control createWidget made and not yet destroyed, in creation order. A control
    // belongs to this object until a panel adopts it (gives it a parent or puts it on a
    // graphics scene); one that no panel adopted is deleted with this object.
    QList<CvnWidget *> widgetList;

signals:
    // A row was changed by a control, a default button or an undo or redo step.
    void widgetValueChangeFinished(const int &row);

public slots:
    void setEnable(const bool &enable);
    virtual void onModelDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight);
    virtual void onWidgetValueChanged(const int &row);
    virtual void onWidgetValueChangeStarted(const int &row);
    virtual void onWidgetValueChangeFinished(const int &row);
    void onCanUndoChanged(bool canUndo);
    virtual void setDefaultValue(const int &row);
    // Empties the edit history. The product calls it whenever new data replaces the model (a new
    // file, a file read, a read from the product); a model reset calls it too. Otherwise undo
    // would write values of the old data into the new data, and into a connected product.
    void clearUndoStack();
};
