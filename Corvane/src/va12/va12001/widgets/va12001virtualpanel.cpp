/*
 * Tells the front panel base which model rows its controls show. Single knobs and switches get
 * fixed numbers, the button legends use the model's constants, and the enable switches and volume
 * knobs that come in groups are looked up in the model through one helper on each call.
 */
#include "va12001virtualpanel.h"

#include "va12001model.h"

namespace {

// The single rows of the panel's controls.
enum Va12001VpRows {
    // These are literals, while Va12001Widgets takes the rows for its single virtual-panel
    // controls from the model's getters, so a change in the row numbering has to be made in both
    // places.
    Va12001VpEmerNormSwitchRow = 50,
    Va12001VpXmitIcsSwitchRow = 51,
    Va12001VpIcsVolumeKnobRow = 66,
    Va12001VpMasterVolumeKnobRow = 67,
    Va12001VpVoxVolumeKnobRow = 68,
    Va12001VpTxRotaryKnobRow = 69
};

// A row list of the product model; none without it.
QList<int> va12001VpRows(const CvnModel *model, QList<int> (Va12001Model::*rows)() const)
{
    // The cast gives null for a null model as well as for a model of another class, so both cases
    // end in the empty list. If the getter is virtual, the call through the member pointer still
    // reaches a derived model's override.
    const auto *va12Model = qobject_cast<const Va12001Model *>(model);
    return va12Model ? (va12Model->*rows)() : QList<int>();
}

} // namespace

Va12001VirtualPanel::Va12001VirtualPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Vrx2004FrontPanel(productWidgets, parent)
{
    backgroundPixmap = QStringLiteral(":/images/Single User Virtual Panel");
}

Va12001VirtualPanel::~Va12001VirtualPanel() = default;

bool Va12001VirtualPanel::isPrintable() const
{
    return false;
}

int Va12001VirtualPanel::firstButtonLegendRow() const
{
    return Va12001Model::FirstVpLegendRow;
}

int Va12001VirtualPanel::lastButtonLegendRow() const
{
    return Va12001Model::LastVpLegendRow;
}

int Va12001VirtualPanel::lockButtonLegendsRow() const
{
    return Va12001Model::VpLockButtonLegendsRow;
}

// The row lists are the model's, asked each time: the variant's model may change them.
QList<int> Va12001VirtualPanel::txEnableSwitchRows() const
{
    return va12001VpRows(model(), &Va12001Model::vpTxEnableSwitchRows);
}

QList<int> Va12001VirtualPanel::rxEnableSwitchRows() const
{
    return va12001VpRows(model(), &Va12001Model::vpRxEnableSwitchRows);
}

QList<int> Va12001VirtualPanel::txVolumeKnobRows() const
{
    return va12001VpRows(model(), &Va12001Model::vpTxVolumeKnobRows);
}

QList<int> Va12001VirtualPanel::rxVolumeKnobRows() const
{
    return va12001VpRows(model(), &Va12001Model::vpRxVolumeKnobRows);
}

int Va12001VirtualPanel::txRotatryKnobRow() const
{
    return Va12001VpTxRotaryKnobRow;
}

int Va12001VirtualPanel::masterRxVolumeKnobRow() const
{
    return Va12001VpMasterVolumeKnobRow;
}

int Va12001VirtualPanel::voxVolumeKnobRow() const
{
    return Va12001VpVoxVolumeKnobRow;
}

int Va12001VirtualPanel::icsVolumeKnobRow() const
{
    return Va12001VpIcsVolumeKnobRow;
}

int Va12001VirtualPanel::emerNormSwitchRow() const
{
    return Va12001VpEmerNormSwitchRow;
}

int Va12001VirtualPanel::xmitIcsSwitchRow() const
{
    return Va12001VpXmitIcsSwitchRow;
}
