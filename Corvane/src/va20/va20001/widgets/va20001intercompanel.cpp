/*
 * Lays out the intercom page as three boxes: the assigned audio system, the phones level and the
 * microphone level. The controls are not made here: widget() fetches each by its model row, the
 * same rows under which Va20001Widgets creates them, so a row changed in one place must change in
 * the other.
 */
#include "va20001intercompanel.h"

#include "va20001model.h"
#include "wirelessadapterpanels.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

QLabel *va20001RatedLabel(const QString &text)
{
    // Made without a parent; the constructor passes it straight to addBox. Both labels get the
    // same object name, so a search by that name cannot tell them apart.
    auto *label = new QLabel(text);
    label->setObjectName(QStringLiteral("ratedlevelLabel"));
    return label;
}

} // namespace

Va20001IntercomPanel::Va20001IntercomPanel(CvnProductWidgets *productWidgets, QWidget *parent)
    : SectionPanel(productWidgets, QStringLiteral("intercompanel"), parent)
{
    setTitle(QStringLiteral("Intercom Settings"));
    group = QStringLiteral("Intercom");
    setIconName(QStringLiteral(":images/headset"));
    WirelessAdapterPanels::addBox(this, QStringLiteral("Intercom Assignment"), QStringLiteral("gbIntercom"), nullptr,
                                  widget(Va20001Model::EquipmentRow));
    WirelessAdapterPanels::addBox(this, QStringLiteral("Phones Input Level"), QStringLiteral("gbphones"),
                                  va20001RatedLabel(QStringLiteral("Rated Load Impedance = 600 Ohms")),
                                  widget(Va20001Model::PhonesLevelRow));
    WirelessAdapterPanels::addBox(this, QStringLiteral("Microphone Output Level"), QStringLiteral("gbmic"),
                                  va20001RatedLabel(QStringLiteral("Rated Load Impedance = 150 Ohms AC / 470 Ohms DC")),
                                  widget(Va20001Model::MicLevelRow));
    // Added last, so spare height goes below the boxes.
    mainLayout->addStretch();
}

Va20001IntercomPanel::~Va20001IntercomPanel() = default;
