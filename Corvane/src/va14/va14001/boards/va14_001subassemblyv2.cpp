#include "va14_001subassemblyv2.h"

#include "sc18im700.h"

namespace {

// Expander pins 0 to 8.
const char *const va14RevEPinLabels[] = {"EAN", "P2_0", "P2_4", "MIC BIAS ENABLE", "SIDETONE ENABLE",
                                         "MUSIC INPUT SELECT", "PAIRING SELECT", "BUS SELECT", "CONFIG RESET"};
// Potentiometer wipers 0 to 3.
const char *const va14RevEWiperLabels[] = {"RECEIVE AND MUSIC LEFT OUTPUT LEVEL",
                                           "MIC INPUT LEVEL or MUSIC LEFT INPUT LEVEL",
                                           "MUSIC RIGHT OUTPUT LEVEL", "MUSIC RIGHT INPUT LEVEL"};

template<std::size_t N>
QString va14RevELabel(const char *const (&labels)[N], int index)
{
    return index >= 0 && index < int(N) ? QString::fromLatin1(labels[index]) : QString();
}

} // namespace

Va14_001Subassemblyv2::Va14_001Subassemblyv2(QObject *parent)
    : Subassembly(parent)
{
    setBusController(new SC18IM700(QStringLiteral("U16")));
    addDevice(Device::TypeDS4520, 0, 0xA0, QStringLiteral("U15"));
    addDevice(Device::TypeX95840, 0, 0xA2, QStringLiteral("U11:5"));
}

QString Va14_001Subassemblyv2::name() const
{
    return QStringLiteral("VA14-001 Bluetooth Transceiver Rev E");
}

QString Va14_001Subassemblyv2::schematicLabel(int, int busAddress, int index, Corvane::FieldTypes) const
{
    if (busAddress == 0xA0)
        return va14RevELabel(va14RevEPinLabels, index);
    if (busAddress == 0xA2)
        return va14RevELabel(va14RevEWiperLabels, index);
    return QString();
}
