/*
 * Answers the page and size questions of a device from a layout copied at construction and
 * constant afterwards. Page sizes ignore the page number, and no page number is checked against
 * the count.
 */
#include "fixedlayoutdevice.h"

FixedLayoutDevice::FixedLayoutDevice(int busNumber, int busAddress, const QString &name,
                                     const Layout &layout, QObject *parent)
    : Device(busNumber, busAddress, name, parent),
      m_layout(layout)
{
    setType(layout.type);
    // Virtual calls made during this constructor do not reach a subclass, so one that overrides a
    // clear must run it again itself.
    clearRxData();
    clearTxData();
}

QString FixedLayoutDevice::partNumber() const
{
    return deviceName();
}

int FixedLayoutDevice::readPages() const
{
    return m_layout.read.count;
}

int FixedLayoutDevice::writePages() const
{
    return m_layout.write.count;
}

int FixedLayoutDevice::readPageSize(int) const
{
    return m_layout.read.size;
}

int FixedLayoutDevice::writePageSize(int) const
{
    return m_layout.write.size;
}

int FixedLayoutDevice::readPageAddress(int page) const
{
    return m_layout.read.step * page;
}

int FixedLayoutDevice::writePageAddress(int page) const
{
    return m_layout.write.step * page;
}

int FixedLayoutDevice::memorySize() const
{
    return m_layout.memorySize;
}
