// Not a test: makes the image of a simulated VA17-600 unit (see unitimage.h) over a copy of the
// VA17-300's, which gives the bus switch's wiring and the message flashes:
//   cp tools/productsim/images/va17-300.json tools/productsim/images/va17-600-j1.json
//   CORVANE_STAGE_DIR=build/stage build/tests/va17600image J1 tools/productsim/images/va17-600-j1.json
#include "testentry.h"

#include "unitimage.h"
#include "va17600j1.h"
#include "va17600j3.h"

#include <QApplication>

#include <memory>

namespace {

const char *const Va17600ImageVersion = "1.70.0";

} // namespace

CORVANE_TOOL_MAIN(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QLatin1String(Va17600ImageVersion));
    const QString unitName = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (argc < 3 || (unitName != QLatin1String("J1") && unitName != QLatin1String("J3")))
        return UnitImage::finish(QStringLiteral("usage: va17600image J1|J3 <va17-600-j1.json>"));
    UnitImage::Workshop workshop(&app);
    if (!workshop.error().isEmpty())
        return UnitImage::finish(workshop.error());
    // The relays are pulsed within the read and the write, the coils held no shorter than the
    // expander's store time, so that their release lands.
    Va17300::setRelayPulseMs(0);
    std::unique_ptr<Va17600J1> product(unitName == QLatin1String("J1") ? new Va17600J1 : new Va17600J3);
    product->afterCreated();
    Va17600J1 *made = product.get();
    const UnitImage::Unit unit{UnitImage::erasedHeader(QStringLiteral("VA17-600 ") + unitName, QStringLiteral("A")),
                               [made] { return !made->latchingRelaysPending(); }, {}};
    return UnitImage::finish(UnitImage::make(*product, unit, QString::fromLocal8Bit(argv[2])));
}
