// Not a test: makes the simulated VA15-805's image (see unitimage.h):
//   CORVANE_STAGE_DIR=build/stage build/tests/va15805image tools/productsim/images/va15-805.json
#include "testentry.h"

#include "headsetsmodel.h"
#include "unitimage.h"
#include "va15805.h"

#include <QApplication>

#include <memory>

namespace {

// The version the image's header names.
const char *const Va15805ImageVersion = "1.70.0";

} // namespace

CORVANE_TOOL_MAIN(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QLatin1String(Va15805ImageVersion));
    if (argc < 2)
        return UnitImage::finish(QStringLiteral("usage: va15805image <va15-805.json>"));
    UnitImage::Workshop workshop(&app);
    if (!workshop.error().isEmpty())
        return UnitImage::finish(workshop.error());
    // The phones level's default follows the headset: the program loads the headsets at start.
    g_headSetsModel = new HeadSetsModel(&app);
    g_headSetsModel->readData();
    std::unique_ptr<CvnProduct> product(Va15805().create());
    const UnitImage::Unit unit{UnitImage::erasedHeader(QStringLiteral("VA15-805"), QStringLiteral("A")), {}};
    const int result = UnitImage::finish(UnitImage::make(*product, unit, QString::fromLocal8Bit(argv[1])));
    product.reset();
    g_headSetsModel = nullptr;
    return result;
}
