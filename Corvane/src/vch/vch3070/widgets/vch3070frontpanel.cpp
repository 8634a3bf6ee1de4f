/*
 * Adds the receive volume knobs to the VCH3-001 front panel and swaps in the taller face. The
 * constructor only records the picture and the knob places; init lets the base set itself up, then
 * shifts the picture and places the knobs. Comparison and printout take the base's part first and
 * then the same row range.
 */
#include "vch3070frontpanel.h"

#include "graphicsscene.h"
#include "vch3070model.h"

#include <QGraphicsPixmapItem>

namespace {

const QString Vch3070VirtualPanelPicture = QStringLiteral(":/images/VCH3-070 Virtual Panel");
// The VRX-001 plug-in's knob.
const QString Vch3070KnobPicture = QStringLiteral("volknob");

} // namespace

Vch3070FrontPanel::Vch3070FrontPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : Vch3001FrontPanel(productWidgets, parent)
{
    backgroundPixmap = Vch3070VirtualPanelPicture;
    // The places step by KnobPitch from the first row: it gets x = 110, the third row 110 + 96 * 2
    // = 302, all at the same height.
    for (int row = Vch3070Model::FirstRxVolumeRow; row <= Vch3070Model::LastRxVolumeRow; ++row)
        positions[row] = QPoint(KnobFirstX + KnobPitch * (row - Vch3070Model::FirstRxVolumeRow), KnobY);
}

Vch3070FrontPanel::~Vch3070FrontPanel() = default;

void Vch3070FrontPanel::init()
{
    Vch3001FrontPanel::init();
    // Scene y grows downwards, so the negative offset lifts the picture and the knob row falls on
    // its added upper part.
    if (backgroundItem)
        backgroundItem->setOffset(0, FaceOffsetY);
    for (int row = Vch3070Model::FirstRxVolumeRow; row <= Vch3070Model::LastRxVolumeRow; ++row)
        placeKnob(row, Vch3070KnobPicture, positions.value(row), KnobWidth);
}

bool Vch3070FrontPanel::cmp(const SectionPanel *other) const
{
    if (!Vch3001FrontPanel::cmp(other))
        return false;
    // With no panel to compare against, the base's answer stands.
    return !other || sameRows(other, Vch3070Model::FirstRxVolumeRow, Vch3070Model::LastRxVolumeRow);
}

void Vch3070FrontPanel::output(QTextStream &stream, const SectionPanel *other) const
{
    Vch3001FrontPanel::output(stream, other);
    outputRowSection(stream, other, QStringLiteral("Receive Volume Knobs"), Vch3070Model::FirstRxVolumeRow,
                     Vch3070Model::LastRxVolumeRow);
}
