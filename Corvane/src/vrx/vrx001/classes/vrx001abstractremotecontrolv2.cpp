/*
 * Swaps the potentiometer access of the engine for X95840 calls while the map, the expanders and
 * the sequences stay those of the base class. The base reaches the set-up, tap count and wiper
 * writers through virtual calls. Only the full read is started here, with its own heading and
 * register read.
 */
#include "vrx001abstractremotecontrolv2.h"

#include "memory.h"

namespace {

// X95840 access control: non-volatile reads and writes on, or the wipers only (VOL).
constexpr unsigned char Vrx001RcV2PotNonVolatile = 0x00;
constexpr unsigned char Vrx001RcV2PotVolatile = 0x80;

} // namespace

QString Vrx001AbstractRemoteControlv2::readAllHeading(const bool &volatileMemory)
{
    return volatileMemory ? QStringLiteral("Reading All values from VOLATILE Memory...")
                          : QStringLiteral("Reading All values from NON-VOLATILE Memory...");
}

// Takes the engine as an argument, so it can also set up a chip for an AbstractRemoteControl that
// is not of this class.
void Vrx001AbstractRemoteControlv2::initializeX95840(AbstractRemoteControl *control, const int &address,
                                                     const bool &eepromWrites)
{
    control->logTrace(QStringLiteral("Initializing Digital Potentiometer Device %1 NON-VOLATILE Read/Writes %2 ...")
                          .arg(Memory::IntToHexString(address),
                               eepromWrites ? QStringLiteral("ENABLED") : QStringLiteral("DISABLED")));
    control->writeX95840Configuration(address, eepromWrites ? Vrx001RcV2PotNonVolatile : Vrx001RcV2PotVolatile);
}

// Overridden because the base version names the ISL22343 read directly and its heading is static,
// so neither would change by itself.
bool Vrx001AbstractRemoteControlv2::readAll(const bool &volatileMemory)
{
    return readAllValues(volatileMemory, readAllHeading(volatileMemory),
                         [this](const int &address) { readX95840(address); });
}

int Vrx001AbstractRemoteControlv2::wiperTaps() const
{
    return X95840Taps;
}

void Vrx001AbstractRemoteControlv2::initializeDigitalPotentiometer(const int &address, const bool &eepromWrites)
{
    initializeX95840(this, address, eepromWrites);
}

// Only the chip's write call differs; the wiper table is shared, so code 2 is on register 1 here
// as well.
void Vrx001AbstractRemoteControlv2::writeDevice3(const Values &value)
{
    writeWiper(Potentiometer3, value, &AbstractRemoteControl::writeX95840);
}

void Vrx001AbstractRemoteControlv2::writeDevice4(const Values &value)
{
    writeWiper(Potentiometer4, value, &AbstractRemoteControl::writeX95840);
}

void Vrx001AbstractRemoteControlv2::writeDevice5(const Values &value)
{
    writeWiper(Potentiometer5, value, &AbstractRemoteControl::writeX95840);
}

void Vrx001AbstractRemoteControlv2::writeDevice6(const Values &value)
{
    writeWiper(Potentiometer6, value, &AbstractRemoteControl::writeX95840);
}
