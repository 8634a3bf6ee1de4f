/*
 * Passes this board's designators and wiper labels to the shared adapter board class; the labels
 * stand in register order, 0 to 3.
 */
#include "va20_001subassembly.h"

namespace {

const WirelessAdapterSubassembly::Parts va20_001Parts{
    "VA20-001 Schematic Rev E", "U14", "U12", "U13:5",
    {{{WirelessAdapterSubassembly::PotentiometerAddress,
       {"PHN + ATTENUATE", "PHN - ATTENUATE", "MIC + ATTENUATE", "MIC - ATTENUATE"}}}}};

} // namespace

Va20_001Subassembly::Va20_001Subassembly(QObject *parent)
    : WirelessAdapterSubassembly(va20_001Parts, parent)
{
}
