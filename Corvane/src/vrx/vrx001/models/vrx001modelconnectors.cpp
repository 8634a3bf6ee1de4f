// The rear-connector pins of the receivers behind buttons 8 to 11 and the spare pin; every other
// pin and every interconnect box is the VA39-002's.
#include "vrx001model.h"

namespace {

// Connector sheets that carry the receiver pins (P1 and J1).
enum Vrx001Connector { Vrx001SheetP1 = 0, Vrx001SheetJ1 = 3 };

// High-side pins and the buttons whose receivers they carry; the low side is 19 pins on.
const struct
{
    int pin;
    int legend;
} Vrx001ReceiverPins[] = {{8, 8}, {10, 9}, {11, 10}, {12, 11}};
const int Vrx001LowSideOffset = 19;
const int Vrx001SparePin = 19;

} // namespace

QString Vrx001Model::connectorText(const int &connector, const int &pin) const
{
    if (connector == Vrx001SheetP1 || connector == Vrx001SheetJ1) {
        if (pin == Vrx001SparePin)
            return QStringLiteral("SPARE");
        for (const auto &receiver : Vrx001ReceiverPins) {
            if (pin == receiver.pin)
                return editText(receiver.legend) + QStringLiteral(" RX HI");
            if (pin == receiver.pin + Vrx001LowSideOffset)
                return editText(receiver.legend) + QStringLiteral(" RX LO");
        }
    }
    return Va39002Model::connectorText(connector, pin);
}
