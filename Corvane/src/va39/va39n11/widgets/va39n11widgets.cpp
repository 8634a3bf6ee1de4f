/*
 * Adds no behaviour of its own and forwards construction to Va39001Widgets.
 */
#include "va39n11widgets.h"

Va39N11Widgets::Va39N11Widgets(CvnModel *model, QObject *parent)
    : Va39001Widgets(model, parent)
{
}

Va39N11Widgets::~Va39N11Widgets() = default;
