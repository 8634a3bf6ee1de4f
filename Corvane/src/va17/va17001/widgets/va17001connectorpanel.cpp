/*
 * Builds the page from row-bound controls looked up by model row. The constructor fills the J1 and
 * playback layouts and wraps all three layouts in boxes, but leaves the trigger layout empty.
 * init() fills that one, so rows a derived panel adds beforehand stay above the triggers, and then
 * places the boxes and runs the base init.
 */
#include "va17001connectorpanel.h"

#include "cvnwidget.h"
#include "scrollablegroupbox.h"
#include "va17001model.h"

#include <QVBoxLayout>

namespace {

constexpr int va17001ConnectorFirstPlaybackRow = 21;

// The rows from first on, count of them, into the layout; every second one shaded.
void va17001AddAlternating(const SectionPanel *panel, QVBoxLayout *layout, int first, int count)
{
    for (int i = 0; i < count; ++i) {
        CvnWidget *control = panel->widget(first + i);
        // A row without a control is skipped but still counts for the shading: if i = 1 is
        // missing, its neighbours 0 and 2 are both shaded.
        if (!control)
            continue;
        control->setEvenrow(i % 2 == 0);
        layout->addWidget(control);
    }
}

// Gives 0 when the model is not a Va17001Model, which leaves the page without trigger and playback
// rows.
int va17001PanelMessageCount(const SectionPanel *panel)
{
    const auto *model = qobject_cast<const Va17001Model *>(panel->model());
    return model ? model->messageCount() : 0;
}

} // namespace

Va17001ConnectorPanel::Va17001ConnectorPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SectionPanel(productWidgets, QStringLiteral("va17connectorpanel"), parent)
{
    setTitle(QStringLiteral("Configurable Pins Function Select"));
    group = QStringLiteral("Connector");
    setIconName(QStringLiteral(":icons/connectors"));

    j1ContactsLayout = vboxFactory();
    va17001AddAlternating(this, j1ContactsLayout, Va17001Model::J1Pin10Row, 2);
    triggerLayout = vboxFactory();
    playbackLayout = vboxFactory();
    va17001AddAlternating(this, playbackLayout, va17001ConnectorFirstPlaybackRow, va17001PanelMessageCount(this));

    j1ContactsBox = new ScrollableGroupBox(this, QStringLiteral("J1 Contacts Selection"), j1ContactsLayout, QString());
    triggerBox = new ScrollableGroupBox(this, QStringLiteral("Message Trigger Activation Type"), triggerLayout,
                                        QString());
    playbackBox = new ScrollableGroupBox(this, QStringLiteral("Message Playback Type"), playbackLayout, QString());
}

void Va17001ConnectorPanel::init()
{
    // Each message has two trigger rows, so three messages would take six rows from
    // FirstTriggerRow on.
    va17001AddAlternating(this, triggerLayout, Va17001Model::FirstTriggerRow, 2 * va17001PanelMessageCount(this));
    if (CvnWidget *priority = widget(Va17001Model::TriggerPriorityRow))
        triggerLayout->addWidget(priority);
    mainLayout->addWidget(j1ContactsBox);
    mainLayout->addWidget(triggerBox);
    mainLayout->addWidget(playbackBox);
    mainLayout->addStretch(1);
    SectionPanel::init();
}
