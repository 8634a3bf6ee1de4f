/*
 * Adds one radio-button control to the VA39-001 set once the base constructor has run.
 */
#include "va39002widgets.h"

#include "va39002model.h"

Va39002Widgets::Va39002Widgets(CvnModel *model, QObject *parent)
    : Va39001Widgets(model, parent)
{
    createWidget(RadioButtonWidget, Va39002Model::J1Pin20Row, QStringLiteral("j1Pin20Button"), nullptr);
}

Va39002Widgets::~Va39002Widgets() = default;
