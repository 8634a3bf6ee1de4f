// Not a test: writes the VCH3-070's or the VCH3-N70's simulated unit as it leaves the factory
// (vch3001unitimage.h), the image file named after the unit. A new image starts as a copy of
// vch3-001.json, whose control bus it keeps.
//
//   CORVANE_STAGE_DIR=build/stage build/tests/vch3070defaultimage tools/productsim/images/vch3-070.json
//   CORVANE_STAGE_DIR=build/stage build/tests/vch3070defaultimage tools/productsim/images/vch3-n70.json

#include "testentry.h"

#include "vch3001unitimage.h"
#include "vch3070.h"
#include "vch3n70.h"

#include <QApplication>

CORVANE_TOOL_MAIN(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral("1.70.0"));
    const bool nvg = argc == 2 && QFileInfo(QString::fromLocal8Bit(argv[1])).fileName().contains(QLatin1String("n70"));
    return Vch3001UnitImage::vch3001ImageMain(
        argc, argv, [nvg]() -> Vch3001 * { return nvg ? new Vch3N70 : new Vch3070; }, "vch3070defaultimage");
}
