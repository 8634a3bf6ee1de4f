// Not a test: makes the simulated V516C-001's image, the run script's unit (see unitimage.h):
//   CORVANE_STAGE_DIR=build/stage build/tests/v516c001image tools/productsim/images/v516c-001.json
#include "testentry.h"

#include "unitimage.h"
#include "v516c001.h"

#include <QApplication>

namespace {

// Set as the application version in main, before the product object is created.
const char *const V516c001ImageVersion = "1.70.0";

} // namespace

CORVANE_TOOL_MAIN(int argc, char *argv[])
{
    // Must come before the QApplication, which picks its platform plugin while it is constructed;
    // "offscreen" lets the tool run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QLatin1String(V516c001ImageVersion));
    // Tested after QApplication has taken its own options out of argc and argv, so argv[1] is the
    // image path.
    if (argc < 2)
        return UnitImage::finish(QStringLiteral("usage: v516c001image <v516c-001.json>"));
    UnitImage::Workshop workshop(&app);
    if (!workshop.error().isEmpty())
        return UnitImage::finish(workshop.error());
    V516C001::setRelayPulseMs(0);
    V516C001 product;
    product.afterCreated();
    const UnitImage::Unit unit{UnitImage::erasedHeader(QStringLiteral("V516C-001"), QStringLiteral("A")), {}};
    return UnitImage::finish(UnitImage::make(product, unit, QString::fromLocal8Bit(argv[1])));
}
