#pragma once

#include "cvndevices_export.h"
#include "device.h"

// A chip whose page layout is fixed data: all read pages have one size, all write pages
// another, and page p starts at p times a fixed step. The part number is the chip type's name.
class CVNDEVICES_EXPORT FixedLayoutDevice : public Device
{
    Q_OBJECT

public:
    // The pages of one direction. A step of 0 starts every page at register 0.
    struct Pages
    {
        int count;
        int size;
        int step;
    };

    struct Layout
    {
        DeviceTypes type;
        int memorySize;
        Pages read;
        Pages write;
    };

    QString partNumber() const override;
    int memorySize() const override;

    int readPages() const override;
    int readPageSize(int page) const override;
    int readPageAddress(int page) const override;

    int writePages() const override;
    int writePageSize(int page) const override;
    int writePageAddress(int page) const override;

protected:
    // Sets the layout's type and fills both buffers with memorySize zero bytes.
    FixedLayoutDevice(int busNumber, int busAddress, const QString &name, const Layout &layout,
                      QObject *parent);

private:
    const Layout m_layout;
};
