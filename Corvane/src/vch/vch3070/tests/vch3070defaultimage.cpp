// Not a test: writes the VCH3-070's or the VCH3-N70's simulated unit as it leaves the factory
// (vch3001unitimage.h), the image file named after the unit. A new image starts as a copy of
// vch3-001.json, whose control bus it keeps.
//
//   CORVANE_STAGE_DIR=build/stage build/tests/vch3070defaultimage tools/productsim/images/vch3-070.json
//   CORVANE_STAGE_DIR=build/stage build/tests/vch3070defaultimage tools/productsim/images/vch3-n70.json

#include "vch3001unitimage.h"
#include "vch3070model.h"
#include "vch3n70model.h"

#include <QApplication>

#include <memory>

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral("1.70.0"));
    const bool nvg = argc == 2 && QFileInfo(QString::fromLocal8Bit(argv[1])).fileName().contains(QLatin1String("n70"));
    std::unique_ptr<Vch3070Model> model(nvg ? new Vch3N70Model : new Vch3070Model);
    return Vch3001UnitImage::vch3001ImageMain(argc, argv, *model, "vch3070defaultimage");
}
