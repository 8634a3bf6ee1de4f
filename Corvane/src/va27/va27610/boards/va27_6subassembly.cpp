#include "va27_6subassembly.h"

namespace {

constexpr int Va27ExpanderAddress = 0xA0;
constexpr int Va27PotentiometerAddress = 0xA2;
constexpr int Va27MusicSelectPin = 5;
constexpr int Va27MicInputWiper = 1;
constexpr int Va27MusicRightInputWiper = 3;

} // namespace

Va27_6Subassembly::Va27_6Subassembly(QObject *parent)
    : Va14_001Subassemblyv2(parent)
{
}

QString Va27_6Subassembly::name() const
{
    return QStringLiteral("VA27-6 Dual USB-C and Bluetooth Subassembly Rev A");
}

QString Va27_6Subassembly::schematicLabel(int busNumber, int busAddress, int index, Corvane::FieldTypes type) const
{
    if (busAddress == Va27ExpanderAddress && index == Va27MusicSelectPin)
        return QStringLiteral("N/C");
    if (busAddress == Va27PotentiometerAddress && index == Va27MicInputWiper)
        return QStringLiteral("MIC INPUT LEVEL");
    if (busAddress == Va27PotentiometerAddress && index == Va27MusicRightInputWiper)
        return QStringLiteral("Unused");
    return Va14_001Subassemblyv2::schematicLabel(busNumber, busAddress, index, type);
}
