/*
 * Starts writing the first device at the level copies, and leaves the other devices to the base
 * class.
 */
#include "va16100interfacev2.h"

#include "device.h"
#include "va16_1bsubassembly.h"

namespace {

// The write page that holds 24h-27h; whole pages follow from the next one on.
constexpr int Va16LevelCopiesPage = 4;

} // namespace

Va16100Interfacev2::Va16100Interfacev2(QObject *parent)
    : ProductInterface(parent)
{
    addSubassembly(new Va16_1BSubassembly(this));
}

DeviceCommandList Va16100Interfacev2::writeDeviceCommands(Device *device, bool onlyDirty)
{
    if (devices().indexOf(device) != 0)
        return ProductInterface::writeDeviceCommands(device, onlyDirty);
    DeviceCommandList commands;
    // Pages are 8 bytes, so page 4 spans 20h to 27h and starts inside the header: only its last
    // four bytes are sent.
    if (!onlyDirty || device->writePageIsDirty(Va16LevelCopiesPage))
        commands << writeCommand(device, LevelCopiesAddress, LevelCopiesHeadBytes);
    for (int page = Va16LevelCopiesPage + 1; page < device->writePages(); ++page) {
        if (!onlyDirty || device->writePageIsDirty(page))
            commands << writeDevicePageCommands(device, page);
    }
    return commands;
}
