// Not a test: makes the simulated VA15-001's image (see unitimage.h):
//   CORVANE_STAGE_DIR=build/stage build/tests/va15001image tools/productsim/images/va15-001.json
#include "testentry.h"

#include "cvnproductwidgets.h"
#include "nonaircraftradios.h"
#include "unitimage.h"
#include "va15001interface.h"
#include "va15001model.h"

#include <QApplication>

#include <memory>

namespace {

// The version the image's header names.
const char *const Va15001ImageVersion = "1.70.0";

// The VA15-001 as far as reading and writing it goes: its model over its board.
class Va15001ImageProduct : public CvnProduct
{
public:
    CvnProduct *create() override
    {
        auto *product = new Va15001ImageProduct;
        product->afterCreated();
        return product;
    }
    void createModel() override { model = new Va15001Model(this); }
    void createWidgets() override { widgets = new CvnProductWidgets(model, this); }
    void createProductInterface() override { productInterface = new Va15001Interface(this); }
};

} // namespace

CORVANE_TOOL_MAIN(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QLatin1String(Va15001ImageVersion));
    if (argc < 2)
        return UnitImage::finish(QStringLiteral("usage: va15001image <va15-001.json>"));
    UnitImage::Workshop workshop(&app);
    if (!workshop.error().isEmpty())
        return UnitImage::finish(workshop.error());
    // The receive level's default follows the radio: the program loads the radios at start.
    g_nonAircraftRadios = new NonAircraftRadios(&app);
    std::unique_ptr<CvnProduct> product(Va15001ImageProduct().create());
    const UnitImage::Unit unit{UnitImage::erasedHeader(QStringLiteral("VA15-001"), QStringLiteral("A")), {}};
    return UnitImage::finish(UnitImage::make(*product, unit, QString::fromLocal8Bit(argv[1])));
}
