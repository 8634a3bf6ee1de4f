// Not a test: makes the simulated VA15-BT1's image (see unitimage.h); the image it replaces
// keeps its Bluetooth module:
//   CORVANE_STAGE_DIR=build/stage build/tests/va15bt1image tools/productsim/images/va15-bt1.json
#include "testentry.h"

#include "nonaircraftradios.h"
#include "unitimage.h"
#include "va15bt1.h"

#include <QApplication>

#include <memory>

namespace {

// The version the image's header names.
const char *const Va15BT1ImageVersion = "1.70.0";

} // namespace

CORVANE_TOOL_MAIN(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QLatin1String(Va15BT1ImageVersion));
    if (argc < 2)
        return UnitImage::finish(QStringLiteral("usage: va15bt1image <va15-bt1.json>"));
    UnitImage::Workshop workshop(&app);
    if (!workshop.error().isEmpty())
        return UnitImage::finish(workshop.error());
    // The receive level's default follows the radio: the program loads the radios at start.
    g_nonAircraftRadios = new NonAircraftRadios(&app);
    std::unique_ptr<CvnProduct> product(Va15BT1().create());
    const UnitImage::Unit unit{UnitImage::erasedHeader(QStringLiteral("VA15-BT1"), QStringLiteral("A")), {}};
    return UnitImage::finish(UnitImage::make(*product, unit, QString::fromLocal8Bit(argv[1])));
}
