/*
 * Translates relay and output rows into the two control bytes of the receive board's expander and
 * packs them into a pulse description. drivenPins gives the bytes for the pulse, releasedPins
 * derives the resting bytes from them, and pulse combines both.
 */
#include "va38latchingrelays.h"

#include "cvnmodel.h"

namespace {

// The receive board's expander that drives the relay coils, on bus 0, and its first I/O control
// register.
constexpr quint8 Va38RelayExpander = 0xA0;
constexpr quint8 Va38RelayControlRegister = 0xF2;
// Pins 0, 3 and 4 are plain outputs and keep their level; the coil pins are released.
constexpr quint8 Va38PlainOutputPins = 0x19;

// A null model reads as 0 for each row.
int va38RelayRowValue(const CvnModel *model, int row)
{
    return model ? model->data(model->index(row, CvnModel::CurrentValueColumn), Qt::EditRole).toInt() : 0;
}

} // namespace

Va38LatchingRelays::Va38LatchingRelays(CvnProduct *product, std::function<void()> run)
    : IdleLinkRequest(product, std::move(run))
{
}

Va38LatchingRelays::~Va38LatchingRelays() = default;

// Pins 0 to 7 fill the first byte and pin 8 is bit 0 of the second. One coil of each pair is
// chosen, never both. With all rows at 0 the result is 0x01 + 0x04 + 0x40 = 0x45, then 0x01 for
// the right OFF coil.
QByteArray Va38LatchingRelays::drivenPins(const CvnModel *model, const Rows &rows)
{
    const int routing = va38RelayRowValue(model, rows.directRouting);
    const int leftCvr = va38RelayRowValue(model, rows.leftCvr);
    const int rightCvr = va38RelayRowValue(model, rows.rightCvr);
    quint8 pins = 0;
    // This pin works the other way round: it is set while muting is off.
    if (va38RelayRowValue(model, rows.muteRx) == 0)
        pins |= 0x01;
    pins |= routing == 1 ? 0x02 : 0x04;
    if (va38RelayRowValue(model, rows.normalCrossover) == 1)
        pins |= 0x08;
    if (va38RelayRowValue(model, rows.composite) == 1)
        pins |= 0x10;
    pins |= leftCvr == 1 ? 0x20 : 0x40;
    if (rightCvr == 1)
        pins |= 0x80;
    QByteArray bytes;
    bytes.append(char(pins)).append(char(rightCvr == 1 ? 0x00 : 0x01));
    return bytes;
}

// Keeps the plain outputs and drops the coils: 0x4D becomes 0x09. The second byte holds a coil pin
// alone, so it is 0. Empty input gives two zero bytes.
QByteArray Va38LatchingRelays::releasedPins(const QByteArray &driven)
{
    QByteArray bytes;
    bytes.append(char((driven.isEmpty() ? 0 : quint8(driven.at(0))) & Va38PlainOutputPins)).append(char(0x00));
    return bytes;
}

LatchingRelayPulse Va38LatchingRelays::pulse(const QByteArray &driven, const int &pulseMs)
{
    LatchingRelayPulse pulse;
    pulse.bus = 0;
    pulse.expander = Va38RelayExpander;
    pulse.controlRegister = Va38RelayControlRegister;
    pulse.driven = driven;
    pulse.released = releasedPins(driven);
    // ON and OFF coil pins of each relay.
    pulse.relays = {{QStringLiteral("EMER DIRECT XOVER"), 1, 2},
                    {QStringLiteral("LEFT CVR"), 5, 6},
                    {QStringLiteral("RIGHT CVR"), 7, 8}};
    pulse.pulseMs = pulseMs;
    pulse.energizing = QStringLiteral("Energizing DEVICE A0 Latching Relay...");
    pulse.deEnergizing = QStringLiteral("De-Energizing DEVICE A0 Latching Relay...");
    return pulse;
}
