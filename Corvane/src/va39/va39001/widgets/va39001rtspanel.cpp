/*
 * Answers the base radio page's requests for row groups from the VA39-001 model. The model is
 * looked up at every call, so no row list is stored here that could go stale.
 */
#include "va39001rtspanel.h"

#include "va39001model.h"

namespace
{

// Null when the panel has no model or one of another class; a model derived from Va39001Model
// passes the cast.
const Va39001Model *va39Model(const SectionPanel *panel)
{
    return qobject_cast<const Va39001Model *>(panel->model());
}

} // namespace

Va39001RtsPanel::Va39001RtsPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : RtsPanel(productWidgets, parent)
{
}

Va39001RtsPanel::~Va39001RtsPanel() = default;

// A panel over another model has no VA39 row groups: it lists nothing rather than crash.
QList<int> Va39001RtsPanel::transceiverRows() const
{
    const Va39001Model *model = va39Model(this);
    return model ? model->transceiverRows() : QList<int>();
}

QList<int> Va39001RtsPanel::receiverRows() const
{
    const Va39001Model *model = va39Model(this);
    return model ? model->receiverRows() : QList<int>();
}

QList<int> Va39001RtsPanel::paRows() const
{
    const Va39001Model *model = va39Model(this);
    return model ? model->paRows() : QList<int>();
}

QList<int> Va39001RtsPanel::cvrRows() const
{
    const Va39001Model *model = va39Model(this);
    return model ? model->cvrRows() : QList<int>();
}
