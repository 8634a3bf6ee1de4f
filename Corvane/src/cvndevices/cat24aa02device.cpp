#include "cat24aa02device.h"

#include "devicedump_p.h"

namespace {
constexpr int PageCount = 32;
constexpr int PageSize = 8;
constexpr int ImageSize = 0x100;
} // namespace

CAT24AA02Device::CAT24AA02Device(int busNumber, int busAddress, const QString &name,
                                 QObject *parent)
    : Device(busNumber, busAddress, name, parent)
{
    setType(TypeCAT24AA02);
    clearRxData();
    clearTxData();
}

QString CAT24AA02Device::partNumber() const
{
    return QStringLiteral("CAT24AA02");
}

int CAT24AA02Device::readPages() const
{
    return PageCount;
}

int CAT24AA02Device::writePages() const
{
    return PageCount;
}

int CAT24AA02Device::readPageSize(int) const
{
    return PageSize;
}

int CAT24AA02Device::writePageSize(int) const
{
    return PageSize;
}

int CAT24AA02Device::readPageAddress(int page) const
{
    return readPageSize(page) * page;
}

int CAT24AA02Device::writePageAddress(int page) const
{
    return writePageSize(page) * page;
}

int CAT24AA02Device::memorySize() const
{
    return ImageSize;
}

QTextStream &CAT24AA02Device::output(QTextStream &stream)
{
    DeviceDump::useUpperCaseHex(stream);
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
    const QByteArray rx = rxBuffer();
    const QByteArray tx = txBuffer();
    for (int page = 0; page < pages; ++page)
        DeviceDump::eepromRow(stream, rx, tx, page * pageSize, pageSize);
    DeviceDump::closeTable(stream);
    return stream;
}
