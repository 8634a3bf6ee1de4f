/*
 * Lays out the settings page as three boxes, for the headset, the microphone level and the phones
 * level. The controls are not made here: widget() fetches them by row, so the product's widgets
 * must exist first. The minus legs get no box, as the model sets them from the plus legs.
 */
#include "va19001headsetpanel.h"

#include "va19001model.h"
#include "va19001widgets.h"
#include "wirelessadapterpanels.h"

#include <QVBoxLayout>

Va19001HeadsetPanel::Va19001HeadsetPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SectionPanel(productWidgets, QStringLiteral("headsetpanel"), parent)
{
    setTitle(QStringLiteral("Headset Settings"));
    group = QStringLiteral("Headset");
    setIconName(QStringLiteral(":images/headset"));
    // The rating label is a member, not a control with a row, so the concrete type is needed. If
    // the cast gives null, the phones box is built without a label.
    auto *adapterWidgets = qobject_cast<Va19001Widgets *>(productWidgets);
    WirelessAdapterPanels::addBox(this, QStringLiteral("Headset Assignment"), QStringLiteral("headsetassignmentGroupBox"),
                                  nullptr, widget(Va19001Model::EquipmentRow));
    WirelessAdapterPanels::addBox(this, QStringLiteral("Microphone Input Level"), QStringLiteral("gbmic"), nullptr,
                                  widget(Va19001Model::MicLevelRow));
    WirelessAdapterPanels::addBox(this, QStringLiteral("Phones Output Level"), QStringLiteral("gbphones"),
                                  adapterWidgets ? adapterWidgets->ratedLevelLabel.data() : nullptr,
                                  widget(Va19001Model::PhonesLevelRow));
    mainLayout->addStretch();
}

Va19001HeadsetPanel::~Va19001HeadsetPanel() = default;
