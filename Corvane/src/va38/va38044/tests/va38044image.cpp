// Not a test: makes the simulated VA38-044's image of a board revision, the run script's units
// (see unitimage.h); a name ending in "-v2.json" is the second revision:
//   CORVANE_STAGE_DIR=build/stage build/tests/va38044image tools/productsim/images/va38-044.json
//   CORVANE_STAGE_DIR=build/stage build/tests/va38044image tools/productsim/images/va38-044-v2.json
#include "unitimage.h"
#include "va38044.h"
#include "va38044v2.h"

#include <QApplication>

#include <memory>

namespace {

const char *const Va38044ImageVersion = "1.70.0";

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QLatin1String(Va38044ImageVersion));
    if (argc < 2)
        return UnitImage::finish(QStringLiteral("usage: va38044image <va38-044.json | va38-044-v2.json>"));
    UnitImage::Workshop workshop(&app);
    if (!workshop.error().isEmpty())
        return UnitImage::finish(workshop.error());
    Va38001::setRelayPulseMs(0);
    const QString image = QString::fromLocal8Bit(argv[1]);
    const bool second = image.endsWith(QLatin1String("-v2.json"));
    std::unique_ptr<Va38001> product;
    if (second)
        product = std::make_unique<Va38044v2>();
    else
        product = std::make_unique<Va38044>();
    product->afterCreated();
    const UnitImage::Unit unit{
        UnitImage::erasedHeader(QStringLiteral("VA38-044"), second ? QStringLiteral("B") : QStringLiteral("A")),
        [&product] { return !product->latchingRelaysPending(); }};
    return UnitImage::finish(UnitImage::make(*product, unit, image));
}
