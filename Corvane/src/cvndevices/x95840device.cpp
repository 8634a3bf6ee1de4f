#include "x95840device.h"

#include <QTextStream>

namespace {
constexpr int WiperCount = PotentiometerDevice::WiperCount;
constexpr int WritePageSize = 1;
constexpr FixedLayoutDevice::Layout ChipLayout = {Device::TypeX95840, WiperCount,
                                                  {1, WiperCount, 0},
                                                  {WiperCount, WritePageSize, WritePageSize}};
constexpr PotentiometerDevice::WiperTexts ChipTexts = {"  0%1   : ", "IVR%1", "0%1", "IVR%1"};
} // namespace

X95840Device::X95840Device(int busNumber, int busAddress, const QString &name, QObject *parent)
    : PotentiometerDevice(busNumber, busAddress, name, ChipLayout, ChipTexts, parent)
{
}

void X95840Device::outputTail(QTextStream &stream, const QByteArray &)
{
    stream << "  04-07: XX Not Used\n";
}
