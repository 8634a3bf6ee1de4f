// Not a test: makes the simulated VA38-001's image of a board revision, the run script's units
// (see unitimage.h); a name ending in "-v2.json" is the second revision:
//   CORVANE_STAGE_DIR=build/stage build/tests/va38001image tools/productsim/images/va38-001.json
//   CORVANE_STAGE_DIR=build/stage build/tests/va38001image tools/productsim/images/va38-001-v2.json
#include "unitimage.h"
#include "va38001.h"
#include "va38001v2.h"

#include <QApplication>

#include <memory>

namespace {

const char *const Va38001ImageVersion = "1.70.0";

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QLatin1String(Va38001ImageVersion));
    if (argc < 2)
        return UnitImage::finish(QStringLiteral("usage: va38001image <va38-001.json | va38-001-v2.json>"));
    UnitImage::Workshop workshop(&app);
    if (!workshop.error().isEmpty())
        return UnitImage::finish(workshop.error());
    Va38001::setRelayPulseMs(0);
    const QString image = QString::fromLocal8Bit(argv[1]);
    const bool second = image.endsWith(QLatin1String("-v2.json"));
    std::unique_ptr<Va38001> product;
    if (second)
        product = std::make_unique<Va38001v2>();
    else
        product = std::make_unique<Va38001>();
    product->afterCreated();
    // On the second revision the level copies go to U24 too, as the X9408 cannot be read back;
    // the relays follow the write.
    const UnitImage::Unit unit{
        UnitImage::erasedHeader(QStringLiteral("VA38-001"), second ? QStringLiteral("B") : QStringLiteral("A")),
        [&product] { return !product->latchingRelaysPending(); }};
    return UnitImage::finish(UnitImage::make(*product, unit, image));
}
