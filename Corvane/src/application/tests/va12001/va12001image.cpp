// Not a test: makes the simulated unit of a VA12 product with the program's defaults (see
// tests/support/unitimage.h), the product chosen by the image's file name:
//   CORVANE_STAGE_DIR=build/stage build/tests/va12001image tools/productsim/images/va12-001.json
#include "testentry.h"

#include "device.h"
#include "unitimage.h"
#include "va12001.h"
#include "va12070.h"

#include <QApplication>
#include <QFileInfo>

#include <functional>
#include <memory>

namespace {

const char *const Va12ImageVersion = "1.70.0";

// What one image file name makes: the product (null for a name the tool does not know), the
// model code and build configuration of its header.
struct Va12UnitChoice
{
    std::function<Va12001 *()> create;
    QString modelCode;
    QString buildConfiguration;
};

// The one place that knows the VA12 images.
Va12UnitChoice chooseVa12Unit(const QString &fileName)
{
    if (fileName == QLatin1String("va12-001.json"))
        return {[] { return new Va12001; }, QStringLiteral("VA12-001"), QStringLiteral("A")};
    if (fileName == QLatin1String("va12-070.json"))
        return {[] { return new Va12070; }, QStringLiteral("VA12-070"), QStringLiteral("A")};
    return {};
}

} // namespace

CORVANE_TOOL_MAIN(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QLatin1String(Va12ImageVersion));
    if (argc < 2)
        return UnitImage::finish(QStringLiteral("usage: va12001image <va12-001.json | va12-070.json>"));
    const QString image = QString::fromLocal8Bit(argv[1]);
    const Va12UnitChoice choice = chooseVa12Unit(QFileInfo(image).fileName());
    if (!choice.create)
        return UnitImage::finish(QStringLiteral("%1 names no VA12 image.").arg(image));
    UnitImage::Workshop workshop(&app);
    if (!workshop.error().isEmpty())
        return UnitImage::finish(workshop.error());
    // As short as the expanders allow: a release that meets the energize's store is lost.
    Va12001::setRelayPulseMs(Device::storeTimeMs(Device::TypeDS4520));
    std::unique_ptr<Va12001> product(choice.create());
    product->afterCreated();
    // The relays follow the write.
    const UnitImage::Unit unit{UnitImage::erasedHeader(choice.modelCode, choice.buildConfiguration),
                               [&product] { return !product->latchingRelaysPending(); }};
    const QString failed = UnitImage::make(*product, unit, image);
    product.reset();
    return UnitImage::finish(failed);
}
