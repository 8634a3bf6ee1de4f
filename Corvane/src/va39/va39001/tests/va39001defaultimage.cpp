// Not a test: makes the simulated VA39-001's image, the run script's unit (see unitimage.h):
//   CORVANE_STAGE_DIR=build/stage build/tests/va39001defaultimage tools/productsim/images/va39-001.json
#include "testentry.h"

#include "unitimage.h"
#include "va39001.h"

#include <QApplication>

CORVANE_TOOL_MAIN(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2)
        return UnitImage::finish(QStringLiteral("usage: va39001defaultimage <va39-001.json>"));
    UnitImage::Workshop workshop(&app);
    if (!workshop.error().isEmpty())
        return UnitImage::finish(workshop.error());
    Va39001 product;
    product.afterCreated();
    const UnitImage::Unit unit{UnitImage::erasedHeader(QStringLiteral("VA39-001"), QStringLiteral("A")), {}};
    return UnitImage::finish(UnitImage::make(product, unit, QString::fromLocal8Bit(argv[1])));
}
