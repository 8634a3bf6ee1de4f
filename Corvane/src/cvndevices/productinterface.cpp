/*
 * Builds the command lists that read, write, erase and check a product's chips through an I2C
 * bridge. The product-wide builders walk devices(), the per-device builders choose pages, and the
 * page builders ask the bus controller for the bytes of a frame. Bus selects are added by the
 * outer builders when m_busSelect is set, so a page builder's list works only once the right bus
 * is selected. A finished list can go through proveBuses(), which tells transfers the pin state to
 * expect. Builders that need a controller and find none log it and return an empty list.
 */
#include "productinterface.h"

#include "ad5144adevice.h"
#include "device.h"
#include "field.h"
#include "i2cbuscontroller.h"
#include "logger.h"
#include "sc18im700.h"
#include "subassembly.h"
#include "x9408device.h"

#include <algorithm>
#include <memory>

namespace {

constexpr int InterfaceHexBase = 16;
// Both GPIO configuration registers of the bridge (02h, 03h) set to FFh.
const QByteArray GpioConfiguration("\x02\xFF\x03\xFF", 4);
// The bridge's port configuration registers, two bits a pin (pins 0-3, then 4-7); a pin's mode
// 01b makes it an input, any other drives it.
constexpr int PortConfiguration1 = 0x02;
constexpr int PortConfiguration2 = 0x03;
constexpr int GpioInputOnly = 0x01;
// Mode 01b repeated for four pins: 01 01 01 01b is 55h.
constexpr quint8 GpioInputsOnly = 0x55;

QString hexText(int value)
{
    return QString::number(value, InterfaceHexBase).toUpper();
}

// The place: the in-device address in hexadecimal, or the name of a proof read's register.
QString readName(const Device *device, const QString &place, int size)
{
    // Bus 0, chip 50h, place "10" and 16 bytes give "Read Device: 0.50.10 (16 Bytes)".
    return QStringLiteral("Read Device: %1.%2.%3 (%4 Bytes)")
        .arg(int(device->busNumber()))
        .arg(hexText(device->busAddress()), place)
        .arg(size);
}

QString writeName(const Device *device, int address, int count)
{
    return QStringLiteral("Write Device: %1.%2.%3 (%4 Bytes)")
        .arg(int(device->busNumber()))
        .arg(hexText(device->busAddress()), hexText(address))
        .arg(count);
}

} // namespace

ProductInterface::ProductInterface(QObject *parent)
    : QObject(parent)
{
}

QString ProductInterface::schematicLabel(int busNumber, int busAddress, int index,
                                         Corvane::FieldTypes type) const
{
    if (type == Corvane::FieldEeprom)
        return QString();
    for (Subassembly *board : m_subassemblies) {
        // The first board that holds the chip decides, even if its label is empty; later boards
        // are not asked.
        if (board->device(busNumber, busAddress))
            return board->schematicLabel(busNumber, busAddress, index, type);
    }
    return QString();
}

bool ProductInterface::isDirty() const
{
    const QList<Device *> all = devices();
    return std::any_of(all.cbegin(), all.cend(), [](const Device *d) { return d->isDirty(); });
}

DeviceCommandList ProductInterface::configureGpioCommands(const QByteArray &pairs)
{
    I2CBusController *controller = requireBusController("GPIO configuration");
    if (!controller)
        return {};
    return {new DeviceCommand(QStringLiteral("Configuring GPIO Register."),
                              controller->writeInternalRegister(pairs))};
}

DeviceCommandList ProductInterface::eraseCommands()
{
    DeviceCommandList commands;
    int selectedBus = 0;
    // Starts from a known bus, whatever was selected before, so the loop needs a new select only
    // where the bus number changes: chips on buses 0, 0, 1, 1 give two selects in all.
    if (m_busSelect)
        appendSelectBus(commands, selectedBus);
    for (Device *device : devices()) {
        if (m_busSelect && device->busNumber() != selectedBus) {
            selectedBus = device->busNumber();
            appendSelectBus(commands, selectedBus);
        }
        commands += eraseDeviceCommands(device);
    }
    return commands;
}

// Adds no bus select, so the caller must do that, as eraseCommands() does. Unlike
// writeDeviceCommands() it starts at page 0 for the first chip too, so the header pages are erased
// as well.
DeviceCommandList ProductInterface::eraseDeviceCommands(Device *device)
{
    if (!device)
        return {};
    // Takes effect while the list is built, not when it runs: the transmit image is cleared at
    // once, and the page writes below pick up the cleared bytes.
    device->clearTxData();
    DeviceCommandList commands;
    for (int page = 0; page < device->writePages(); ++page)
        commands += writeDevicePageCommands(device, page);
    return commands;
}

// gpioOutputPins() also calls this, reads the commands and deletes them, so each call must hand
// out new ones.
DeviceCommandList ProductInterface::initializeMasterBusController()
{
    return configureGpioCommands(GpioConfiguration);
}

DeviceCommandList ProductInterface::readBusMasterInternalRegistersCommands()
{
    I2CBusController *controller = requireBusController("register read");
    if (!controller)
        return {};
    return {new DeviceCommand(QStringLiteral("Read Internal Registers."), controller,
                              SC18IM700::RegisterPage, controller->readInternalRegisters())};
}

DeviceCommandList ProductInterface::readCommands()
{
    // A later call gets the same command objects again, and the receive images are not cleared a
    // second time.
    if (!m_readCommands.isEmpty())
        return m_readCommands;
    // The bridge's pins are configured first, since bus selects further down the list may work
    // through them.
    DeviceCommandList commands = initializeMasterBusController();
    commands += readGpioCommands();
    commands += readBusMasterInternalRegistersCommands();
    for (Device *device : devices()) {
        device->clearRxData();
        commands += readDeviceCommands(device, false);
    }
    // Kept for every later read, so the interface owns these commands.
    for (DeviceCommand *command : commands)
        command->setParent(this);
    m_readCommands = commands;
    return m_readCommands;
}

// Decides which chips secondLookCommands() reads again; a type not named here is skipped by it.
bool ProductInterface::namesRegisterToRead(Device::DeviceTypes type)
{
    switch (type) {
    case Device::TypeCAT24AA02:
    case Device::TypeDS4520:
    case Device::TypeISL22343:
    case Device::TypeX95840:
    case Device::TypeAD5144A:
        return true;
    default:
        return false;
    }
}

// Reads the chips once more in the reverse of the devices() order: 0.50, 0.51, 1.50 become 1.50,
// 0.51, 0.50. Each read is turned into a proof read with the same name, page and bytes.
DeviceCommandList ProductInterface::secondLookCommands()
{
    QList<Device *> chips = devices();
    std::reverse(chips.begin(), chips.end());
    DeviceCommandList commands;
    for (Device *device : qAsConst(chips)) {
        if (!namesRegisterToRead(device->type()))
            continue;
        // As the list reads the chip: a page that runs on from the one before reads from the
        // address counter the first look's pointer write does not set.
        const DeviceCommandList reads = pageReadCommands(device, false);
        DeviceCommandList looks;
        for (DeviceCommand *read : reads) {
            if (read->device() == device)
                looks += DeviceCommand::proofRead(read->name(), device, read->page(),
                                                  device->readPageSize(read->page()), read->bytes());
        }
        // The reads served only as patterns for the looks and are in no other list, so they are
        // freed here, after the loop has used them.
        qDeleteAll(reads);
        // Neighbouring chips can be on different buses, so each chip's group brings its own
        // select.
        if (!looks.isEmpty() && m_busSelect)
            prependSelectBus(looks, device->busNumber());
        commands += looks;
    }
    return commands;
}

DeviceCommandList ProductInterface::readDeviceCommands(Device *device, bool onlyDirty)
{
    DeviceCommandList commands = pageReadCommands(device, onlyDirty);
    // The select goes in front only when there is something to read, so a device without dirty
    // pages adds nothing to the list.
    if (!commands.isEmpty() && m_busSelect)
        prependSelectBus(commands, device->busNumber());
    return commands;
}

// Gives the reads of one chip without a bus select, so that callers can add further reads before
// they put a single select in front.
DeviceCommandList ProductInterface::pageReadCommands(Device *device, bool onlyDirty)
{
    if (!device)
        return {};
    DeviceCommandList commands;
    // Holds the last page read, not the last page looked at. The start value -1 also equals page -
    // 1 for page 0, so there the device's own answer from readsOnFromPreviousPage() counts.
    int previous = -1;
    for (int page = 0; page < device->readPages(); ++page) {
        if (onlyDirty && !device->readPageIsDirty(page))
            continue;
        // The page right after the one read before it, where the chip's address counter runs on:
        // read from there, with no pointer write whose count a fault could lengthen into a write
        // of the command's own bytes. A list that failed is never resumed, so every list sets the
        // pointer with its first read of the chip.
        const bool runsOn = previous == page - 1 && device->readsOnFromPreviousPage(page)
                            && device->readPageAddress(page) == device->readPageAddress(previous) + device->readPageSize(previous);
        // With 16-byte pages at 00h, 10h and 20h on a chip that allows it, page 1 runs on because
        // 10h is 00h + 16. If page 1 is skipped as not dirty, previous stays 0 and page 2 sets the
        // pointer again.
        commands += runsOn ? readOnCommands(device, page) : readDevicePageCommands(device, page);
        previous = page;
    }
    return commands;
}

// Reads without sending a register address, so it is right only directly after the read of the
// page before on the same chip. The address in the name is where the chip's counter is expected to
// stand.
DeviceCommandList ProductInterface::readOnCommands(Device *device, int page)
{
    I2CBusController *controller = requireBusController("page read");
    if (!device || !controller)
        return {};
    // Address and size travel as one byte each, so both must stay within 0 to 255.
    const quint8 address = static_cast<quint8>(device->readPageAddress(page));
    const quint8 size = static_cast<quint8>(device->readPageSize(page));
    return {new DeviceCommand(readName(device, hexText(address), size), device, page,
                              controller->readExternalDevice(device->busAddress(), size))};
}

DeviceCommandList ProductInterface::proofReadCommands(Device *device, int page)
{
    if (!device)
        return {};
    const QList<Device::ProofRead> proofs = device->proofReads(page);
    // Tested before the controller is sought, so a chip without proof reads logs no warning.
    if (proofs.isEmpty())
        return {};
    I2CBusController *controller = requireBusController("proof read");
    if (!controller)
        return {};
    // The page number counts write pages here, so the size must come from the write layout and not
    // from the read layout.
    const int size = device->writePageSize(page);
    DeviceCommandList commands;
    for (const Device::ProofRead &proof : proofs) {
        commands += DeviceCommand::proofRead(readName(device, proof.name, size), device, page, size,
                                             controller->readExternalDevice(device->busAddress(), proof.select,
                                                                            quint8(size)));
    }
    return commands;
}

// Joins three kinds of reads behind one bus select: the pages, the proof reads of the written
// pages, and the control registers. Read pages and write pages are numbered separately, so each
// kind is filtered with its own dirty test.
DeviceCommandList ProductInterface::verifyDeviceCommands(Device *device, bool onlyDirty)
{
    DeviceCommandList commands = pageReadCommands(device, onlyDirty);
    // A null device has already given an empty list above; the loop below would dereference it.
    if (!device)
        return commands;
    for (int page = 0; page < device->writePages(); ++page) {
        if (onlyDirty && !device->writePageIsDirty(page))
            continue;
        commands += proofReadCommands(device, page);
    }
    // A stray byte of the write may have reached a control register, which decides whether the
    // chip keeps what the pages show: each is read with the pages.
    if (!commands.isEmpty())
        commands += controlReadCommands(device);
    if (!commands.isEmpty() && m_busSelect)
        prependSelectBus(commands, device->busNumber());
    return commands;
}

// Builds a one-byte read for each control register and no bus select, which verifyDeviceCommands()
// puts in front.
DeviceCommandList ProductInterface::controlReadCommands(Device *device)
{
    if (!device || device->controlRegisters().isEmpty())
        return {};
    I2CBusController *controller = requireBusController("control register read");
    if (!controller)
        return {};
    DeviceCommandList commands;
    for (const Device::ControlRegister &control : device->controlRegisters()) {
        commands += DeviceCommand::controlRead(
            readName(device, control.name, 1), device, control,
            controller->readExternalDevice(device->busAddress(), control.address, 1));
    }
    return commands;
}

DeviceCommandList ProductInterface::readDevicePageCommands(Device *device, int page)
{
    I2CBusController *controller = requireBusController("page read");
    if (!device || !controller)
        return {};
    const quint8 address = static_cast<quint8>(device->readPageAddress(page));
    const quint8 size = static_cast<quint8>(device->readPageSize(page));
    // The AD5144A takes a prefix made from the address where the other chips take the plain
    // address byte.
    const QByteArray bytes =
        device->type() == Device::TypeAD5144A
            ? controller->readExternalDevice(device->busAddress(), AD5144ADevice::readBackPrefix(address), size)
            : controller->readExternalDevice(device->busAddress(), address, size);
    return {new DeviceCommand(readName(device, hexText(address), size), device, page, bytes)};
}

DeviceCommandList ProductInterface::readGpioCommands()
{
    I2CBusController *controller = requireBusController("GPIO read");
    if (!controller)
        return {};
    return {new DeviceCommand(QStringLiteral("Read GPIO Register."), controller, SC18IM700::GpioPage,
                              controller->readGpio())};
}

DeviceCommandList ProductInterface::readHeaderCommands()
{
    DeviceCommandList commands;
    if (m_busSelect)
        appendSelectBus(commands, 0);
    // Reads all read pages of the first chip, not only its header pages.
    commands += readDeviceCommands(device0(), false);
    return commands;
}

// The default knows no buses: with null the append and prepend helpers add nothing and
// busSelectState() returns false. A product with more than one bus has to supply the commands.
DeviceCommand *ProductInterface::selectBusCommand(const int &)
{
    return nullptr;
}

// Builds a select for products that switch between two buses with the bridge's GPIO pins. A bus
// other than 0 or 1 gives null without a warning.
DeviceCommand *ProductInterface::gpioBusSelectCommand(I2CBusController *controller, int busNumber,
                                                      quint8 bus0Value, quint8 bus1Value)
{
    if (busNumber != 0 && busNumber != 1)
        return nullptr;
    if (!controller) {
        LOG_WARNING() << "No bus controller to select bus" << busNumber;
        return nullptr;
    }
    return new DeviceCommand(QStringLiteral("Select Bus%1").arg(busNumber),
                             controller->writeGpio(busNumber == 0 ? bus0Value : bus1Value));
}

// Works out which GPIO pins to look at, and what they should read, when the given bus is selected.
// It takes this from the product's own select commands, so no separate table has to be kept in
// step with them. On false, mask and value are left untouched.
bool ProductInterface::busSelectState(int busNumber, quint8 *mask, quint8 *value)
{
    quint8 states[2] = {0, 0};
    for (int bus = 0; bus < 2; ++bus) {
        // The selects are built only to look at their bytes and are freed at the end of each turn.
        const std::unique_ptr<DeviceCommand> select(selectBusCommand(bus));
        const QByteArray bytes = select ? select->bytes() : QByteArray();
        // Only a plain GPIO write can be judged: command letter, value, stop. A null select gives
        // no bytes and fails here too, so both buses must have a select.
        if (bytes.size() != 3 || bytes.at(0) != SC18IM700::WriteGpioCommand || bytes.at(2) != SC18IM700::StopCommand)
            return false;
        states[bus] = quint8(bytes.at(1));
    }
    // With equal values the pins could not tell the two buses apart.
    if (busNumber < 0 || busNumber > 1 || states[0] == states[1])
        return false;
    // Every pin the select drives, not only the one that tells the buses apart: a select that
    // arrived garbled leaves another output (a program-mode line, a flash select) other than
    // written.
    *mask = quint8(gpioOutputPins() | (states[0] ^ states[1]));
    *value = states[busNumber];
    return true;
}

// Finds the driven pins by replaying the register writes of the set-up commands, so it follows
// what the product configures. A later write to the same register replaces an earlier one.
quint8 ProductInterface::gpioOutputPins()
{
    // The bridge's port configuration after its reset: every pin an input.
    quint8 configuration[2] = {GpioInputsOnly, GpioInputsOnly};
    const DeviceCommandList setUp = initializeMasterBusController();
    for (const DeviceCommand *command : setUp) {
        const QByteArray bytes = command->bytes();
        // The size test comes first because the other two index the first and the last byte.
        if (bytes.size() < 2 || bytes.at(0) != SC18IM700::WriteRegistersCommand ||
            bytes.at(bytes.size() - 1) != SC18IM700::StopCommand)
            continue;
        // Register and value pairs between the command letter and the stop.
        for (int i = 1; i + 1 < bytes.size() - 1; i += 2) {
            // For the six bytes letter, 02, FF, 03, FF, stop, i takes the values 1 and 3; the
            // loop's bound keeps the stop from being read as a value.
            const int reg = quint8(bytes.at(i));
            if (reg == PortConfiguration1 || reg == PortConfiguration2)
                configuration[reg - PortConfiguration1] = quint8(bytes.at(i + 1));
        }
    }
    qDeleteAll(setUp);
    quint8 pins = 0;
    for (int pin = 0; pin < 8; ++pin) {
        // Pin 5 is in the second register (5 / 4 = 1) at bits 2 and 3 (2 * (5 % 4) = 2). A
        // register of FFh gives mode 3 for its four pins, so all of them count as outputs.
        const int mode = (configuration[pin / 4] >> (2 * (pin % 4))) & 0x03;
        if (mode != GpioInputOnly)
            pins |= quint8(1u << pin);
    }
    return pins;
}

// Walks a finished list in order and gives chip transfers the GPIO state that shows their bus is
// selected. It has to run on the complete list, since a select applies to the commands after it.
void ProductInterface::proveBuses(const DeviceCommandList &commands)
{
    if (!m_busSelect)
        return;
    QByteArray selects[2];
    for (int bus = 0; bus < 2; ++bus) {
        const std::unique_ptr<DeviceCommand> select(selectBusCommand(bus));
        if (select)
            selects[bus] = select->bytes();
    }
    // No bus is known until the first select in the list, so earlier transfers are given a state
    // only if they name their chip's bus.
    int listBus = -1;
    for (DeviceCommand *command : commands) {
        if (!command)
            continue;
        const QByteArray bytes = command->bytes();
        // Selects are recognised by comparing bytes, so they count whichever builder put them into
        // the list.
        if (bytes == selects[0] || bytes == selects[1]) {
            listBus = bytes == selects[0] ? 0 : 1;
            continue;
        }
        // Commands to the bridge itself do not begin with the start letter and depend on no bus.
        if (!bytes.startsWith(SC18IM700::StartCommand))
            continue;
        // The bus the command names for its chip wins over the last select, so a transfer listed
        // behind the wrong select is still held to its own chip's bus.
        const int bus = command->chipBus() >= 0 ? command->chipBus() : listBus;
        quint8 mask = 0;
        quint8 value = 0;
        if (bus >= 0 && busSelectState(bus, &mask, &value))
            command->proveBus(bus, mask, value);
    }
}

// Names the chips that answer to the command's address on any of the product's buses, for instance
// both 0.50 and 1.50. A command without a chip bus gives an empty list.
QStringList ProductInterface::chipsReachable(const DeviceCommand *command) const
{
    QStringList chips;
    if (!command || command->chipBus() < 0)
        return chips;
    // The command's own bus goes in first, so the intended chip leads the result; the others
    // follow once each.
    QList<int> buses{command->chipBus()};
    for (const Device *device : devices()) {
        if (!buses.contains(device->busNumber()))
            buses << device->busNumber();
    }
    for (const int bus : qAsConst(buses)) {
        if (const Device *device = this->device(bus, command->chipAddress()))
            chips << QStringLiteral("%1 at %2.%3").arg(device->name()).arg(bus).arg(hexText(device->busAddress()));
    }
    return chips;
}

DeviceCommandList ProductInterface::updateHeaderCommands(quint8 address, quint8 count)
{
    return writeCommands(device0(), address, count);
}

// Builds the frames for one write within one page, with no bus select and no splitting. The caller
// must keep the range inside a page, as writeCommands() does with its chunks.
DeviceCommandList ProductInterface::writeCommand(Device *device, quint8 address, quint8 count)
{
    if (!device)
        return {};
    const QString name = writeName(device, address, count);
    DeviceCommandList commands;
    // The X9408 frames are built without the bus controller, so this branch needs none. The
    // address must lie inside the transmit image, because the byte there is taken without a size
    // check.
    if (device->type() == Device::TypeX9408) {
        // One wiper's instruction carries one byte, whatever the count says.
        const quint8 level = static_cast<quint8>(device->txData(address, 1).at(0));
        // Nothing reads the chip back: the bridge's status after each transfer says it was taken.
        const quint8 chip = device->busAddress();
        // The save carries no level, only the wiper's address, so it must follow the transfer that
        // sets the wiper.
        commands = {DeviceCommand::acknowledgedTransfer(
                        name, device,
                        X9408Device::acknowledgedTransfer(chip, X9408Device::writeWiperCommand(chip, address, level))),
                    DeviceCommand::acknowledgedTransfer(
                        name, device, X9408Device::acknowledgedTransfer(chip, X9408Device::saveWiperCommand(chip, address)))};
    } else {
        I2CBusController *controller = requireBusController("write");
        if (!controller)
            return {};
        const QByteArray data = device->txData(address, count);
        if (device->type() == Device::TypeAD5144A) {
            const QByteArray write = AD5144ADevice::writeWiperData(address, data);
            const QByteArray store = AD5144ADevice::storeWiperData(address);
            // The store frame names only the address, so the data has to be written before it.
            commands = {new DeviceCommand(name, controller->writeExternalDevice(device->busAddress(), write)),
                        new DeviceCommand(name, controller->writeExternalDevice(device->busAddress(), store))};
        } else {
            commands = {new DeviceCommand(name, controller->writeExternalDevice(device->busAddress(), address, data))};
        }
    }
    // Frames built from a name and bytes alone do not say which chip they go to, and proveBuses()
    // and chipsReachable() ask a command for that.
    for (DeviceCommand *command : commands)
        command->setChip(device->busNumber(), device->busAddress());
    // The last frame starts the store; the chip answers nothing until it is done.
    commands.last()->setWaitAfterMs(device->storeWaitMs());
    return commands;
}

DeviceCommandList ProductInterface::writeCommands()
{
    // The previous list was handed out: its commands are the caller's.
    m_writeCommands.clear();
    // Rebuilt at each call, unlike the read list, because the frames carry the transmit bytes as
    // they are now.
    for (Device *device : devices())
        m_writeCommands += writeDeviceCommands(device, false);
    return m_writeCommands;
}

DeviceCommandList ProductInterface::writeCommands(Device *device, quint8 address, quint8 count)
{
    if (!device)
        return {};
    // The size of page 0 is applied to the whole chip, so the split is right only for pages of
    // equal size that start at multiples of it.
    const int pageSize = device->writePageSize(0);
    // Also keeps the remainder below from dividing by zero.
    if (pageSize <= 0) {
        LOG_WARNING() << "No write pages to write" << count << "bytes of" << device->name();
        return {};
    }
    DeviceCommandList commands;
    if (m_busSelect)
        appendSelectBus(commands, device->busNumber());
    // A chip's page write rolls over at the page's end, so no write may cross a page boundary.
    quint8 start = address;
    int remaining = count;
    // Runs at least once, so a count of 0 still gives one call of writeCommand().
    do {
        // With 16-byte pages, 12 bytes from 0Ah become 6 bytes at 0Ah, since 16 - 10 = 6, and 6
        // bytes at 10h.
        const int chunk = std::min(remaining, pageSize - start % pageSize);
        commands += writeCommand(device, start, static_cast<quint8>(chunk));
        start = static_cast<quint8>(start + chunk);
        remaining -= chunk;
    } while (remaining > 0);
    return commands;
}

DeviceCommandList ProductInterface::writeCommands(Field *field)
{
    if (!field)
        return {};
    // The call narrows address and size to one byte each, so the field must fit that range.
    return writeCommands(field->device(), field->memoryAddress(), field->memorySize());
}

DeviceCommandList ProductInterface::writeDeviceCommands(Device *device, bool onlyDirty)
{
    if (!device)
        return {};
    // Full writes leave the product data header alone.
    const int firstPage = device == device0() ? HeaderPages : 0;
    DeviceCommandList commands;
    // The first chip's header pages are passed over even when they are dirty;
    // writeHeaderCommands() is the way to write them.
    for (int page = firstPage; page < device->writePages(); ++page) {
        if (onlyDirty && !device->writePageIsDirty(page))
            continue;
        commands += writeDevicePageCommands(device, page);
    }
    if (!commands.isEmpty() && m_busSelect)
        prependSelectBus(commands, device->busNumber());
    return commands;
}

DeviceCommandList ProductInterface::writeDevicePageCommands(Device *device, int page)
{
    if (!device)
        return {};
    // A whole page cannot cross its own boundary, so this goes to writeCommand() directly without
    // the splitting.
    return writeCommand(device, static_cast<quint8>(device->writePageAddress(page)),
                        static_cast<quint8>(device->writePageSize(page)));
}

DeviceCommandList ProductInterface::writeGpioCommands(quint8 value)
{
    I2CBusController *controller = requireBusController("GPIO write");
    if (!controller)
        return {};
    return {new DeviceCommand(QStringLiteral("Write GPIO Register %1.").arg(int(value)), controller->writeGpio(value))};
}

DeviceCommandList ProductInterface::writeHeaderCommands(quint8 count)
{
    // Sets up the bridge first, so this list can run without another one before it.
    DeviceCommandList commands = initializeMasterBusController();
    commands += updateHeaderCommands(0, count);
    return commands;
}

void ProductInterface::addSubassembly(Subassembly *board)
{
    if (!board)
        return;
    // A board that already has a parent keeps it, so its lifetime stays with that owner.
    if (!board->parent())
        board->setParent(this);
    // The order of adding matters: the first board with devices supplies device0(), and the first
    // with a controller supplies the bus controller.
    m_subassemblies.append(board);
}

void ProductInterface::replaceSubassembly(int index, Subassembly *board)
{
    if (index < 0 || index >= m_subassemblies.size()) {
        LOG_WARNING() << "No board at index" << index << "to replace; adding the new one";
        addSubassembly(board);
        return;
    }
    // Deletes the old board whoever its parent is. With a null replacement the later boards move
    // down one index.
    delete m_subassemblies.takeAt(index);
    if (!board)
        return;
    if (!board->parent())
        board->setParent(this);
    // Back at the same index, so the board order that device0() and busController() depend on is
    // kept.
    m_subassemblies.insert(index, board);
}

QList<Device *> ProductInterface::devices() const
{
    QList<Device *> all;
    for (const Subassembly *board : m_subassemblies)
        all += board->devices();
    // The sort leaves out the first chip, which keeps the header device in front whatever its
    // address: 1.50, 0.51, 0.50 become 1.50, 0.50, 0.51. With two chips or fewer there is nothing
    // to sort.
    if (all.size() > 2)
        std::sort(all.begin() + 1, all.end(), &ProductInterface::deviceLessThan);
    return all;
}

Device *ProductInterface::device(const int &busNumber, const int &busAddress) const
{
    for (Device *device : devices()) {
        // Both numbers are cut to a byte before the comparison, so only values from 0 to 255
        // identify a chip unambiguously.
        if (device->busNumber() == static_cast<quint8>(busNumber)
            && device->busAddress() == static_cast<quint8>(busAddress))
            return device;
    }
    return nullptr;
}

I2CBusController *ProductInterface::busController() const
{
    for (const Subassembly *board : m_subassemblies) {
        if (board->busController())
            return board->busController();
    }
    return nullptr;
}

Subassembly *ProductInterface::deviceSubassembly(Device *device) const
{
    if (!device)
        return nullptr;
    for (Subassembly *board : m_subassemblies) {
        // The controller is compared separately, so it is found even where the board's device list
        // does not contain it.
        if (board->busController() == device || board->devices().contains(device))
            return board;
    }
    return nullptr;
}

QByteArray ProductInterface::rxData() const
{
    QByteArray image;
    // The images are joined in devices() order without separators, so a chip's offset depends on
    // the sizes of the chips before it; txData() uses the same order.
    for (const Device *device : devices())
        image += device->rxBuffer();
    return image;
}

QByteArray ProductInterface::txData() const
{
    QByteArray image;
    for (const Device *device : devices())
        image += device->txBuffer();
    return image;
}

bool ProductInterface::deviceLessThan(const Device *a, const Device *b)
{
    // Orders by bus, then by address. Two chips with the same place compare false both ways, as
    // std::sort requires.
    if (a->busNumber() != b->busNumber())
        return a->busNumber() < b->busNumber();
    return a->busAddress() < b->busAddress();
}

Device *ProductInterface::device0() const
{
    // Boards without devices are passed over, so this is the same chip that devices() puts first.
    for (const Subassembly *board : m_subassemblies) {
        if (!board->devices().isEmpty())
            return board->devices().first();
    }
    return nullptr;
}

void ProductInterface::appendSelectBus(DeviceCommandList &commands, int busNumber)
{
    // A product that selects buses answers for each of its buses; an unknown bus adds nothing.
    if (DeviceCommand *select = selectBusCommand(busNumber))
        commands.append(select);
}

void ProductInterface::prependSelectBus(DeviceCommandList &commands, int busNumber)
{
    // A null select leaves the list as it was.
    if (DeviceCommand *select = selectBusCommand(busNumber))
        commands.prepend(select);
}

// Callers must test the result; the text only names the command in the warning.
I2CBusController *ProductInterface::requireBusController(const char *what) const
{
    I2CBusController *controller = busController();
    if (!controller)
        LOG_WARNING() << "No bus controller to build the" << what << "command";
    return controller;
}
