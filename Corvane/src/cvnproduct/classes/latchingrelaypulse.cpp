#include "latchingrelaypulse.h"

#include <QStringList>

namespace {

constexpr int RelayPinsPerByte = 8;

} // namespace

bool LatchingRelayPulse::pinHigh(const QByteArray &bytes, int pin)
{
    if (pin < 0 || pin / RelayPinsPerByte >= bytes.size())
        return false;
    return (quint8(bytes.at(pin / RelayPinsPerByte)) >> (pin % RelayPinsPerByte)) & 1;
}

QMap<QString, bool> LatchingRelayPulse::states() const
{
    QMap<QString, bool> states;
    for (const LatchingRelay &relay : relays) {
        if (pinHigh(driven, relay.setPin))
            states.insert(relay.name, true);
        else if (pinHigh(driven, relay.resetPin))
            states.insert(relay.name, false);
    }
    return states;
}

QStringList LatchingRelayPulse::missed(const QByteArray &written, const QByteArray &held) const
{
    QStringList names;
    if (held.size() == written.size()) {
        for (const LatchingRelay &relay : relays) {
            for (const int pin : {relay.setPin, relay.resetPin}) {
                if (pin >= 0 && pinHigh(written, pin) != pinHigh(held, pin) && !names.contains(relay.name))
                    names << relay.name;
            }
        }
    }
    if (names.isEmpty()) {
        for (const LatchingRelay &relay : relays)
            names << relay.name;
    }
    return names;
}

QStringList LatchingRelayPulse::strayCoils(const QByteArray &held) const
{
    QStringList names;
    for (const LatchingRelay &relay : relays) {
        for (const int pin : {relay.setPin, relay.resetPin}) {
            // A coil the drive holds moves its relay only the way meant.
            if (pinHigh(held, pin) && !pinHigh(released, pin) && !pinHigh(driven, pin) && !names.contains(relay.name))
                names << relay.name;
        }
    }
    return names;
}
