#pragma once

// The simulated VA16-100 of either hardware version as it leaves the factory, made by its product
// class through the image helper (see tests/support/unitimage.h): a name ending in "-v2.json" is
// the second hardware, whose unit keeps the 36-byte header and the level copies behind it.
// Header only: the image maker and its test share it.

#include "unitimage.h"
#include "va16100.h"
#include "va16100v2.h"
#include "vch16100dataheaderv2.h"

#include <memory>

namespace Va16100UnitImage {

// The version the first image's header names: from it on the header holds the build
// configuration.
const char *const Version = "1.70.0";
// A second-hardware serial number: its header has no build configuration, the serial decides.
const char *const SecondSerial = "4567";

inline bool isSecond(const QString &fileName)
{
    return fileName.endsWith(QLatin1String("-v2.json"));
}

// Makes fileName the image of the hardware its name gives; what failed, else empty. A Workshop is
// set up and the application version is Version.
inline QString make(const QString &fileName)
{
    const bool second = isSecond(fileName);
    std::unique_ptr<CvnProduct> product(second ? Va16100v2().create() : Va16100().create());
    UnitImage::Unit unit{UnitImage::erasedHeader(QStringLiteral("VA16-100"), QStringLiteral("A")), {}};
    if (second) {
        Vch16100DataHeaderv2 header;
        header.setProductInfo(product->model->productModel(), QLatin1String(SecondSerial), 0, QString());
        unit.header = header.data();
    }
    return UnitImage::make(*product, unit, fileName);
}

} // namespace Va16100UnitImage
