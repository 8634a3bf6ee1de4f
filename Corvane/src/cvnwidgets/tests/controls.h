/*
 * Supplies tests with a table of labelled factories that share one signature: a name, a row and a
 * parent widget. A data-driven test can walk the table, build a control through the CvnWidget
 * pointer and check rules that belong to the base class. The caller owns the result unless it
 * passes a parent. Scene items without a Qt parent are freed by deleteParentlessItems, which
 * reaches them through the control and so has to run before the control is deleted.
 */
#pragma once

#include "cvnaudiofilechooser.h"
#include "cvnbuttonlegend.h"
#include "cvncheckbox.h"
#include "cvncombobox.h"
#include "cvncsvmodelcombobox.h"
#include "cvnfilechooser.h"
#include "cvnheadsetcombobox.h"
#include "cvnknob.h"
#include "cvnlabel.h"
#include "cvnlineedit.h"
#include "cvnmomentarytoggleswitch.h"
#include "cvnradiobutton.h"
#include "cvnrotaryknob.h"
#include "cvnrtcombobox.h"
#include "cvnslider.h"
#include "cvntextedit.h"
#include "cvntoggleswitch.h"

#ifndef Q_MOC_RUN
#include <QGraphicsItem>
#include <QGraphicsTextItem>
#endif

#include <functional>

// Makes one control of each class, so that the rules every control shares are tested on all.
using ControlFactory = std::function<CvnWidget *(const QString &name, int row, QWidget *parent)>;
// Lets a factory travel inside a QVariant, which a test data column of this type needs. The macro
// has to stand outside any namespace.
Q_DECLARE_METATYPE(ControlFactory)

inline QList<QPair<const char *, ControlFactory>> allControlFactories()
{
    // A control class missing here escapes the shared tests. The slider has two entries because
    // its constructor takes a further bool, which each lambda fixes.
    return {
        {"CvnWidget", [](const QString &n, int r, QWidget *p) { return new CvnWidget(n, r, p); }},
        {"CvnTextEdit", [](const QString &n, int r, QWidget *p) { return new CvnTextEdit(n, r, p); }},
        {"CvnLineEdit", [](const QString &n, int r, QWidget *p) { return new CvnLineEdit(n, r, p); }},
        {"CvnLabel", [](const QString &n, int r, QWidget *p) { return new CvnLabel(n, r, p); }},
        {"CvnComboBox", [](const QString &n, int r, QWidget *p) { return new CvnComboBox(n, r, p); }},
        {"CvnRtComboBox", [](const QString &n, int r, QWidget *p) { return new CvnRtComboBox(n, r, p); }},
        {"CvnHeadSetComboBox",
         [](const QString &n, int r, QWidget *p) { return new CvnHeadSetComboBox(n, r, p); }},
        {"CvnCsvModelComboBox",
         [](const QString &n, int r, QWidget *p) { return new CvnCsvModelComboBox(n, r, p); }},
        {"CvnCheckBox", [](const QString &n, int r, QWidget *p) { return new CvnCheckBox(n, r, p); }},
        {"CvnRadioButton", [](const QString &n, int r, QWidget *p) { return new CvnRadioButton(n, r, p); }},
        {"CvnSlider one row", [](const QString &n, int r, QWidget *p) { return new CvnSlider(n, r, false, p); }},
        {"CvnSlider two rows", [](const QString &n, int r, QWidget *p) { return new CvnSlider(n, r, true, p); }},
        {"CvnToggleSwitch", [](const QString &n, int r, QWidget *p) { return new CvnToggleSwitch(n, r, p); }},
        {"CvnMomentaryToggleSwitch",
         [](const QString &n, int r, QWidget *p) { return new CvnMomentaryToggleSwitch(n, r, p); }},
        {"CvnKnob", [](const QString &n, int r, QWidget *p) { return new CvnKnob(n, r, p); }},
        {"CvnRotaryKnob", [](const QString &n, int r, QWidget *p) { return new CvnRotaryKnob(n, r, p); }},
        {"CvnButtonLegend", [](const QString &n, int r, QWidget *p) { return new CvnButtonLegend(n, r, p); }},
        {"CvnFileChooser", [](const QString &n, int r, QWidget *p) { return new CvnFileChooser(n, r, p); }},
        {"CvnAudioFileChooser",
         [](const QString &n, int r, QWidget *p) { return new CvnAudioFileChooser(n, r, p); }},
    };
}

// The items of the graphic controls and the legend have no Qt parent: a test that makes such a
// control and never adds its items to a scene deletes them itself.
inline void deleteParentlessItems(CvnWidget *control)
{
    // A rotary knob is also a CvnGraphicsPixMapWidget, so it passes this test and the next one,
    // and both its items go. An else between them would leave one behind.
    if (auto *rotary = qobject_cast<CvnRotaryKnob *>(control))
        delete rotary->led();
    if (auto *graphic = qobject_cast<CvnGraphicsPixMapWidget *>(control))
        delete graphic->item.data();
    if (auto *legend = qobject_cast<CvnButtonLegend *>(control))
        delete legend->textItem;
}
