#pragma once

// The main of the VA38 image tools (see unitimage.h): the simulated unit of a VA38 product of
// either board revision, an image file name ending in "-v2.json" being the second.

#include "unitimage.h"
#include "va38001.h"

#ifndef Q_MOC_RUN
#include <QApplication>
#endif

#include <memory>

namespace Va38UnitImage {

// The program version the images' headers carry.
constexpr const char *ImageVersion = "1.70.0";

template <typename FirstRevision, typename SecondRevision>
int run(int argc, char *argv[], const QString &modelCode)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QLatin1String(ImageVersion));
    const QString tool = modelCode.toLower().remove(QLatin1Char('-'));
    const QString file = modelCode.toLower();
    if (argc < 2)
        return UnitImage::finish(QStringLiteral("usage: %1image <%2.json | %2-v2.json>").arg(tool, file));
    UnitImage::Workshop workshop(&app);
    if (!workshop.error().isEmpty())
        return UnitImage::finish(workshop.error());
    Va38001::setRelayPulseMs(0);
    const QString image = QString::fromLocal8Bit(argv[1]);
    const bool second = image.endsWith(QLatin1String("-v2.json"));
    std::unique_ptr<Va38001> product;
    if (second)
        product = std::make_unique<SecondRevision>();
    else
        product = std::make_unique<FirstRevision>();
    product->afterCreated();
    // On the second revision the level copies go to U24 too, as the X9408 cannot be read back;
    // the relays follow the write.
    const UnitImage::Unit unit{UnitImage::erasedHeader(modelCode, second ? QStringLiteral("B") : QStringLiteral("A")),
                               [&product] { return !product->latchingRelaysPending(); }};
    return UnitImage::finish(UnitImage::make(*product, unit, image));
}

} // namespace Va38UnitImage
