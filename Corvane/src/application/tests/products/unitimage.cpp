// Not a test: makes the simulated unit's image of any product of the catalogue that has no maker
// of its own (see tests/support/unitimage.h); the file name gives the product and its hardware:
//   CORVANE_STAGE_DIR=build/stage build/tests/unitimage tools/productsim/images/va39-002-v2.json
#include "testentry.h"

#include "simulatedunit.h"
#include "unitimage.h"

#include <QApplication>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

const char *const UnitImageVersion = "1.70.0";

} // namespace

CORVANE_TOOL_MAIN(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QLatin1String(UnitImageVersion));
    if (argc < 2)
        return UnitImage::finish(QStringLiteral("usage: unitimage <code>[-v<hardware>].json"));
    const QString image = QString::fromLocal8Bit(argv[1]);
    const QRegularExpressionMatch name = QRegularExpression(QStringLiteral("^([a-z0-9]+-[a-z0-9]+)(?:-v([0-9]))?\\.json$"))
                                             .match(QFileInfo(image).fileName());
    if (!name.hasMatch())
        return UnitImage::finish(QStringLiteral("%1 names no product: <code>[-v<hardware>].json").arg(image));
    UnitImage::Workshop workshop(&app);
    if (!workshop.error().isEmpty())
        return UnitImage::finish(workshop.error());
    // The product definitions are read from the working folder, as the run script sets it.
    const QString target = QFileInfo(image).absoluteFilePath();
    QDir::setCurrent(VCore::programFolder());
    ProductsFile::instance();
    const QString model = name.captured(1).toUpper();
    const int hardware = name.captured(2).isEmpty() ? 1 : name.captured(2).toInt();
    const QString build = ProductsModel::instance()->buildConfiguration(model, hardware);
    const ProductCatalogueEntry *entry = CorvaneTest::catalogueEntryFor(model, build);
    if (build.isEmpty() || !entry)
        return UnitImage::finish(QStringLiteral("The catalogue has no %1 of hardware %2.").arg(model).arg(hardware));
    CorvaneTest::SimulatedProduct product(CvnProduct::createProduct(entry->className));
    if (!product)
        return UnitImage::finish(QStringLiteral("No product class %1.").arg(QLatin1String(entry->className)));
    const UnitImage::Unit unit{UnitImage::erasedHeader(model, build), {}};
    const QString failed = UnitImage::make(*product, unit, target);
    product.reset();
    ProductsFile::destroyInstance();
    ProductsModel::destroyInstance();
    return UnitImage::finish(failed);
}
