// Not a test: makes the simulated VA18-002's image (see unitimage.h):
//   CORVANE_STAGE_DIR=build/stage build/tests/va18002image tools/productsim/images/va18-002.json
#include "testentry.h"

#include "cvnproductwidgets.h"
#include "nonaircraftradios.h"
#include "unitimage.h"
#include "va18002interface.h"
#include "va18002model.h"

#include <QApplication>

#include <memory>

namespace {

// The version the image's header names.
const char *const Va18002ImageVersion = "1.70.0";

// The VA18-002 as far as reading and writing it goes: its model over its board.
class Va18002ImageProduct : public CvnProduct
{
public:
    CvnProduct *create() override
    {
        auto *product = new Va18002ImageProduct;
        product->afterCreated();
        return product;
    }
    void createModel() override { model = new Va18002Model(this); }
    void createWidgets() override { widgets = new CvnProductWidgets(model, this); }
    void createProductInterface() override { productInterface = new Va18002Interface(this); }
};

} // namespace

CORVANE_TOOL_MAIN(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QLatin1String(Va18002ImageVersion));
    if (argc < 2)
        return UnitImage::finish(QStringLiteral("usage: va18002image <va18-002.json>"));
    UnitImage::Workshop workshop(&app);
    if (!workshop.error().isEmpty())
        return UnitImage::finish(workshop.error());
    // The receive level's default follows the radio: the program loads the radios at start.
    g_nonAircraftRadios = new NonAircraftRadios(&app);
    std::unique_ptr<CvnProduct> product(Va18002ImageProduct().create());
    const UnitImage::Unit unit{UnitImage::erasedHeader(QStringLiteral("VA18-002"), QStringLiteral("A")), {}};
    return UnitImage::finish(UnitImage::make(*product, unit, QString::fromLocal8Bit(argv[1])));
}
