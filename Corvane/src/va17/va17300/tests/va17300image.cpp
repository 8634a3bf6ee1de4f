// Not a test: makes the simulated VA17-300's image (see unitimage.h):
//   CORVANE_STAGE_DIR=build/stage build/tests/va17300image tools/productsim/images/va17-300.json
// The image it replaces gives the bus switch's wiring and the message flashes.
#include "testentry.h"

#include "unitimage.h"
#include "va17001.h"
#include "va17300interface.h"
#include "va17300model.h"

#include <QApplication>

namespace {

const char *const Va17300ImageVersion = "1.70.0";

// The VA17-001 product on the VA17-300's model and boards: all a unit's image needs of it.
class Va17300ImageProduct : public Va17001
{
public:
    void createModel() override { model = new Va17300Model(this); }
    void createProductInterface() override { productInterface = new Va17300Interface(this); }
};

} // namespace

CORVANE_TOOL_MAIN(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QLatin1String(Va17300ImageVersion));
    if (argc < 2)
        return UnitImage::finish(QStringLiteral("usage: va17300image <va17-300.json>"));
    UnitImage::Workshop workshop(&app);
    if (!workshop.error().isEmpty())
        return UnitImage::finish(workshop.error());
    Va17300ImageProduct product;
    product.afterCreated();
    const UnitImage::Unit unit{UnitImage::erasedHeader(QStringLiteral("VA17-300"), QStringLiteral("A")), {}};
    return UnitImage::finish(UnitImage::make(product, unit, QString::fromLocal8Bit(argv[1])));
}
