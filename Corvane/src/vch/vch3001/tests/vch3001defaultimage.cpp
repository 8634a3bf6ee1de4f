// Not a test: writes the VCH3-001's simulated unit as it leaves the factory (vch3001unitimage.h).
//
//   CORVANE_STAGE_DIR=build/stage build/tests/vch3001defaultimage tools/productsim/images/vch3-001.json

#include "testentry.h"

#include "vch3001.h"
#include "vch3001unitimage.h"

#include <QApplication>

CORVANE_TOOL_MAIN(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral("1.70.0"));
    return Vch3001UnitImage::vch3001ImageMain(argc, argv, [] { return new Vch3001; }, "vch3001defaultimage");
}
