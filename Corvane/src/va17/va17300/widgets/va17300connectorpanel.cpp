/*
 * Arranges controls that already exist, looked up by model row, into the trigger box, and then
 * stacks the page's boxes with fixed stretch factors. Once the page is laid out, the level slider
 * of each of the three messages gets its own context menu slot, and the three slots lead to one
 * shared routine. That routine converts between the level held by the model and the frequency
 * shown to the user, and writes the answer through the product widgets and not into the slider.
 */
#include "va17300connectorpanel.h"

#include "cvnproductwidgets.h"
#include "cvnslider.h"
#include "scrollablegroupbox.h"
#include "va17300model.h"

#include <QHBoxLayout>
#include <QInputDialog>
#include <QVBoxLayout>

#include <array>

namespace {

// The two rows of each line of the trigger box, message by message.
constexpr std::array<std::array<int, 2>, 12> va17300TriggerLines{{
    {38, 47}, {41, 44}, {15, 50}, {16, 51},
    {39, 48}, {42, 45}, {17, 52}, {18, 53},
    {40, 49}, {43, 46}, {19, 54}, {20, 55},
}};
// Message 2's lines take the other shade.
constexpr std::size_t va17300FirstShadedLine = 4;
constexpr std::size_t va17300LinesPerMessage = 4;

// The stretches share spare room 1:3:1:2 between the contacts, triggers, playback and the blank
// end of the page.
constexpr int va17300J1ContactsStretch = 1;
constexpr int va17300TriggerStretch = 3;
constexpr int va17300PlaybackStretch = 1;
constexpr int va17300PageStretch = 2;

// A tachometer level is the frequency less 2 Hz; the dialog keeps the preset within 16 bits,
// from the model's least level on.
constexpr int va17300PanelFrequencyOffset = 2;
// The greatest level this lets through is 32000 - 2 = 31998, below the signed 16-bit limit of
// 32767.
constexpr int va17300MostFrequency = 32000;

} // namespace

void Va17300ConnectorPanel::init()
{
    for (std::size_t line = 0; line < va17300TriggerLines.size(); ++line) {
        QHBoxLayout *layout = hboxFactory();
        const bool shaded = line >= va17300FirstShadedLine && line < va17300FirstShadedLine + va17300LinesPerMessage;
        for (const int row : va17300TriggerLines[line]) {
            CvnWidget *control = widget(row);
            // A row without a control is skipped, and its partner then has the line to itself.
            if (!control)
                continue;
            if (shaded)
                control->setEvenrow(false);
            layout->addWidget(control);
        }
        triggerLayout->addLayout(layout);
    }
    if (CvnWidget *priority = widget(Va17300Model::TriggerPriorityRow)) {
        priority->setEvenrow(false);
        triggerLayout->addWidget(priority);
    }
    mainLayout->addWidget(j1ContactsBox, va17300J1ContactsStretch);
    mainLayout->addWidget(triggerBox, va17300TriggerStretch);
    mainLayout->addWidget(playbackBox, va17300PlaybackStretch);
    mainLayout->addStretch(va17300PageStretch);
    // Goes past the direct base's init on purpose, since the layout above replaces the one made
    // there.
    SectionPanel::init();

    const std::array<void (Va17300ConnectorPanel::*)(), 3> handlers{&Va17300ConnectorPanel::enterSensor1TachValue,
                                                                 &Va17300ConnectorPanel::enterSensor2TachValue,
                                                                 &Va17300ConnectorPanel::enterSensor3TachValue};
    for (std::size_t message = 0; message < handlers.size(); ++message) {
        CvnWidget *slider = widget(Va17300Model::FirstAnalogTriggerValueRow + int(message));
        if (!slider)
            continue;
        // Qt emits customContextMenuRequested only under this policy.
        slider->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(slider, &QWidget::customContextMenuRequested, this, handlers[message]);
    }
}

void Va17300ConnectorPanel::enterSensorTachValue(const int &message)
{
    // Messages count from 1 here, so message 3 lands on the first level row plus 2.
    const int row = Va17300Model::FirstAnalogTriggerValueRow + message - 1;
    const auto *va17Model = qobject_cast<const Va17300Model *>(model());
    auto *slider = qobject_cast<CvnSlider *>(widget(row));
    if (!va17Model || !slider || va17Model->triggerType(row) != Va17300Model::TachometerSensor)
        return;
    bool accepted = false;
    // A level of 98 is offered as 100 Hz, and an answer of 150 is stored as 148. The lower bound
    // gets the same offset, so the least level can still be entered.
    const int frequency =
        QInputDialog::getInt(this, tr("Enter Frequency"), tr("Hz:"), slider->position() + va17300PanelFrequencyOffset,
                             va17Model->tachometerLeastValue() + va17300PanelFrequencyOffset, va17300MostFrequency,
                             1, &accepted);
    if (accepted && productWidgets)
        productWidgets->setModelData(row, frequency - va17300PanelFrequencyOffset);
}

void Va17300ConnectorPanel::enterSensor1TachValue()
{
    enterSensorTachValue(1);
}

void Va17300ConnectorPanel::enterSensor2TachValue()
{
    enterSensorTachValue(2);
}

void Va17300ConnectorPanel::enterSensor3TachValue()
{
    enterSensorTachValue(3);
}
