/*
 * Adds nothing to the base: the controls are those Va14001Widgetsv2 makes.
 */
#include "va27610widgets.h"

Va27610Widgets::Va27610Widgets(CvnModel *model, QObject *parent)
    : Va14001Widgetsv2(model, parent)
{
}

Va27610Widgets::~Va27610Widgets() = default;
