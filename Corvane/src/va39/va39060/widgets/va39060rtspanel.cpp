/*
 * Tells the base radio panel which model rows hold transceivers, and gives an empty list if the
 * model is not a Va39060Model.
 */
#include "va39060rtspanel.h"

#include "va39060model.h"

Va39060RtsPanel::Va39060RtsPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : RtsPanel(productWidgets, parent)
{
}

Va39060RtsPanel::~Va39060RtsPanel() = default;

QList<int> Va39060RtsPanel::transceiverRows() const
{
    const auto *va39Model = qobject_cast<const Va39060Model *>(model());
    return va39Model ? va39Model->radioRows(Va39060Model::TransceiverRadios) : QList<int>();
}
