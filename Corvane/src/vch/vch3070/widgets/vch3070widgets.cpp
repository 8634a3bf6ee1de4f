/*
 * Adds one knob widget per receive volume row, numbered from the first of them, so the third row
 * gives "rxvolumeKnob2".
 */
#include "vch3070widgets.h"

#include "vch3070model.h"

Vch3070Widgets::Vch3070Widgets(CvnModel *model, QObject *parent) : Vch3001Widgets(model, parent)
{
    for (int row = Vch3070Model::FirstRxVolumeRow; row <= Vch3070Model::LastRxVolumeRow; ++row)
        createWidget(KnobWidget, row, QStringLiteral("rxvolumeKnob%1").arg(row - Vch3070Model::FirstRxVolumeRow),
                     nullptr);
}

Vch3070Widgets::~Vch3070Widgets() = default;
