#include "v516c001rtspanel.h"

#include "v516c001model.h"

namespace
{

// A panel over another model has no V516C-001 row groups: it lists nothing rather than crash.
QList<int> v516RadioRows(const SectionPanel *panel, V516C001Model::RadioTypeFlag type)
{
    const auto *model = qobject_cast<const V516C001Model *>(panel->model());
    return model ? model->radioRows(V516C001Model::RadioType(type)) : QList<int>();
}

} // namespace

V516C001RtsPanel::V516C001RtsPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : RtsPanel(productWidgets, parent)
{
}

V516C001RtsPanel::~V516C001RtsPanel() = default;

QList<int> V516C001RtsPanel::transceiverRows() const
{
    return v516RadioRows(this, V516C001Model::Transceivers);
}

QList<int> V516C001RtsPanel::receiverRows() const
{
    return v516RadioRows(this, V516C001Model::Receivers);
}

QList<int> V516C001RtsPanel::cvrRows() const
{
    return v516RadioRows(this, V516C001Model::Recorder);
}
