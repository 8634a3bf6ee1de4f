/*
 * Describes the EEPROM's pages to the fixed-layout base class and dumps its images as text and
 * HTML. Both dumps walk the read pages in order and leave the formatting of each line or row to
 * DeviceDump.
 */
#include "cat24aa02device.h"

#include "devicedump_p.h"

namespace {
constexpr int PageCount = 32;
constexpr int EepromPageSize = 8;
constexpr int ImageSize = 0x100;
constexpr FixedLayoutDevice::Layout EepromChipLayout = {Device::TypeCAT24AA02, ImageSize,
                                                  {PageCount, EepromPageSize, EepromPageSize},
                                                  {PageCount, EepromPageSize, EepromPageSize}};
} // namespace

CAT24AA02Device::CAT24AA02Device(int busNumber, int busAddress, const QString &name,
                                 QObject *parent)
    : FixedLayoutDevice(busNumber, busAddress, name, EepromChipLayout, parent)
{
}

bool CAT24AA02Device::readsOnFromPreviousPage(int page) const
{
    // Page 0 has no page before it to run on from, so its address must be set; pages 1 to 31 can
    // follow on.
    return page > 0 && page < readPages();
}

QTextStream &CAT24AA02Device::output(QTextStream &stream)
{
    DeviceDump::useUpperCaseHex(stream);
    // The pages are all of one size, so the size of page 0 also gives each page's start: page 3
    // begins at 3 * 8 = 24.
    const int pageSize = readPageSize(0);
    const int pages = readPages();
    for (const DeviceDump::Block &block : DeviceDump::blocks(*this)) {
        DeviceDump::writeHeading(stream, block);
        for (int page = 0; page < pages; ++page)
            DeviceDump::eepromLine(stream, block.buffer, page * pageSize, pageSize);
    }
    return stream;
}

QTextStream &CAT24AA02Device::toHtml(QTextStream &stream)
{
    Device::toHtml(stream);
    stream.setIntegerBase(DeviceDump::HexBase);
    const int pageSize = readPageSize(0);
    const int pages = readPages();
    // Fetched once, before the loop, so each row is cut from the same two images.
    const QByteArray rx = rxBuffer();
    const QByteArray tx = txBuffer();
    for (int page = 0; page < pages; ++page)
        DeviceDump::eepromRow(stream, rx, tx, page * pageSize, pageSize);
    // Needed because the base's toHtml() leaves the table open for the rows.
    DeviceDump::closeTable(stream);
    return stream;
}
