/*
 * Tells the base panel which rows to list by passing on the model's own groups. Each call casts
 * the panel's model anew and keeps no copy, so the answer follows the model the panel has at that
 * moment.
 */
#include "va38001rtspanel.h"

#include "va38001model.h"

namespace
{

const Va38001Model *va38001RtsModel(const SectionPanel *panel)
{
    // Null both for a missing model and for one of another class; a derived model passes.
    return qobject_cast<const Va38001Model *>(panel->model());
}

} // namespace

Va38001RtsPanel::Va38001RtsPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : RtsPanel(productWidgets, parent)
{
    setObjectName(QStringLiteral("Va38001RtsPanel"));
}

Va38001RtsPanel::~Va38001RtsPanel() = default;

// A panel over another model has no VA38 row groups: it lists nothing rather than crash.
QList<int> Va38001RtsPanel::transceiverRows() const
{
    const Va38001Model *model = va38001RtsModel(this);
    return model ? model->transceiverRows() : QList<int>();
}

QList<int> Va38001RtsPanel::receiverRows() const
{
    const Va38001Model *model = va38001RtsModel(this);
    return model ? model->receiverRows() : QList<int>();
}

QList<int> Va38001RtsPanel::cvrRows() const
{
    const Va38001Model *model = va38001RtsModel(this);
    return model ? model->cvrRows() : QList<int>();
}
