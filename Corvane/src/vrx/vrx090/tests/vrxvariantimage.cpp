// Not a test: makes the simulated VRX-090's or VRX-002's image (see unitimage.h), the product
// chosen by the file name; the image it replaces gives the control bridge:
//   CORVANE_STAGE_DIR=build/stage build/tests/vrxvariantimage tools/productsim/images/vrx-090.json
#include "testentry.h"

#include "unitimage.h"
#include "vrx002.h"
#include "vrx090.h"

#include <QApplication>
#include <QFileInfo>

#include <memory>

CORVANE_TOOL_MAIN(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2)
        return UnitImage::finish(QStringLiteral("usage: vrxvariantimage <vrx-090.json|vrx-002.json>"));
    const QString image = QString::fromLocal8Bit(argv[1]);
    const QString name = QFileInfo(image).fileName();
    std::unique_ptr<Vrx001> product;
    if (name == QLatin1String("vrx-090.json"))
        product = std::make_unique<Vrx090>();
    else if (name == QLatin1String("vrx-002.json"))
        product = std::make_unique<Vrx002>();
    else
        return UnitImage::finish(QStringLiteral("%1 names neither the VRX-090 nor the VRX-002.").arg(image));
    UnitImage::Workshop workshop(&app);
    if (!workshop.error().isEmpty())
        return UnitImage::finish(workshop.error());
    product->afterCreated();
    const QString model = name.left(7).toUpper();
    // Both are of the first hardware in the products list.
    const UnitImage::Unit unit{UnitImage::erasedHeader(model, QStringLiteral("A")), {}};
    const QString failed = UnitImage::make(*product, unit, image);
    product.reset();
    return UnitImage::finish(failed);
}
