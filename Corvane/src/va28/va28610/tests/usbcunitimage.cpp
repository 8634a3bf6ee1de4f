// Not a test: makes the simulated VA27-610 or VA28-610 (see unitimage.h): the second-version
// VA14-001's board under the unit's header, build configuration A.
//   CORVANE_STAGE_DIR=build/stage build/tests/usbcunitimage tools/productsim/images/va27-610.json
//   CORVANE_STAGE_DIR=build/stage build/tests/usbcunitimage tools/productsim/images/va28-610.json
#include "testentry.h"

#include "unitimage.h"
#include "va27610.h"
#include "va28610.h"

#include <QApplication>
#include <QFileInfo>

#include <memory>

namespace {

// The version the images' headers name: from it on the header holds the build configuration.
const char *const UsbcUnitImageVersion = "1.70.0";

} // namespace

CORVANE_TOOL_MAIN(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QLatin1String(UsbcUnitImageVersion));
    if (argc < 2)
        return UnitImage::finish(QStringLiteral("usage: usbcunitimage <va27-610.json | va28-610.json>"));
    UnitImage::Workshop workshop(&app);
    if (!workshop.error().isEmpty())
        return UnitImage::finish(workshop.error());
    const QString image = QString::fromLocal8Bit(argv[1]);
    const QString name = QFileInfo(image).fileName();
    std::unique_ptr<CvnProduct> product;
    if (name == QLatin1String("va27-610.json"))
        product.reset(Va27610().create());
    else if (name == QLatin1String("va28-610.json"))
        product.reset(Va28610().create());
    else
        return UnitImage::finish(QStringLiteral("usbcunitimage: %1 names neither unit").arg(name));
    const UnitImage::Unit unit{UnitImage::erasedHeader(product->objectName(), QStringLiteral("A")), {}};
    return UnitImage::finish(UnitImage::make(*product, unit, image));
}
