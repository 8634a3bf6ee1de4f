/*
 * Passes model and parent on, adding no controls of its own.
 */
#include "va18002widgets.h"

Va18002Widgets::Va18002Widgets(CvnModel *model, QObject *parent)
    : Va15001Widgets(model, parent)
{
}

Va18002Widgets::~Va18002Widgets() = default;
