#include "vch3001interface.h"

#include "vch3001dataheader.h"
#include "vch3_1subassembly.h"

Vch3001Interface::Vch3001Interface(QObject *parent)
    : ProductInterface(parent)
{
    addSubassembly(new Vch3_1Subassembly(this));
}

DeviceCommandList Vch3001Interface::writeDeviceCommands(Device *device, bool onlyDirty)
{
    if (!device || device != devices().value(0))
        return ProductInterface::writeDeviceCommands(device, onlyDirty);
    // The base would start just past the product data header and so overwrite the
    // configuration data headers that only a flash run may write.
    DeviceCommandList commands;
    for (int page = 0; page < device->writePages(); ++page) {
        if (device->writePageAddress(page) < Vch3001DataHeader::BlockSize)
            continue;
        if (onlyDirty && !device->writePageIsDirty(page))
            continue;
        commands += writeDevicePageCommands(device, page);
    }
    return commands;
}
