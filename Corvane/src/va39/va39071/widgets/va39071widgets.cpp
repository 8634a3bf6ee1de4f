/*
 * Hands the model and parent to the VA39-090 widgets and adds nothing.
 */
#include "va39071widgets.h"

Va39071Widgets::Va39071Widgets(CvnModel *model, QObject *parent)
    : Va39090Widgets(model, parent)
{
}

Va39071Widgets::~Va39071Widgets() = default;
