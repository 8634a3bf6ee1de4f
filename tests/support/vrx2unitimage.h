#pragma once

// The main of the VRX2 image tools (see unitimage.h): the simulated unit of a VRX2 product with
// the program's defaults, the product class chosen by the image's file name. The image it
// replaces gives the control bridge.

#include "device.h"
#include "unitimage.h"
#include "vrx2001.h"

#ifndef Q_MOC_RUN
#include <QApplication>
#include <QFileInfo>
#endif

#include <functional>
#include <memory>

namespace Vrx2UnitImage {

// The program version the images' headers carry.
constexpr const char *ImageVersion = "1.70.0";

// What one image file name makes: the product (null for a name the tool does not know) and the
// build configuration of its hardware.
struct Choice
{
    std::function<Vrx2001 *()> create;
    QString buildConfiguration;
};

// usage names the files the tool knows; choose answers for one file name.
inline int run(int argc, char *argv[], const QString &modelCode, const QString &usage,
               const std::function<Choice(const QString &fileName)> &choose)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QLatin1String(ImageVersion));
    if (argc < 2)
        return UnitImage::finish(QStringLiteral("usage: %1").arg(usage));
    const QString image = QString::fromLocal8Bit(argv[1]);
    const Choice choice = choose(QFileInfo(image).fileName());
    if (!choice.create)
        return UnitImage::finish(QStringLiteral("%1 names no %2 image.").arg(image, modelCode));
    UnitImage::Workshop workshop(&app);
    if (!workshop.error().isEmpty())
        return UnitImage::finish(workshop.error());
    // As short as the expanders allow: a release that meets the energize's store is lost.
    Vrx2001::setRelayPulseMs(Device::storeTimeMs(Device::TypeDS4520));
    std::unique_ptr<Vrx2001> product(choice.create());
    product->afterCreated();
    // The relays follow the write.
    const UnitImage::Unit unit{UnitImage::erasedHeader(modelCode, choice.buildConfiguration),
                               [&product] { return !product->latchingRelaysPending(); }};
    const QString failed = UnitImage::make(*product, unit, image);
    product.reset();
    return UnitImage::finish(failed);
}

// A product of two hardware versions, an image name ending in "-v2.json" being the second.
template <typename FirstVersion, typename SecondVersion>
int run(int argc, char *argv[], const QString &modelCode)
{
    const QString file = modelCode.toLower();
    const QString tool = QString(file).remove(QLatin1Char('-'));
    return run(argc, argv, modelCode, QStringLiteral("%1image <%2.json | %2-v2.json>").arg(tool, file),
               [file](const QString &name) -> Choice {
                   if (name == file + QLatin1String(".json"))
                       return {[] { return new FirstVersion; }, QStringLiteral("A")};
                   if (name == file + QLatin1String("-v2.json"))
                       return {[] { return new SecondVersion; }, QStringLiteral("B")};
                   return {};
               });
}

} // namespace Vrx2UnitImage
