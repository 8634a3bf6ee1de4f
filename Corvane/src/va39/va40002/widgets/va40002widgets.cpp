/*
 * Adds a radio button control for the pilot's emergency selection row to the inherited VA39-002
 * controls.
 */
#include "va40002widgets.h"

#include "va40002model.h"

Va40002Widgets::Va40002Widgets(CvnModel *model, QObject *parent) : Va39002Widgets(model, parent)
{
    createWidget(RadioButtonWidget, Va40002Model::PilotEmergSelectionRow,
                 QStringLiteral("Va40002pilotEmergSelection"), nullptr);
}

Va40002Widgets::~Va40002Widgets() = default;
