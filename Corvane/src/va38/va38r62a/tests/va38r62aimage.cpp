// Not a test: makes the simulated VA38-R62A's image (see unitimage.h), waiting for the relays that
// follow the write:
//   CORVANE_STAGE_DIR=build/stage build/tests/va38r62aimage tools/productsim/images/va38-r62a.json
#include "testentry.h"

#include "unitimage.h"
#include "va38001.h"
#include "va38r62a.h"

#include <QApplication>

namespace {

const char *const Va38R62AImageVersion = "1.70.0";

} // namespace

CORVANE_TOOL_MAIN(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QLatin1String(Va38R62AImageVersion));
    if (argc < 2)
        return UnitImage::finish(QStringLiteral("usage: va38r62aimage <va38-r62a.json>"));
    UnitImage::Workshop workshop(&app);
    if (!workshop.error().isEmpty())
        return UnitImage::finish(workshop.error());
    Va38001::setRelayPulseMs(0);
    Va38R62A product;
    product.afterCreated();
    // The relays are pulsed within the read and the write.
    const UnitImage::Unit unit{UnitImage::erasedHeader(QStringLiteral("VA38-R62A"), QStringLiteral("A")), {}, {}};
    return UnitImage::finish(UnitImage::make(product, unit, QString::fromLocal8Bit(argv[1])));
}
