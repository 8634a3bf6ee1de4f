/*
 * Passes construction straight to the VA39-090 ICS page and adds no behaviour.
 */
#include "va39071icspanel.h"

Va39071IcsPanel::Va39071IcsPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Va39090IcsPanel(productWidgets, parent)
{
}

Va39071IcsPanel::~Va39071IcsPanel() = default;
