/*
 * Answers the base messages page's queries from the model: which rows hold the audio files and
 * phones levels, and which wave objects belong to them. Each query casts the panel's model anew
 * and returns an empty list if it is not a Va17001Model.
 */
#include "va17001messagespanel.h"

#include "va17001model.h"

namespace {

const Va17001Model *va17001MessagesModel(const SectionPanel *panel)
{
    return qobject_cast<const Va17001Model *>(panel->model());
}

} // namespace

Va17001MessagesPanel::Va17001MessagesPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : MessagesPanel(productWidgets, parent)
{
}

QList<int> Va17001MessagesPanel::audioFileRows() const
{
    const Va17001Model *model = va17001MessagesModel(this);
    return model ? model->audioFileRows() : QList<int>();
}

QList<int> Va17001MessagesPanel::phones1MessageLevelRows() const
{
    const Va17001Model *model = va17001MessagesModel(this);
    return model ? model->phones1MessageLevelRows() : QList<int>();
}

QList<int> Va17001MessagesPanel::phones2MessageLevelRows() const
{
    const Va17001Model *model = va17001MessagesModel(this);
    return model ? model->phones2MessageLevelRows() : QList<int>();
}

// Hands out the model's own wave pointers; no new objects are made.
QList<CvnWav *> Va17001MessagesPanel::waveObjects() const
{
    const Va17001Model *model = va17001MessagesModel(this);
    return model ? model->messageWaves : QList<CvnWav *>();
}

QString Va17001MessagesPanel::pinConfigPanelDescription() const
{
    return QStringLiteral("Connector Pin Configuration");
}

QString Va17001MessagesPanel::pinConfigPanelName() const
{
    // Must equal the object name Va17001ConnectorPanel gives its base class, or the link finds no
    // page.
    return QStringLiteral("va17connectorpanel");
}

void Va17001MessagesPanel::uploadButtonClicked(const int &)
{
}

void Va17001MessagesPanel::downloadButtonClicked(const int &)
{
}
