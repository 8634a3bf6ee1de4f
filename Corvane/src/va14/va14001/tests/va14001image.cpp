// Not a test: makes the simulated VA14-001's image of a hardware version (see unitimage.h); a
// name ending in "-v2.json" is the second hardware. The first keeps its Bluetooth module:
//   CORVANE_STAGE_DIR=build/stage build/tests/va14001image tools/productsim/images/va14-001.json
//   CORVANE_STAGE_DIR=build/stage build/tests/va14001image tools/productsim/images/va14-001-v2.json
#include "testentry.h"

#include "unitimage.h"
#include "va14001.h"
#include "va14001v2.h"

#include <QApplication>

#include <memory>

namespace {

// The version the images' headers name: from it on the header holds the build configuration.
const char *const Va14001ImageVersion = "1.70.0";

} // namespace

CORVANE_TOOL_MAIN(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QLatin1String(Va14001ImageVersion));
    if (argc < 2)
        return UnitImage::finish(QStringLiteral("usage: va14001image <va14-001.json | va14-001-v2.json>"));
    UnitImage::Workshop workshop(&app);
    if (!workshop.error().isEmpty())
        return UnitImage::finish(workshop.error());
    const QString image = QString::fromLocal8Bit(argv[1]);
    const bool second = image.endsWith(QLatin1String("-v2.json"));
    std::unique_ptr<CvnProduct> product(second ? Va14001v2().create() : Va14001().create());
    const UnitImage::Unit unit{
        UnitImage::erasedHeader(QStringLiteral("VA14-001"), second ? QStringLiteral("B") : QStringLiteral("A")), {}};
    return UnitImage::finish(UnitImage::make(*product, unit, image));
}
