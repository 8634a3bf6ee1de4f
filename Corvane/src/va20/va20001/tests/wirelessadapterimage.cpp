// Not a test: makes the simulated VA19-001 or VA20-001, the one the file name gives (see
// unitimage.h):
//   CORVANE_STAGE_DIR=build/stage build/tests/wirelessadapterimage tools/productsim/images/va19-001.json
//   CORVANE_STAGE_DIR=build/stage build/tests/wirelessadapterimage tools/productsim/images/va20-001.json
#include "testentry.h"

#include "cvnproductwidgets.h"
#include "headsetsmodel.h"
#include "unitimage.h"
#include "wirelessadapters.h"

#include <QApplication>
#include <QFileInfo>

#include <memory>

namespace {

const char *const wirelessAdapterImageVersion = "1.70.0";

// A wireless adapter as far as reading and writing it goes: its model over its board.
template<typename Model, typename Interface>
class WirelessAdapterImageProduct : public CvnProduct
{
public:
    CvnProduct *create() override
    {
        auto *product = new WirelessAdapterImageProduct;
        product->afterCreated();
        return product;
    }
    void createModel() override { model = new Model(this); }
    void createWidgets() override { widgets = new CvnProductWidgets(model, this); }
    void createProductInterface() override { productInterface = new Interface(this); }
};

} // namespace

CORVANE_TOOL_MAIN(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QLatin1String(wirelessAdapterImageVersion));
    if (argc < 2)
        return UnitImage::finish(QStringLiteral("usage: wirelessadapterimage <va19-001.json | va20-001.json>"));
    const QString fileName = QString::fromLocal8Bit(argv[1]);
    const QString code = QFileInfo(fileName).completeBaseName().toUpper();
    std::unique_ptr<CvnProduct> product;
    UnitImage::Workshop workshop(&app);
    if (!workshop.error().isEmpty())
        return UnitImage::finish(workshop.error());
    // The level defaults follow the equipment: the program loads its headsets at start.
    g_headSetsModel = new HeadSetsModel(&app);
    g_headSetsModel->readData();
    if (code == WirelessAdapters::Va19)
        product.reset(WirelessAdapterImageProduct<Va19001Model, Va19001Interface>().create());
    else if (code == WirelessAdapters::Va20)
        product.reset(WirelessAdapterImageProduct<Va20001Model, Va20001Interface>().create());
    else
        return UnitImage::finish(QStringLiteral("%1 names neither the VA19-001 nor the VA20-001.").arg(fileName));
    const UnitImage::Unit unit{UnitImage::erasedHeader(code, QStringLiteral("A")), {}};
    return UnitImage::finish(UnitImage::make(*product, unit, fileName));
}
