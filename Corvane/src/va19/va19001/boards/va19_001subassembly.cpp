/*
 * Supplies the names, chip references and wiper labels of one board; the static table outlives the
 * board that refers to it.
 */
#include "va19_001subassembly.h"

namespace {

const WirelessAdapterSubassembly::Parts va19_001Parts{
    "VA19-001 Schematic Rev E", "U17", "U15", "U9:5",
    {{{WirelessAdapterSubassembly::PotentiometerAddress,
       {"MIC + ATTENUATE", "MIC - ATTENUATE", "PHN + ATTENUATE", "PHN - ATTENUATE"}}}}};

} // namespace

Va19_001Subassembly::Va19_001Subassembly(QObject *parent)
    : WirelessAdapterSubassembly(va19_001Parts, parent)
{
}
